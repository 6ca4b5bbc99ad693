#include "battle/BattleData.h"

std::vector<int> BattleData::getAddEnemyNum0() const {
    return {};
}
int BattleData::getAddEnemyTime0(int) const {
    return -1;
}
int BattleData::getAddEnemyTime1(int) const {
    return -1;
}
int BattleData::mixedCount() const {
    return 0;
}
void BattleData::shuffleAddEnemyNum0(std::vector<int>&, std::vector<int>&) const {}
