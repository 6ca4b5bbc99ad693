#include <gtest/gtest.h>

#include "battle/UI_Game.h"
#include "combat/BattleState.h"
#include "combat/HeroSight.h"
#include "combat/NumberBoard.h"
#include "combat/SkillSpawner.h"
#include "combat/Spawner.h"
#include "combat/TallyKeeper.h"
#include "engine/GameObject.h"
#include "unit/support/BattleHarness.h"

namespace {

// Each face as the hub it should be, or none: a face left pointing at a destroyed hub would let a
// combatant of the next scene call into freed memory.
template <class Face>
void expectFace(UI_Game* hub, const char* name) {
    EXPECT_EQ(Face::Instance(), hub ? static_cast<Face*>(hub) : nullptr) << name;
}

void expectFaces(UI_Game* hub) {
    expectFace<HeroSight>(hub, "HeroSight");
    expectFace<Spawner>(hub, "Spawner");
    expectFace<SkillSpawner>(hub, "SkillSpawner");
    expectFace<NumberBoard>(hub, "NumberBoard");
    expectFace<TallyKeeper>(hub, "TallyKeeper");
    expectFace<BattleState>(hub, "BattleState");
}

TEST(HubFaces, AreTheBattleHubWhileItLivesAndNoneOnceItIsDestroyed) {
    BattleHarness battle;
    battle.startBattle();
    UI_Game& hub = battle.game();
    expectFaces(&hub);
    EXPECT_EQ(&battle.hero(), HeroSight::Instance()->hero());

    hub.gameObject().destroy();
    battle.frame();
    expectFaces(nullptr);
}

}  // namespace
