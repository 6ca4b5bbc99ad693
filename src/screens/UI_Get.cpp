/*
 * Gives the player one reward, saves it and shows it in a popup over the menu. init hides the
 * layers and then runs either an equipment draw or the fixed elixir. A draw picks the item at
 * random and its level through a saved counter that belongs to the draw's kind, and counter and
 * item are stored in one batch before anything is shown. Closing the popup refreshes the menu
 * underneath, since the balance and the markers may have changed.
 */
#include "screens/UI_Get.h"

#include <memory>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/DanyaoData.h"
#include "core/EquipData.h"
#include "core/ResManager.h"
#include "core/SavedKey.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/UI_Main.h"

namespace {

// A draw kind's saved counter and how far its stars lie above the ordinary kind's.
struct DrawKind {
    int (*counter)();
    void (*setCounter)(int);
    int lift;
};

// Three weights give the levels 0, 1 and 2, so this is 2 and follows the table if a weight is
// added.
constexpr int kTopOrdinaryLevel = static_cast<int>(UI_Get::kStarWeights.size()) - 1;

DrawKind drawKind(int kind) {
    if (kind == UI_Get::Kind::kPremium) return {&App::equip_chou_num1, &App::set_equip_chou_num1, 1};
    return {&App::equip_chou_num0, &App::set_equip_chou_num0, 0};
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

// The sign is tested before the cast, because a negative index would become a huge size_t. An
// index outside the list gives a null picture.
engine::SpritePtr pictureAt(const std::vector<engine::SpritePtr>& pictures, int index) {
    if (index < 0 || static_cast<size_t>(index) >= pictures.size()) return nullptr;
    return pictures[static_cast<size_t>(index)];
}

}  // namespace

void UI_Get::init(int index) {
    shown_index = index;
    gameObject().setActive(true);
    // Hidden first, so the layer of an earlier reward cannot stay visible next to the new one.
    hideLayers();
    if (index == Kind::kOrdinary || index == Kind::kPremium) {
        drawEquip(index);
        return;
    }
    if (index == Kind::kElixir) giveElixir();
}

void UI_Get::btnOK() {
    App::Instance()->ui_main->dealMain();
    App::Instance()->ui_main->dealNewPoint();  // a drawn item waits in the loadout
    gameObject().setActive(false);
}

void UI_Get::hideLayers() {
    setActive(equip_layer, false);
    setActive(danyao_layer, false);
    setActive(money_layer, false);
}

void UI_Get::drawEquip(int kind) {
    setActive(equip_layer, true);
    auto item = std::make_shared<EquipData>();
    item->equip_index = engine::Random::range(0, kItemCount);
    {
        // The counter and the item reach the store together, or a kill between them loses one.
        App::SaveBatch batch;
        item->equip_level = drawLevel(kind);
        App* app = App::Instance();
        app->equipManager->equip_list.push_back(item);
        app->saveEquipData();
    }
    showEquip(*item);
}

// Reads the counter before moving it. Below kLastChouCount it goes up by one and the level is
// random; at that count it returns to 0 and the top level is certain. A random top level does not
// reset the counter. The lift turns the levels 0 to 2 into 1 to 3 for the premium kind.
int UI_Get::drawLevel(int kind) {
    const DrawKind draw = drawKind(kind);
    const int counter = draw.counter();
    if (counter >= SavedKey::kLastChouCount) {
        draw.setCounter(0);
        return kTopOrdinaryLevel + draw.lift;
    }
    draw.setCounter(counter + 1);
    return weightedStar() + draw.lift;
}

// Builds a pool with one entry for each point of weight: 70 zeros, 25 ones and 5 twos. The first
// entry after RandomSortList is the level, so the weights must add up to more than zero or front()
// has nothing to read.
int UI_Get::weightedStar() {
    std::vector<int> pool;
    for (size_t level = 0; level < kStarWeights.size(); ++level)
        pool.insert(pool.end(), static_cast<size_t>(kStarWeights[level]), static_cast<int>(level));
    return App::RandomSortList(pool).front();
}

void UI_Get::showEquip(const EquipData& item) {
    if (const ResManager* res = ResManager::Instance(); res && img_equip)
        img_equip->sprite = pictureAt(res->res_equip, item.equip_index);
    if (txt_equip) txt_equip->text = item.equip_name();
    EquipLines::showStars(img_eq_star, item.equip_level);
    EquipLines::fill(item, txt_eq_info);
}

// kElixirReward is both the elixir's index and its place in the picture list. The name goes into
// txt_equip, which the equipment draw uses too.
void UI_Get::giveElixir() {
    setActive(danyao_layer, true);
    auto elixir = std::make_shared<DanyaoData>(DanyaoData{kElixirReward});
    App* app = App::Instance();
    app->danyaoManager->danyao_list.push_back(elixir);
    app->saveDanyaoData();
    if (const ResManager* res = ResManager::Instance(); res && img_danyao)
        img_danyao->sprite = pictureAt(res->res_danyao, kElixirReward);
    if (txt_equip) txt_equip->text = elixir->danyao_name();
    std::array<int, EquipLines::kAttributes> values{};
    for (int a = 0; a < EquipLines::kAttributes; ++a)
        values[static_cast<size_t>(a)] = elixir->getDanyaoValue(a);
    EquipLines::fillValues(values, txt_danyao_info);
}
