/*
 * Draws a fresh random speed per call within the row's limits.
 */
#include "combat/EnemyData.h"

#include "engine/Random.h"

float EnemyData::getSpeed() const {
    return engine::Random::range(speed_min, speed_max);
}
