/*
 * Scatters items on the ground, pulls them to the hero and turns experience into levels. A gain
 * that fills the bar starts a sequence that opens the level-up choice, and several such sequences
 * may wait at once.
 */
#include "battle/UI_Game.h"

#include <algorithm>
#include <string>

#include "combat/SpRole.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skills/UI_LevelUp.h"

namespace {

constexpr float kDropSpread = 0.5f;  // world units either way from the drop point
constexpr int kFirstMaxExp = 5;
constexpr int kMaxExpCap = 80;

}  // namespace

void UI_Game::addItem(engine::Vec3 pos, SpItem::ItemType t_index) {
    // Both draws come before the null test, so the random sequence advances by two even when no
    // item can be made.
    const float rx = engine::Random::range(-kDropSpread, kDropSpread);
    const float ry = engine::Random::range(-kDropSpread, kDropSpread);
    if (!sp_item || !hun_layer) return;
    engine::GameObject* copy = spawn(*sp_item, *hun_layer, {pos.x + rx, pos.y + ry, pos.z});
    if (!copy) return;
    if (SpItem* item = copy->getComponent<SpItem>()) item->init(t_index);
    if (sp_role) ground_cap_.noteDrop(*hun_layer, heroPosition().xy());
}

void UI_Game::dealPullItem() {
    if (!hun_layer || !sp_role) return;
    const engine::Vec3 to = sp_role->gameObject().position();
    for (engine::GameObject* child : hun_layer->children()) {
        if (!child->compareTag("item")) continue;
        if (SpItem* item = child->getComponent<SpItem>()) item->moveTo(to);
    }
}

void UI_Game::dealExp(int index, int value) {
    if (index == 0) {
        game_exp = 0;
        game_max_exp = kFirstMaxExp;
        game_level = 0;
    } else if (index == 1) {
        game_exp += value;
        // At level 0 with 4 of 5, a gain of 10 leaves 0 experience, level 1 and a new maximum of
        // 6. The maximum stops growing at 80, reached at level 75.
        if (game_exp >= game_max_exp) {
            game_exp = 0;  // the excess is lost: one gain raises one level at most
            game_level += 1;
            game_max_exp = std::min(game_level + kFirstMaxExp, kMaxExpCap);
            startSequence(showLevelUp());
        }
    }
    // Levels count from 0 inside and are shown from 1.
    if (txt_level) txt_level->text = "Lv." + std::to_string(game_level + 1);
    if (img_exp) img_exp->fillAmount = static_cast<float>(game_exp) / static_cast<float>(game_max_exp);
}

engine::Sequence UI_Game::showLevelUp() {
    // Each gained level waits for the choice before it to close, then opens its own.
    while (ui_levelup) {
        if (!ui_levelup->gameObject().activeSelf()) {
            ui_levelup->show();
            co_return;
        }
        // Yields until the frame's end before looking again; without it the loop would spin while
        // the choice is open.
        co_await engine::WaitForEndOfFrame{};
    }
}
