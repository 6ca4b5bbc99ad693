#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Tracked.h"
#include "screens/ImgPressNum.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Cultivation of the hero's inner art, the 九阳神功: each press of the cultivation control adds the
// hero's aptitude as experience (ten times while the video bonus runs), shown by a number rising
// beside the hero; enough experience raises the art a level, which changes the hero's attributes and
// opens awakenings, and the last level opens the first endless battle. Some levels ask a stage won.
class UI_BiGuan final : public engine::BehaviourOf<UI_BiGuan> {
public:
    static constexpr int kBonusFactor = 10;
    static constexpr int kOpenedBigStage = 1;
    // Where a floating number starts, from the hero's figure: x in [min, max), y in [0, kSpreadY).
    static constexpr int kSpreadXMin = -40;
    static constexpr int kSpreadXMax = 40;
    static constexpr int kSpreadY = 80;
    // Numbers still rising are not drawn over: a new one moves up to this many places aside, each
    // as far as its width and this gap.
    static constexpr int kNumberLanes = 5;
    static constexpr float kNumberGap = 12.0f;

    engine::Ref<ImgPressNum> unitClone;
    engine::Ref<engine::GameObject> main_role;
    engine::Ref<engine::GameObject> img_exp_bg;
    engine::Ref<engine::GameObject> btn_video_up;
    engine::Ref<engine::Text> txt_next_level;
    engine::Ref<engine::Text> txt_level;
    engine::Ref<engine::Text> txt_jue_xing;
    std::array<engine::Ref<engine::Text>, 5> txt_value;  // by attribute index
    engine::Ref<engine::Image> img_exp;
    engine::Ref<engine::Text> txt_can_jue;
    engine::Ref<engine::GameObject> img_time;
    engine::Ref<engine::Text> txt_time;
    engine::Ref<engine::Text> txt_exp;  // "experience/need" on the bar

    void show();
    void dealUI();
    // Raises the level when the experience covers the need (one level per call), then fills the bar.
    void dealExp();
    void dealVideo();
    void dealValue();
    // What the next level changes of attribute `index`: " +d" in green, " -d" in red, or nothing.
    std::string pressValue(int index) const;
    // One press of the cultivation control.
    void pressDown();
    void makePress();
    void btnVideo();
    void btnClose();
    void videoSuccess();
    // Whether presses can raise the art now: below the last level, with the level's stage requirement
    // met. The menu marks cultivation while it holds.
    static bool canRise();
    // The bonus countdown, while it runs.
    void update() override;

private:
    static bool isFinal();
    static std::string levelName(int level);
    static std::string skillNames(const std::vector<int>& indices);
    // Shows the bonus's countdown or its button, neither at the last level.
    void showBonus(bool running);
    // The bar's "experience/need" at the level reached, empty where there is no level to rise to.
    void showExpFigure();
    // Where a number of `shape` (relative to its place) drawn from `start` is clear of every number
    // still rising: `start` itself, else the nearest place beside it that is.
    engine::Vec2 clearPlace(engine::Vec2 start, const engine::Rect& shape);

    std::vector<engine::Ref<ImgPressNum>> rising_;
};
