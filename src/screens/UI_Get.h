#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Tracked.h"
#include "screens/EquipLines.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class EquipData;

// The reward popup. A draw of either kind happens here: a martial art by its star odds (the draw after
// the tenth of its kind gives the kind's top stars), added to the inventory and shown; the elixir of
// the elixir screen's two-video offer is added and shown the same way.
class UI_Get final : public engine::BehaviourOf<UI_Get> {
public:
    // The kinds of init.
    struct Kind {
        static constexpr int kOrdinary = 0;  // 1 to 3 stars
        static constexpr int kPremium = 1;   // 2 to 4 stars
        static constexpr int kElixir = 2;
    };
    static constexpr int kItemCount = 8;     // the draws give items 0 to 7
    static constexpr int kElixirReward = 4;  // the elixir kind of the two-video offer
    // The odds of the random stars, counted from the kind's lowest.
    static constexpr std::array<int, 3> kStarWeights = {70, 25, 5};
    static constexpr int kLines = EquipLines::kAttributes;  // one for each attribute

    engine::Ref<engine::GameObject> equip_layer;
    engine::Ref<engine::GameObject> danyao_layer;
    engine::Ref<engine::GameObject> money_layer;  // hidden by every init, shown by nothing
    engine::Ref<engine::Text> txt_equip;
    engine::Ref<engine::Image> img_equip;
    EquipLines::Stars img_eq_star;
    std::array<engine::Ref<engine::Text>, kLines> txt_eq_info;
    engine::Ref<engine::Image> img_danyao;
    std::array<engine::Ref<engine::Text>, kLines> txt_danyao_info;
    int shown_index = -1;  // the kind of the last init

    // Opens the popup with a draw of `index` (Kind), saved as one event; another index opens it empty.
    void init(int index);
    void btnOK();

private:
    void hideLayers();
    void drawEquip(int kind);
    void giveElixir();
    void showEquip(const EquipData& item);
    // The kind's counter moves on and the level comes from it: the top one after the tenth draw.
    static int drawLevel(int kind);
    static int weightedStar();
};
