/*
 * Shows one elixir record as a list entry and reports presses to the elixir screen, passing itself
 * as the selection. init() must supply a record before the entry is of use, and it leaves the
 * entry unselected.
 */
#include "screens/ImgDanyao.h"

#include <utility>

#include "core/App.h"
#include "core/ResManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/UI_Danyao.h"
#include "screens/UI_Main.h"

void ImgDanyao::awake() {
    auto* button = gameObject().getComponent<engine::Button>();
    if (!button) return;
    engine::Ref<ImgDanyao> self = this;
    button->onClick = [self](int) {
        if (ImgDanyao* entry = self.get()) entry->btnPress();
    };
}

void ImgDanyao::init(std::shared_ptr<DanyaoData> t_data) {
    danyao_data = std::move(t_data);
    const ResManager* res = ResManager::Instance();
    const int kind = danyao_data->danyao_index;
    // A kind without a picture leaves the sprite the image already had.
    if (img_danyao && res && kind >= 0 && static_cast<size_t>(kind) < res->res_danyao.size())
        img_danyao->sprite = res->res_danyao[static_cast<size_t>(kind)];
    if (txt_name) txt_name->text = danyao_data->danyao_name();
    dealPress();
}

// Only removes the frame; the record and the screen's selection stay as they are.
void ImgDanyao::dealPress() {
    if (img_select) img_select->setActive(false);
}

void ImgDanyao::btnPress() {
    App::Instance()->ui_main->ui_danyao->dealDanyao(this);
    // Framed after the call, so a dealPress() on this entry during it does not remove the frame.
    if (img_select) img_select->setActive(true);
}
