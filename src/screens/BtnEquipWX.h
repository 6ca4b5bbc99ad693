#pragma once

#include <array>
#include <memory>

#include "core/EquipData.h"
#include "core/WuXueData.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Tracked.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

// One of the four martial-art slots of the loadout: its face by lock state, the picture and stars of
// the item in it and its selection marker. A locked slot opens for good after a reward video.
class BtnEquipWX final : public engine::BehaviourOf<BtnEquipWX> {
public:
    std::array<engine::SpritePtr, 2> res_btn;  // face: 0 open, 1 locked
    int btn_index = 0;
    std::shared_ptr<WuXueData> wuxue_data;
    engine::Ref<engine::Image> img_btn;
    engine::Ref<engine::Image> img_equip;
    std::array<engine::Ref<engine::GameObject>, EquipData::kLevels> img_star;
    engine::Ref<engine::GameObject> img_select;
    engine::Ref<engine::GameObject> img_lock;  // the hint on a locked face

    void init();
    void dealUI();
    void btnPress();
    void videoSuccess();

    bool isLocked() const { return wuxue_data && wuxue_data->wx_lock != 0; }
    // The item in the slot; none while it is empty or names nothing valid.
    const std::shared_ptr<EquipData>& equipData() const { return equip_data; }

private:
    std::shared_ptr<EquipData> equip_data;
};
