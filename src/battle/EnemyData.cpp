/*
 * Gives speed_min as the enemy's speed, without a draw or scaling.
 */
#include "battle/EnemyData.h"

float EnemyData::getSpeed() const {
    return speed_min;
}
