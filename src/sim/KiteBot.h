#pragma once

#include <optional>

#include "sim/BattleView.h"
#include "sim/Bot.h"

namespace sim {

// A plain autopilot that reads only what the battle shows, so the same battle always gets the same
// moves. In order: flee from enemies and enemy shots that come close (weighted by how close, bosses
// from further off), circling around the arena's centre when the flight would run into the rim, and
// turning to the nearest enemy without a step whenever the flying swords are about to leave; else walk
// to the item lying near that it chose before (else the nearest); else line up with the nearest
// enemy's row and face it.
class KiteBot final : public Bot {
public:
    engine::Vec2 steer(const BattleView& view) override;

private:
    // The item walked to keeps its place as the goal, so that two at almost the same distance do not
    // turn the hero back and forth between them for the rest of the battle.
    std::optional<engine::Vec2> itemGoal(const BattleView& view);
    static engine::Vec2 threatPush(const BattleView& view);
    static engine::Vec2 dodge(engine::Vec2 hero, engine::Vec2 flight);
    static engine::Vec2 rimNormal(engine::Vec2 hero);
    static engine::Vec2 faceNearest(const BattleView& view);
    static const BattleView::Enemy* nearestEnemy(const BattleView& view);
    static engine::Vec2 turnToNearest(const BattleView& view);

    std::optional<engine::Vec2> item_goal_;
};

}  // namespace sim
