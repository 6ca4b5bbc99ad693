#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Tracked.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ImgDanyao;

// The elixir screen: the elixirs owned, the hero's five totals, the selected elixir's changes
// previewed on the totals, eating it for good, and an elixir for every second reward video.
class UI_Danyao final : public engine::BehaviourOf<UI_Danyao> {
public:
    static constexpr int kVideoReward = 2;  // the reward display's kind that adds and shows that elixir

    // The entries, laid out by the scene; a scroll list on its parent, if any, scrolls them.
    engine::Ref<engine::GameObject> dy_content;
    engine::Ref<ImgDanyao> unitClone;  // template of one entry
    std::array<engine::Ref<engine::Text>, 5> txt_value;
    engine::Ref<engine::GameObject> press_layer;
    engine::Ref<engine::Text> txt_press_name;
    std::array<engine::Ref<engine::Text>, 5> txt_press_info;
    engine::Ref<ImgDanyao> press_danyao;
    engine::Ref<engine::GameObject> img_empty;  // optional: shown while no entry is listed

    // Opens the screen with the list rebuilt from the elixir list and nothing selected. A record whose
    // kind is not a row of the elixir table is left out of the list (one log line) but stays owned.
    void show();
    void dealDanyao(ImgDanyao* t_danyao);
    void dealValue();
    // The change that eating the selected elixir makes to attribute `index`, as a coloured suffix.
    std::string pressValue(int index) const;
    // Eats the selected elixir: its values join the saved bonuses and it leaves the list, saved together.
    void btnEat();
    void btnVideo();
    void videoSuccess();
    void btnClose();

private:
    void clearEntries();
    void spawnEntry(int position);
    void dealPressInfo();
    size_t entryCount() const;
};
