#pragma once

#include <memory>

#include "core/DanyaoData.h"
#include "engine/Behaviour.h"
#include "engine/Tracked.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One owned elixir in the elixir screen's list: its picture and name, framed while selected.
class ImgDanyao final : public engine::BehaviourOf<ImgDanyao> {
public:
    engine::Ref<engine::Image> img_danyao;
    engine::Ref<engine::GameObject> img_select;
    engine::Ref<engine::Text> txt_name;  // optional
    std::shared_ptr<DanyaoData> danyao_data;
    int danyao_press_index = 0;  // the record's position in the elixir list when the entry was made

    // Binds the button on this object to btnPress: a copy of the entry answers with its own record.
    void awake() override;
    void init(std::shared_ptr<DanyaoData> t_data);
    void dealPress();
    // Selects this entry on the menu's elixir screen.
    void btnPress();
};
