/*
 * Builds the elixir list from the saved records and keeps the selection, the details and the
 * totals in step with it. A press on an entry goes through dealDanyao, which sets press_danyao;
 * the preview, the details and btnEat all read it from there. Eating an elixir and earning one by
 * video both end in show(), which rebuilds the list and drops the selection. The video count is
 * stored between videos, so a half-finished pair is kept.
 */
#include "screens/UI_Danyao.h"

#include <memory>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/SavedKey.h"
#include "core/UI_Video.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "screens/ImgDanyao.h"
#include "screens/UI_Get.h"

namespace {

// The number of attribute names also bounds the loops over the label arrays, which hold five each,
// so it must not exceed five.
constexpr int kAttributes = static_cast<int>(App::str_value.size());

std::vector<std::shared_ptr<DanyaoData>>& elixirs() {
    return App::Instance()->danyaoManager->danyao_list;
}

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void UI_Danyao::show() {
    gameObject().setActive(true);
    clearEntries();
    if (auto* scroll = dy_content->parent()->getComponent<engine::ScrollList>()) {
        scroll->scrollToTop();
    } else {
        dy_content->setLocalPosition({0.0f, 0.0f, 0.0f});
    }
    std::string ignored;
    const auto& owned = elixirs();
    for (size_t i = 0; i < owned.size(); ++i) {
        if (owned[i]->inTable()) {
            spawnEntry(static_cast<int>(i));
            continue;
        }
        ignored.append(" ")
            .append(std::to_string(i))
            .append(":")
            .append(std::to_string(owned[i]->danyao_index));
    }
    if (!ignored.empty())
        scene().services().app->warn(
            "UI_Danyao: not listed, no such elixir in the table, kept in the save (position:kind)" + ignored);
    // entryCount() skips inactive children, so the entries cleared above, still attached until the
    // end of the frame, do not hide the empty notice.
    setShown(img_empty, entryCount() == 0);
    setShown(press_layer, false);
    press_danyao = nullptr;
    dealValue();
}

void UI_Danyao::dealDanyao(ImgDanyao* t_danyao) {
    // Set before the rest, because dealPressInfo() and pressValue() read the selection from here.
    press_danyao = t_danyao;
    for (engine::GameObject* child : dy_content->children())
        if (auto* entry = child->getComponent<ImgDanyao>()) entry->dealPress();
    setShown(press_layer, true);
    txt_press_name->text = t_danyao->danyao_data->danyao_name();
    dealPressInfo();
    dealValue();
}

void UI_Danyao::dealValue() {
    for (int i = 0; i < kAttributes; ++i)
        if (engine::Text* label = txt_value[static_cast<size_t>(i)].get())
            label->text = std::to_string(App::getTotalValue(i)) + pressValue(i);
}

// A value of 5 gives " +5" in green; -3 gives " -3" in red, the minus sign coming from the number
// itself. Without a selection the totals stand alone.
std::string UI_Danyao::pressValue(int index) const {
    const ImgDanyao* selected = press_danyao.get();
    if (!selected) return "";
    const int v = selected->danyao_data->getDanyaoValue(index);
    if (v > 0) return " <color=#00FF00>+" + std::to_string(v) + "</color>";
    if (v < 0) return " <color=#FF0000>" + std::to_string(v) + "</color>";
    return "";
}

void UI_Danyao::btnEat() {
    const ImgDanyao* selected = press_danyao.get();
    if (!selected) return;
    // This copy keeps the record alive once the list has let it go; its values are still read
    // below.
    const std::shared_ptr<DanyaoData> record = selected->danyao_data;
    {
        App::SaveBatch batch;  // the bonus and the shorter list reach the store together or not at all
        // A record that could not be removed adds no bonus, so one elixir is not counted twice.
        if (!App::Instance()->danyaoManager->remove(record.get())) return;
        for (int i = 0; i < kAttributes; ++i)
            App::setBaseRoleValue(i, App::getBaseRoleValue(i) + record->getDanyaoValue(i));
        App::Instance()->saveDanyaoData();
    }
    show();
}

void UI_Danyao::btnVideo() {
    // The callback holds a tracked reference, not a bare pointer, and does nothing if the screen
    // no longer exists when the video ends.
    engine::Ref<UI_Danyao> self = this;
    App::Instance()->ui_video->show(UI_Video::Offer::kElixirPair, [self] {
        if (UI_Danyao* screen = self.get()) screen->videoSuccess();
    });
}

void UI_Danyao::videoSuccess() {
    // The count includes the video just watched. For a pair of two, a stored 0 becomes 1, is saved
    // and leads straight to the next video; a stored 1 makes 2, which resets the count and gives
    // the elixir.
    const int count = App::getVideoCount(UI_Video::Offer::kElixirPair) + 1;
    if (count < SavedKey::kElixirPairVideos) {
        App::setVideoCount(UI_Video::Offer::kElixirPair, count);
        btnVideo();
        return;
    }
    {
        App::SaveBatch batch;  // the count starts again only together with the elixir it paid for
        App::setVideoCount(UI_Video::Offer::kElixirPair, 0);
        App::Instance()->ui_get->init(kVideoReward);
    }
    show();
}

void UI_Danyao::btnClose() {
    clearEntries();
    gameObject().setActive(false);
}

void UI_Danyao::clearEntries() {
    for (engine::GameObject* child : dy_content->children()) {
        if (!child->getComponent<ImgDanyao>()) continue;
        child->setActive(false);  // gone from the list at once; destroyed at the end of the frame
        child->destroy();
    }
}

void UI_Danyao::spawnEntry(int position) {
    engine::GameObject* copy = scene().instantiate(unitClone->gameObject(), dy_content.get());
    copy->setName("danyao(" + std::to_string(position) + ")");
    copy->setActive(true);
    auto* entry = copy->getComponent<ImgDanyao>();
    entry->init(elixirs()[static_cast<size_t>(position)]);
    entry->danyao_press_index = position;
}

// All lines are hidden first, so none is left over from the elixir selected before. Values 0, 3,
// 0, -2, 0 fill the first two lines, with the names of the second and fourth attributes. Needs a
// selection.
void UI_Danyao::dealPressInfo() {
    for (const auto& line : txt_press_info)
        if (line) line->gameObject().setActive(false);
    const DanyaoData& data = *press_danyao->danyao_data;
    size_t j = 0;  // the changes fill the first lines, in attribute order
    for (int k = 0; k < kAttributes; ++k) {
        const int v = data.getDanyaoValue(k);
        if (v == 0) continue;
        if (engine::Text* line = txt_press_info[j++].get()) {
            line->gameObject().setActive(true);
            line->text = App::str_value[static_cast<size_t>(k)] + ": " + std::to_string(v);
        }
    }
}

size_t UI_Danyao::entryCount() const {
    size_t count = 0;
    for (const engine::GameObject* child : dy_content->children())
        if (child->activeSelf() && child->getComponent<ImgDanyao>()) ++count;
    return count;
}
