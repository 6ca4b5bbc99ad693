#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/UI_Game.h"
#include "combat/Efx.h"
#include "engine/GameObject.h"
#include "unit/support/BattleHarness.h"

namespace wave_kit {

// The seven cells of one battle step, in row order: add_num0, add_num1, hp_bs, atk_bs, add_time0,
// add_time1, big_bo_num.
using Step = std::array<std::string, 7>;

// A step that spawns nothing.
inline Step quietStep() {
    return {"x", "0", "1", "1", "x", "x", "x"};
}

// A battle table with one column per step after the label column.
inline std::string battleTable(const std::vector<Step>& steps) {
    static const char* const kRows[] = {"add_num0",  "add_num1",  "hp_bs",     "atk_bs",
                                        "add_time0", "add_time1", "big_bo_num"};
    std::string head = "field";
    std::string labels = "label";
    for (size_t s = 0; s < steps.size(); ++s) {
        head += ",m" + std::to_string(s + 1);
        labels += ",step";
    }
    std::string text = head + "\r\n" + labels;
    for (size_t r = 0; r < 7; ++r) {
        text += "\r\n";
        text += kRows[r];
        for (const Step& step : steps)
            text += "," + step[r];
    }
    return text;
}

// An enemy table whose row r has life `hp + r`.
inline std::string enemyTable(int hp) {
    std::string text = "name,hp,atk,speed_min,speed_max\r\nn,n,n,n,n";
    for (int r = 0; r < 4; ++r)
        text += "\r\nrow," + std::to_string(hp + r) + ",5,1,1.5";
    return text;
}

// Births seen since the last call: birth effects under hun_layer not yet seen, each marked as seen (by
// its name) so that later calls skip it. A birth lasts less than a second, so a test calls this after
// every frame it wants to count.
inline std::vector<engine::GameObject*> newBirths(UI_Game& game) {
    static constexpr const char* kSeen = "counted_birth";
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* child : game.hun_layer->children()) {
        const Efx* efx = child->getComponent<Efx>();
        if (!efx || efx->str_efx != "efx_born" || child->name() == kSeen || child->isDestroyRequested())
            continue;
        child->setName(kSeen);
        out.push_back(child);
    }
    return out;
}

inline int bornIndex(const engine::GameObject* birth) {
    return birth->getComponent<Efx>()->born_index;
}

}  // namespace wave_kit
