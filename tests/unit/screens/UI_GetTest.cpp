/*
 * Checks the reward popup by calling init() with the kind of reward and then reading its panels,
 * the owned items and elixirs, and the store. Small replacement tables give the items and elixirs
 * known values, so the expected lines hold whichever item a draw yields. An ordinary draw adds an
 * item and fills the item panel, the elixir offer adds an elixir and fills the other panel, and an
 * index without a reward opens the popup empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/App.h"
#include "core/CsvManager.h"
#include "core/ResManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/UI_Get.h"
#include "unit/screens/DrawFixture.h"

namespace {

// Every item with the same values at each level but its inner force, so that any drawn item shows
// known lines: life and attack 0, inner force 5 + level, agility 0, aptitude 9. The elixir of the
// two-video offer gains 7 attack and 3 aptitude and loses 2 inner force.
std::string equipTable() {
    // Two heading lines come first, the second holding the labels the popup prints. The 40 rows
    // then run item by item with four levels each, so item 2 at level 3 is data row 2 × 4 + 3 =
    // 11, with inner force 8.
    std::string text = "name,info,hp,def,atk,speed,talent\r\n武学,说明,生命,内力,攻击,身法,资质\r\n";
    for (int item = 0; item < 10; ++item)
        for (int level = 0; level < 4; ++level)
            text += "武学" + std::to_string(item) + ",x,0," + std::to_string(5 + level) + ",0,0,9\r\n";
    text.resize(text.size() - 2);  // no line break after the last row
    return text;
}

// The fifth row, index 4, is the elixir given by the offer. Its loss and its two zeros sit between
// the gains, so a popup that listed them, or left gaps for them, would differ from the expected
// two lines.
constexpr const char* kDanyaoTable =
    "name,hp,def,atk,speed,talent\r\n丹药,生命,内力,攻击,身法,资质\r\n"
    "甲,1,1,1,1,1\r\n乙,1,1,1,1,1\r\n丙,1,1,1,1,1\r\n丁,1,1,1,1,1\r\n大补丸,0,-2,7,0,3";

class Reward : public DrawFixture {
protected:
    void SetUp() override {
        // Both tables must be in place before the base SetUp() runs, and the check after it
        // confirms that the game accepted them.
        game.options().tables["equip.csv"] = equipTable();
        game.options().tables["danyao.csv"] = kDanyaoTable;
        DrawFixture::SetUp();
        ASSERT_FALSE(CsvManager::Instance()->hasDataError());
    }
    // The texts of the shown lines, top down.
    static std::vector<std::string> shown(
        const std::array<engine::Ref<engine::Text>, UI_Get::kLines>& lines) {
        // Skips hidden lines, so text left in them by an earlier reward does not count.
        std::vector<std::string> texts;
        for (const auto& line : lines)
            if (line->gameObject().activeSelf()) texts.push_back(line->text);
        return texts;
    }
    bool active(const engine::Ref<engine::GameObject>& object) const { return object->activeSelf(); }
};

TEST_F(Reward, ADrawShowsTheItemItsStarsAndItsValuesAboveZero) {
    for (int counter : {10, 0}) {
        App::set_equip_chou_num0(counter);
        get().init(UI_Get::Kind::kOrdinary);
        // A drawn item is appended to the owned list, so the last one is the item the popup must
        // show. Its kind and level are read from there, because the test does not fix them.
        const EquipData& item = *items().back();
        SCOPED_TRACE("item " + std::to_string(item.equip_index) + " level " +
                     std::to_string(item.equip_level));
        EXPECT_TRUE(active(get().equip_layer));
        EXPECT_FALSE(active(get().danyao_layer));
        EXPECT_FALSE(active(get().money_layer));
        EXPECT_EQ(get().txt_equip->text, "武学" + std::to_string(item.equip_index));
        EXPECT_EQ(get().img_equip->sprite, ResManager::Instance()->res_equip[item.equip_index]);
        for (size_t k = 0; k < get().img_eq_star.size(); ++k) {
            // Levels count from 0 and a star is lit up to and including the level: level 2 lights
            // stars 0, 1 and 2.
            EXPECT_EQ(active(get().img_eq_star[k]), static_cast<int>(k) <= item.equip_level) << "star " << k;
        }
        // Life, attack and agility are 0 in the table and get no line, which leaves inner force
        // and aptitude.
        EXPECT_EQ(shown(get().txt_eq_info),
                  (std::vector<std::string>{"内力 : " + std::to_string(5 + item.equip_level), "资质: 9"}));
    }
}

TEST_F(Reward, TheElixirOfTheTwoVideoOfferIsAddedSavedOnceAndShown) {
    // Emptied first, so the new elixir is the sole entry and the stored text can be compared
    // whole.
    game.app().danyaoManager->danyao_list.clear();
    App::set_equip_chou_num0(4);
    get().init(UI_Get::Kind::kOrdinary);  // the panels of an earlier draw must not show through
    // Both counts are taken after the ordinary draw, so its own save and item are not charged to
    // the elixir.
    const int saves = game.prefs.saveCount();
    const size_t owned = items().size();

    get().init(UI_Get::Kind::kElixir);

    EXPECT_TRUE(game.isActive("ui_get"));
    EXPECT_EQ(get().shown_index, UI_Get::Kind::kElixir);
    const auto& elixirs = game.app().danyaoManager->danyao_list;
    ASSERT_EQ(elixirs.size(), 1u);
    EXPECT_EQ(elixirs[0]->danyao_index, UI_Get::kElixirReward);
    EXPECT_EQ(game.prefs.getString("DanyaoManager"), "{\"danyao_list\":[{\"danyao_index\":4}]}");
    EXPECT_EQ(game.prefs.saveCount(), saves + 1);
    EXPECT_EQ(items().size(), owned) << "no draw";
    // The ordinary draw moved the counter from 4 to 5, and the elixir leaves it there.
    EXPECT_EQ(App::equip_chou_num0(), 5);
    EXPECT_FALSE(active(get().equip_layer));
    EXPECT_TRUE(active(get().danyao_layer));
    EXPECT_EQ(get().txt_equip->text, "大补丸");
    EXPECT_EQ(get().img_danyao->sprite, ResManager::Instance()->res_danyao[UI_Get::kElixirReward]);
    // Of 0, -2, 7, 0 and 3 just the 7 and the 3 are above zero.
    EXPECT_EQ(shown(get().txt_danyao_info), (std::vector<std::string>{"攻击: 7", "资质: 3"}))
        << "only the gains are listed";
}

TEST_F(Reward, AnotherIndexOpensTheEmptyPopupAndChangesNothing) {
    const int saves = game.prefs.saveCount();
    get().init(5);
    EXPECT_TRUE(game.isActive("ui_get"));
    EXPECT_FALSE(active(get().equip_layer));
    EXPECT_FALSE(active(get().danyao_layer));
    EXPECT_FALSE(active(get().money_layer));
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(game.prefs.saveCount(), saves);
}

TEST_F(Reward, OKRefreshesTheMenuAndCloses) {
    get().init(UI_Get::Kind::kOrdinary);
    // The money changes while the popup is open. The 55 must be part of the sum the menu shows, so
    // OK has to refresh the menu's text and not merely close the popup.
    App::AddMoney(55);
    game.click("btnOK");
    EXPECT_FALSE(game.isActive("ui_get"));
    EXPECT_EQ(game.app().ui_main->txt_money->text, "255");
    EXPECT_EQ(game.app().ui_main->ui_chou->txt_chou_num0->text, "9次后必出<color=#00ff00>3星</color>武学");
    EXPECT_TRUE(game.isActive("ui_chou")) << "the draw screen stays for the next draw";
}

}  // namespace
