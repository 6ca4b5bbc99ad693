/*
 * Runs the cultivation screen: presses earn experience, enough experience raises the role's level,
 * and a watched video multiplies the gain for a time. A press passes the level's requirement
 * first, then makePress floats the number, stores the experience and lets dealExp settle a rise
 * and redraw. The level, experience and bonus end time live in App, so the widgets are refreshed
 * from there after each change. The visible timer doubles as the bonus flag: update hides it when
 * the time runs out, and makePress reads it.
 */
#include "screens/UI_BiGuan.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/App.h"
#include "core/CsvManager.h"
#include "core/LevelTable.h"
#include "core/UI_Video.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/UI_Main.h"
#include "screens/UI_TS.h"
#include "skills/SkillManager.h"

namespace {

constexpr std::string_view kMark = "{0}";

// `pattern` with its "{0}" replaced by `value`.
std::string filled(std::string pattern, int value) {
    // The pattern must contain the mark: without it find returns npos and replace throws
    // std::out_of_range. Only the first mark is replaced.
    pattern.replace(pattern.find(kMark), kMark.size(), std::to_string(value));
    return pattern;
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

void setActive(const engine::Ref<engine::Text>& text, bool active) {
    if (text) text->gameObject().setActive(active);
}

void setText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void tell(std::string text) {
    App::Instance()->ui_ts->show(std::move(text));
}

}  // namespace

void UI_BiGuan::show() {
    gameObject().setActive(true);
    dealUI();
    dealExp();
    dealVideo();
}

void UI_BiGuan::dealUI() {
    const int level = App::role_level();
    setActive(btn_video_up, true);
    setActive(txt_next_level, true);
    setActive(img_exp_bg, true);
    // Levels count from 0 but are shown from 1: level 0 reads as 1 here, with 2 as the next.
    setText(txt_level, levelName(level + 1));
    setText(txt_next_level, levelName(level + 2));
    if (isFinal()) {
        setActive(btn_video_up, false);
        setActive(txt_next_level, false);
        setActive(img_exp_bg, false);
    }
    const std::vector<int> awakened = App::getJueXingList();
    setText(txt_jue_xing, awakened.empty() ? "无" : skillNames(awakened));
    if (!isFinal()) setText(txt_can_jue, "可觉醒武魂:" + skillNames(App::getNextJueXing(level + 1)));
    setActive(txt_can_jue, !isFinal());
    dealValue();
    // The video button was switched on above whatever the bonus state; this hides it again while a
    // bonus runs.
    dealVideo();
}

// Rises at most one level per call and does not carry surplus over: with a need of 100, 130
// experience gives the next level and 0 experience.
void UI_BiGuan::dealExp() {
    if (isFinal()) return;
    const int level = App::role_level();
    CsvManager* csv = CsvManager::Instance();
    const int need = csv->cellInt(csv->level_data, LevelTable::kExpColumn, level);
    // The table check keeps every need above 0 but the last row's, which only a shorter table makes
    // the current one: it has no level to rise to.
    if (need <= 0) {
        if (img_exp) img_exp->fillAmount = 0.0f;
        showExpFigure();
        return;
    }
    if (App::role_exp() >= need) {
        const int next = level + 1;
        {
            // The batch closes before the redraw and spans the level, the emptied experience and
            // the opened stage, which belong to one step.
            App::SaveBatch batch;
            App::set_role_level(next);
            App::set_role_exp(0);
            if (next == LevelTable::kLastLevel) App::setBigGkOpen(kOpenedBigStage, 1);
        }
        dealUI();
        tell(filled("九阳神功 提升至第{0}重", next + 1));
    }
    // After a rise `need` is still the old level's, but the experience is 0, so the bar is empty
    // either way. showExpFigure looks up the new level's need itself.
    if (img_exp) img_exp->fillAmount = static_cast<float>(App::role_exp()) / static_cast<float>(need);
    showExpFigure();
}

void UI_BiGuan::showExpFigure() {
    if (!txt_exp) return;
    CsvManager* csv = CsvManager::Instance();
    const int need = isFinal() ? 0 : csv->cellInt(csv->level_data, LevelTable::kExpColumn, App::role_level());
    txt_exp->text = need > 0 ? std::to_string(App::role_exp()) + "/" + std::to_string(need) : "";
}

void UI_BiGuan::dealVideo() {
    showBonus(App::time_bi_guan_up() > App::current_time());
}

void UI_BiGuan::dealValue() {
    for (size_t i = 0; i < txt_value.size(); ++i) {
        const int index = static_cast<int>(i);
        setText(txt_value[i], std::to_string(App::getTotalValue(index)) + pressValue(index));
    }
}

// The change the next level brings to one attribute, as coloured text. A gain of 5 gives "+5" in
// green; a loss of 3 gives "-3" in red, its minus coming from the number itself.
std::string UI_BiGuan::pressValue(int index) const {
    if (isFinal()) return "";
    const int level = App::role_level();
    const int d = App::getRoleValue_level(index, level + 1) - App::getRoleValue_level(index, level);
    if (d > 0) return filled(" <color=#00FF00>+{0}</color>", d);
    if (d < 0) return filled(" <color=#FF0000>{0}</color>", d);
    return "";
}

void UI_BiGuan::pressDown() {
    if (isFinal()) return;
    CsvManager* csv = CsvManager::Instance();
    const std::string need = csv->cell(csv->level_data, LevelTable::kNeedColumn, App::role_level());
    scene().services().app->log(need);
    if (need == LevelTable::kNoNeed) {
        makePress();
        return;
    }
    const std::optional<int> stage = LevelTable::requiredStage(need);
    // A requirement that yields no stage ends the press with neither gain nor message.
    if (!stage) return;
    if (App::getSmallGkStar(*stage) != 0) {
        makePress();
        return;
    }
    tell("升级九阳神功，" + need + "。");
}

void UI_BiGuan::makePress() {
    // Goes by the timer on show, not the clock, so the gain matches what the player sees.
    const bool bonus = img_time && img_time->activeSelf();
    const int gain = App::getTotalValue(4) * (bonus ? kBonusFactor : 1);
    if (unitClone && main_role) {
        engine::GameObject* copy = scene().instantiate(unitClone->gameObject(), &gameObject());
        const engine::Vec3 at = main_role->localPosition();
        const int rx = engine::Random::range(kSpreadXMin, kSpreadXMax);
        const int ry = engine::Random::range(0, kSpreadY);
        const engine::Vec2 drawn{at.x + static_cast<float>(rx), at.y + static_cast<float>(ry)};
        // Chosen before init, which takes the object's height as the start of its rise. The new
        // number joins rising_ only afterwards, so it is never tested against itself.
        const engine::Vec2 place = clearPlace(drawn, unitClone->shapeOf(gain));
        copy->setLocalPosition({place.x, place.y, at.z + 1.0f});
        copy->setLocalRotation(0.0f);
        if (auto* number = copy->getComponent<ImgPressNum>()) {
            number->init(gain);
            rising_.emplace_back(number);
        }
    }
    App::SaveBatch batch;  // the experience and the level-up it may bring, saved as one
    // A negative aptitude (elixirs may lower it) takes experience away, never below none.
    const int64_t exp = std::clamp<int64_t>(int64_t{App::role_exp()} + gain, 0, INT_MAX);
    App::set_role_exp(static_cast<int>(exp));
    dealExp();
}

engine::Vec2 UI_BiGuan::clearPlace(engine::Vec2 start, const engine::Rect& shape) {
    // Must come first: the overlap test below dereferences every entry left in the list.
    std::erase_if(rising_, [](const engine::Ref<ImgPressNum>& n) {
        return !n || n->gameObject().isDestroyRequested();
    });
    // Numbers ease as they rise, so a younger one may catch up an older one: their whole paths stay apart.
    auto clear = [&](engine::Vec2 at) {
        const engine::Rect r = ImgPressNum::pathFrom(at, shape);
        return std::none_of(rising_.begin(), rising_.end(), [&](const engine::Ref<ImgPressNum>& n) {
            const engine::Rect o = n->pathLeft();
            // Strict comparisons: paths that merely share an edge count as clear.
            return r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h;
        });
    };
    // Side by side round the drawn place: a quick run of presses fans out over the hero's head.
    const float step = shape.w + kNumberGap;
    // Tries the drawn place, then one step right, one left, two right, two left and so on, up to
    // kNumberLanes each way. With every lane taken the number goes to the drawn place and may
    // overlap.
    for (int k = 0; k <= 2 * kNumberLanes; ++k) {
        const float side = k % 2 == 1 ? 1.0f : -1.0f;
        const engine::Vec2 at{start.x + side * static_cast<float>((k + 1) / 2) * step, start.y};
        if (clear(at)) return at;
    }
    return start;
}

void UI_BiGuan::btnVideo() {
    // The video may end after this screen is gone, so the callback holds a tracked reference.
    engine::Ref<UI_BiGuan> self = this;
    App::Instance()->ui_video->show(UI_Video::Offer::kCultivationBonus, [self] {
        if (UI_BiGuan* screen = self.get()) screen->videoSuccess();
    });
}

void UI_BiGuan::btnClose() {
    gameObject().setActive(false);
    if (UI_Main* menu = App::Instance()->ui_main.get()) menu->dealNewPoint();
}

// Applies the same requirement as pressDown, without its log, message or gain; the two must change
// together. It does not look at the experience.
bool UI_BiGuan::canRise() {
    if (isFinal()) return false;
    CsvManager* csv = CsvManager::Instance();
    const std::string need = csv->cell(csv->level_data, LevelTable::kNeedColumn, App::role_level());
    if (need == LevelTable::kNoNeed) return true;
    const std::optional<int> stage = LevelTable::requiredStage(need);
    return stage && App::getSmallGkStar(*stage) != 0;
}

void UI_BiGuan::videoSuccess() {
    // The new end time must be stored first, as dealVideo compares it with the current time.
    App::SetNextUpTime();
    dealVideo();
}

void UI_BiGuan::update() {
    if (!img_time || !img_time->activeSelf()) return;
    const int64_t remaining = App::time_bi_guan_up() - App::current_time();
    if (remaining > 0) {
        setText(txt_time, App::TimeToMS(static_cast<float>(remaining)));
        return;
    }
    // Brings the video button back as the timer goes; later frames then stop at the check at the
    // top.
    showBonus(false);
    setText(txt_time, App::TimeToMS(0.0f));
}

// Also guards the lookups of the next level's values, which the last level does not have.
bool UI_BiGuan::isFinal() {
    return App::role_level() >= LevelTable::kLastLevel;
}

std::string UI_BiGuan::levelName(int level) {
    return filled("九阳神功 第{0}重", level);
}

// Each name is preceded by a space, and an empty list gives an empty string, so dealUI supplies
// its own word for "none".
std::string UI_BiGuan::skillNames(const std::vector<int>& indices) {
    std::string names;
    const SkillManager* skills = SkillManager::Instance();
    assert(skills && "the cultivation screen opens under the session's skills");
    for (const int index : indices)
        names += " " + skills->getSkillAtkData(index, 0)->skill_name;
    return names;
}

// Timer and video button exclude each other, and at the last level neither shows.
void UI_BiGuan::showBonus(bool running) {
    setActive(img_time, running && !isFinal());
    setActive(btn_video_up, !running && !isFinal());
}
