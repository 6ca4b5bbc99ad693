/*
 * Plays the loadout screen, where owned items are put into four slots, two of them locked at
 * first. A save is written to the prefs as two JSON strings, one for the items and one for the
 * slots, and the slots name items by position in the item list. An item is equipped in a fixed
 * order: select a slot, press the item, then press the equip button. Checks read the labels, the
 * live data and the stored strings, because items and slots have to stay in step both in memory
 * and in the save.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/CsvManager.h"
#include "core/UI_Video.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "platform/RecordingHostBridge.h"
#include "screens/BtnEquipWX.h"
#include "screens/ImgEquip.h"
#include "screens/UI_Equip.h"
#include "screens/UI_Main.h"
#include "unit/support/BattleHarness.h"

namespace {

// Kinds and levels of the shipped table, with the values the tests lean on:
//   0: kind 0 at 2 stars: attack 14, agility 4
//   1: kind 2 at 1 star: inner force 3, attack 10
//   2: kind 9 at 4 stars: 225, 14, 54, 9, 9
//   3: kind 5 at 4 stars: attack 54
//   4: kind 10, a row of zeros this fixture adds to the table
const std::string kItems = R"({"equip_list":[{"equip_index":0,"equip_level":1,"in_equip_state":0},)"
                           R"({"equip_index":2,"equip_level":0,"in_equip_state":0},)"
                           R"({"equip_index":9,"equip_level":3,"in_equip_state":0},)"
                           R"({"equip_index":5,"equip_level":3,"in_equip_state":0},)"
                           R"({"equip_index":10,"equip_level":0,"in_equip_state":0}]})";
// A slot with wx_index -1 is empty and wx_lock 1 means locked, so a new save has two usable slots
// and two locked ones.
const std::string kFreshSlots = R"({"wuxue_list":[{"wx_index":-1,"wx_lock":0},{"wx_index":-1,"wx_lock":0},)"
                                R"({"wx_index":-1,"wx_lock":1},{"wx_index":-1,"wx_lock":1}]})";

// The shipped table read from disk with one more kind appended, so an item whose values are all 0
// can be tested beside the real ones.
std::string shippedEquipTable() {
    std::ifstream in(std::string(WUXIA_DATA_DIR) + "/equip.csv");
    std::stringstream text;
    text << in.rdbuf();
    std::string table = text.str();
    // A kind takes four rows, one for each star count, so four rows are added to make one kind.
    // The line break comes first, to join each row to the one before it.
    for (int star = 1; star <= 4; ++star)
        table += "\r\n无名,空 " + std::to_string(star) + "星,0,0,0,0,0";
    return table;
}

// Pairs are item position and lock. The text has to equal the game's own writing, as it is
// compared with the stored string; an empty slot is -1, as in kFreshSlots.
std::string slotsJson(const std::vector<std::pair<int, int>>& slots) {
    std::string text;
    for (const auto& [index, lock] : slots) {
        if (!text.empty()) text += ',';
        text += R"({"wx_index":)" + std::to_string(index) + R"(,"wx_lock":)" + std::to_string(lock) + "}";
    }
    return R"({"wuxue_list":[)" + text + "]}";
}

class Loadout : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // A new install: the game ended, its store and log gone.
    void fresh() {
        harness = std::make_unique<BattleHarness>();
        harness->options().tables["equip.csv"] = shippedEquipTable();
    }
    BattleHarness& game() const { return *harness; }

    // Boots on a save holding `items` and `slots`, and opens the loadout from the menu's button.
    void open(const std::string& items = kItems, const std::string& slots = kFreshSlots) {
        game().prefs.setInt("has_agree", 1);
        game().prefs.setString("EquipManager", items);
        game().prefs.setString("WuXueManager", slots);
        // Saved before boot, so that the save counts taken later and hasUnsavedChanges() speak of
        // the game's own writes.
        game().prefs.save();
        game().boot();
        game().app().ui_cover->gameObject().setActive(false);
        game().app().ui_main->show(false);
        game().app().ui_main->ui_sign->btnClose();
        game().frame();
        game().click("btnMain(0)");
    }
    UI_Equip& screen() { return *game().app().ui_equip; }
    BtnEquipWX& slot(int i) { return *screen().btn_wuxue[static_cast<size_t>(i)]; }
    void selectSlot(int i) { game().click("btnWuXue(" + std::to_string(i) + ")"); }
    void pressItem(int p) { game().click("ImgEquip(" + std::to_string(p) + ")"); }
    // The slot has to be selected first, as the press compares the item with that slot and the
    // button puts it there.
    void equip(int slotIndex, int p) {
        selectSlot(slotIndex);
        pressItem(p);
        game().click("btnEquip");
    }
    bool shown(const engine::Ref<engine::GameObject>& o) const { return o->activeInHierarchy(); }
    std::string total(int a) const { return game().app().ui_equip->txt_value[static_cast<size_t>(a)]->text; }
    // The slots and the list entries share this: an item's marks light up to its star count, which
    // is its level plus one.
    static int stars(const EquipLines::Stars& marks) {
        int n = 0;
        for (const auto& m : marks)
            n += m->activeSelf() ? 1 : 0;
        return n;
    }
    static std::vector<std::string> lines(const EquipLines::Lines& lines) {
        std::vector<std::string> shown;
        for (const auto& line : lines)
            if (line->gameObject().activeSelf()) shown.push_back(line->text);
        return shown;
    }
    std::string stored(const char* key) { return game().prefs.getString(key, ""); }
    int equipState(int p) {
        return game().app().equipManager->equip_list.at(static_cast<size_t>(p))->in_equip_state;
    }

    // Held by pointer so that a test looping over several saves can start over with fresh() in
    // each round.
    std::unique_ptr<BattleHarness> harness;
};

TEST_F(Loadout, OpensOnTheSlotsAndTotalsWithNothingSelected) {
    // App's values are static and may hold what an earlier test left, so they are reset before the
    // stored level is set.
    App::resetStatics();
    game().prefs.setInt("role_level", 2);
    open();
    EXPECT_TRUE(game().isActive("ui_equip"));
    EXPECT_EQ(screen().txt_wx_info->text, "九阳神功 第3重");
    for (const auto& layer : {screen().equip_layer, screen().press_layer, screen().wuxue_layer})
        EXPECT_FALSE(layer->activeSelf());
    for (int a = 0; a < 5; ++a)
        EXPECT_EQ(total(a), std::to_string(App::getTotalValue(a))) << a;
    EXPECT_EQ(screen().entries().size(), 5u);
    // Indexed by list position and equal to equip_level + 1: levels 1, 0, 3, 3, 0.
    const std::vector<int> expectedStars = {2, 1, 4, 4, 1};
    for (ImgEquip* entry : screen().entries()) {
        EXPECT_EQ(stars(entry->img_star), expectedStars[static_cast<size_t>(entry->equip_press_index)]);
        EXPECT_FALSE(entry->txt_equip->gameObject().activeSelf());
        EXPECT_FALSE(entry->img_is_equip->activeSelf());
    }
    EXPECT_FALSE(slot(0).img_lock->activeSelf());
    EXPECT_TRUE(slot(2).img_lock->activeSelf());
    EXPECT_EQ(slot(2).img_btn->sprite, slot(2).res_btn[1]);
    EXPECT_EQ(slot(0).img_btn->sprite, slot(0).res_btn[0]);
}

// Follows slot 0 through filling, replacing and emptying. Filling and emptying are checked to cost
// one save each, since a stop between two saves would leave marks and slots telling different
// things.
TEST_F(Loadout, EquipReplaceAndTakeOutChangeTheTotalsAndSaveItemsAndSlotsTogether) {
    open();
    const int life = App::getTotalValue(0);
    selectSlot(0);
    EXPECT_TRUE(shown(screen().equip_layer));
    EXPECT_FALSE(shown(screen().wuxue_layer)) << "an empty slot has no details";
    EXPECT_TRUE(shown(slot(0).img_select));
    pressItem(2);
    EXPECT_EQ(screen().txt_press_name->text, "碧海潮生曲 4星");
    EXPECT_EQ(lines(screen().txt_press_info),
              (std::vector<std::string>{"生命: 150", "内力 : 5", "攻击: 36", "身法: 3", "资质: 6"}));
    // The suffix is the pressed item's life, 150, minus the slot's, which is 0 while it is empty.
    EXPECT_EQ(total(0), std::to_string(life) + " <color=#00FF00>+150</color>");
    EXPECT_EQ(screen().txt_equip->text, "装 备");
    EXPECT_TRUE(shown(screen().btn_equip));

    const int saves = game().prefs.saveCount();
    game().click("btnEquip");
    EXPECT_EQ(game().prefs.saveCount(), saves + 1) << "items and slots in one save";
    EXPECT_EQ(total(0), std::to_string(life + 150)) << "the suffix goes with the press";
    EXPECT_FALSE(shown(screen().press_layer));
    EXPECT_TRUE(shown(screen().equip_layer)) << "the slot stays selected";
    EXPECT_TRUE(shown(screen().wuxue_layer));
    EXPECT_EQ(screen().txt_wuxue_name->text, "碧海潮生曲 4星");
    EXPECT_EQ(stars(slot(0).img_star), 4);
    EXPECT_EQ(equipState(2), 1);
    EXPECT_NE(stored("EquipManager").find(R"({"equip_index":9,"equip_level":3,"in_equip_state":1})"),
              std::string::npos);
    // The slot stores position 2; the item's kind, 9, stands in the item list.
    EXPECT_EQ(stored("WuXueManager"), slotsJson({{2, 0}, {-1, 0}, {-1, 1}, {-1, 1}}));

    // Replacing with the 1-star fist: the totals show the loss before the press, the item the gain.
    pressItem(1);
    EXPECT_EQ(screen().txt_equip->text, "替 换");
    // Life goes from 150 to nothing, hence -150, and inner force from 5 to 2, hence -3.
    EXPECT_EQ(total(0), std::to_string(life + 150) + " <color=#FF0000>-150</color>");
    EXPECT_EQ(total(1), std::to_string(App::getTotalValue(1)) + " <color=#FF0000>-3</color>");
    game().click("btnEquip");
    EXPECT_EQ(equipState(2), 0) << "a replaced item sits in no slot";
    EXPECT_EQ(equipState(1), 1);
    EXPECT_EQ(stars(slot(0).img_star), 1);
    EXPECT_EQ(total(0), std::to_string(life));

    const int before = game().prefs.saveCount();
    game().click("btnUnLoad");
    EXPECT_EQ(game().prefs.saveCount(), before + 1);
    EXPECT_EQ(equipState(1), 0);
    EXPECT_EQ(stars(slot(0).img_star), 0) << "an emptied slot keeps no stars";
    EXPECT_FALSE(slot(0).img_equip->gameObject().activeSelf());
    EXPECT_FALSE(shown(screen().equip_layer));
    EXPECT_FALSE(shown(screen().wuxue_layer));
    // An unload also drops the selection, unlike an equip, after which the slot stays selected.
    EXPECT_FALSE(screen().btn_equip_wx);
    EXPECT_EQ(stored("WuXueManager"), kFreshSlots);
    EXPECT_EQ(stored("EquipManager"), kItems);
}

// An item can sit in one slot at a time. Pressing item 3 again gives 36 - 36 = 0 in the selected
// slot, and with slot 1 selected the item is still taken, so neither press offers the button.
TEST_F(Loadout, TheEquipButtonHidesForAnItemAlreadyInThisOrAnotherSlot) {
    open();
    equip(0, 3);
    pressItem(3);
    EXPECT_FALSE(shown(screen().btn_equip)) << "already in the selected slot";
    for (int a = 0; a < 5; ++a)
        EXPECT_EQ(total(a), std::to_string(App::getTotalValue(a))) << "no change, no suffix: " << a;
    selectSlot(1);
    pressItem(3);
    EXPECT_FALSE(shown(screen().btn_equip)) << "in slot 0";
    screen().btnEquip();  // a direct call changes nothing either
    EXPECT_EQ(slot(1).wuxue_data->wx_index, -1);
    pressItem(0);
    EXPECT_TRUE(shown(screen().btn_equip));
    EXPECT_EQ(screen().txt_equip->text, "装 备");
}

// Item 3 has no inner force and item 1 no life: 2 - 0 = +2, 13 - 36 = -23, and 0 - 0 leaves life
// without a suffix.
TEST_F(Loadout, APressComparesWithTheSlotsItemAttributeByAttribute) {
    open();
    equip(0, 3);   // attack 36
    pressItem(1);  // inner force 2, attack 13
    EXPECT_EQ(total(0), std::to_string(App::getTotalValue(0)));
    EXPECT_EQ(total(1), std::to_string(App::getTotalValue(1)) + " <color=#00FF00>+2</color>");
    EXPECT_EQ(total(2), std::to_string(App::getTotalValue(2)) + " <color=#FF0000>-23</color>");
}

// Attributes of 0 give no line. The next press, on item 3, puts attack, the third attribute, on
// the top line, so lines are packed and not tied to an attribute.
TEST_F(Loadout, AnItemWithoutValuesShowsItsNameAndNoLine) {
    open();
    selectSlot(0);
    pressItem(4);
    EXPECT_EQ(screen().txt_press_name->text, "无名 1星");
    EXPECT_TRUE(lines(screen().txt_press_info).empty());
    pressItem(3);
    EXPECT_EQ(lines(screen().txt_press_info), (std::vector<std::string>{"攻击: 36"})) << "from the top line";
}

// Pressing a locked slot offers the video in place of selecting it, and accepting only asks the
// host to play it. The lock goes when the host reports success.
TEST_F(Loadout, ALockedSlotOpensTheVideoAndOpensForGoodAfterIt) {
    App::resetStatics();
    open();
    selectSlot(2);
    EXPECT_TRUE(game().isActive("ui_video"));
    EXPECT_EQ(game().app().ui_video->txt_video->text, "观看完整视频，开启新的武学位置？");
    EXPECT_FALSE(shown(screen().equip_layer)) << "a locked slot is not selected";
    game().click("btnVideo(1)");
    EXPECT_EQ(game().host.calls().back(), "showRewardVideoAD(2)");
    EXPECT_TRUE(slot(2).isLocked()) << "nothing before the video is reported watched";
    platform::RecordingHostBridge::deliver(game().scene().hostMessages(), "AdsManager", "videoSuccess", "");
    game().frame();
    EXPECT_FALSE(game().isActive("ui_video"));
    EXPECT_FALSE(slot(2).isLocked());
    EXPECT_EQ(slot(2).img_btn->sprite, slot(2).res_btn[0]);
    EXPECT_FALSE(slot(2).img_lock->activeSelf());
    EXPECT_FALSE(slot(2).img_select->activeSelf());
    EXPECT_FALSE(shown(screen().equip_layer));
    // Slot 2 alone changed, and only in its lock: it is still empty, and slot 3 stays locked.
    EXPECT_EQ(stored("WuXueManager"), slotsJson({{-1, 0}, {-1, 0}, {-1, 0}, {-1, 1}}));
    equip(2, 0);
    EXPECT_EQ(slot(2).wuxue_data->wx_index, 0);
}

TEST_F(Loadout, WithNoItemsASelectedSlotShowsAnEmptyList) {
    open(R"({"equip_list":[]})");
    selectSlot(1);
    EXPECT_TRUE(shown(screen().equip_layer));
    EXPECT_TRUE(screen().entries().empty());
    EXPECT_FALSE(shown(screen().press_layer));
}

TEST_F(Loadout, ClosingAndReopeningRebuildsTheListAtTheTop) {
    open();
    selectSlot(0);
    // Moved away from the top first, so that the offset of 0 after reopening proves a reset.
    screen().eq_scroll->scrollTo(100.0f);
    // The full path, because btnBack is a name that other screens use too.
    game().click("Canvas/ui_equip/btnBack");
    EXPECT_FALSE(game().isActive("ui_equip"));
    game().frame();
    game().click("btnMain(0)");
    game().frame();
    EXPECT_EQ(screen().entries().size(), 5u);
    EXPECT_EQ(screen().eq_scroll->scrollOffset(), 0.0f);
    EXPECT_FALSE(shown(screen().equip_layer));
}

// Marks kept in the items but not matching the slots (a kill between two older saves) are put right
// from the slots when the screen opens, and saved then; marks that match cost no save.
TEST_F(Loadout, OpeningMarksTheItemsFromTheSlots) {
    const std::string items = R"({"equip_list":[{"equip_index":0,"equip_level":1,"in_equip_state":1},)"
                              R"({"equip_index":2,"equip_level":0,"in_equip_state":0}]})";
    // The slots win over the marks: slot 0 names item 1, while the mark sits on item 0. Opening
    // moves the mark to item 1.
    open(items, slotsJson({{1, 0}, {-1, 0}, {-1, 1}, {-1, 1}}));
    EXPECT_EQ(equipState(0), 0);
    EXPECT_EQ(equipState(1), 1);
    EXPECT_EQ(stored("EquipManager"),
              R"({"equip_list":[{"equip_index":0,"equip_level":1,"in_equip_state":0},)"
              R"({"equip_index":2,"equip_level":0,"in_equip_state":1}]})");
    // Taken after the correction, so an unchanged count shows that reopening with matching marks
    // writes nothing.
    const int saves = game().prefs.saveCount();
    game().click("Canvas/ui_equip/btnBack");
    game().frame();
    game().click("btnMain(0)");
    EXPECT_EQ(game().prefs.saveCount(), saves);
}

// Edited or older saves: the screen shows what is valid, a slot naming nothing valid reads empty, one
// log line says what was ignored, and the store keeps everything it held but a slot naming an item not
// owned, which is emptied.
TEST_F(Loadout, BadStoredLoadoutsReadEmptyAndKeepWhatIsStored) {
    struct Case {
        const char* what;
        std::string items, slots;
        const char* logged;
        size_t listed;
        int emptySlot;          // reads empty although it names something
        std::string kept = "";  // the slots stored after loading, when not those stored before
    };
    // A kind this large would overflow an int when multiplied by the four rows a kind takes.
    const std::string unknownKind = R"({"equip_list":[{"equip_index":0,"equip_level":1,"in_equip_state":0},)"
                                    R"({"equip_index":2147483647,"equip_level":0,"in_equip_state":1}]})";
    // Levels run from 0 to 3. With four rows a kind, counting 7 rows on from kind 0 would land
    // inside kind 1, so the level needs a check of its own.
    const std::string badLevel = R"({"equip_list":[{"equip_index":0,"equip_level":7,"in_equip_state":1},)"
                                 R"({"equip_index":2,"equip_level":0,"in_equip_state":0}]})";
    const Case cases[] = {
        {"a slot naming an item not owned", kItems, slotsJson({{9, 0}, {-1, 0}, {-1, 1}, {-1, 1}}),
         "slot 0 named item 9 of 5, emptied", 5, 0, kFreshSlots},
        {"an item past the equip table", unknownKind, slotsJson({{-1, 0}, {1, 0}, {-1, 1}, {-1, 1}}),
         "item 1 (kind 2147483647 level 0) is not in the equip table", 1, 1},
        {"a level past the stars", badLevel, slotsJson({{0, 0}, {-1, 0}, {-1, 1}, {-1, 1}}),
         "item 0 (kind 0 level 7) is not in the equip table", 1, 0},
        {"six slots", kItems, slotsJson({{-1, 0}, {-1, 0}, {-1, 1}, {-1, 1}, {3, 0}, {-1, 0}}),
         "2 slots past the four", 5, -1},
        {"two slots", kItems, slotsJson({{-1, 0}, {-1, 0}}), "only 2 slots stored, fresh ones added", 5, -1},
    };
    for (const Case& c : cases) {
        fresh();
        open(c.items, c.slots);
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(game().application.isQuitRequested());
        // A bad save is not an error in the tables and must not be reported as one.
        EXPECT_FALSE(CsvManager::Instance()->hasDataError());
        EXPECT_TRUE(game().isActive("ui_equip"));
        int told = 0;
        for (const std::string& line : game().log)
            if (line.rfind("loadout ignored:", 0) == 0) {
                ++told;
                EXPECT_NE(line.find(c.logged), std::string::npos) << line;
            }
        EXPECT_EQ(told, 1);
        EXPECT_EQ(screen().entries().size(), c.listed);
        EXPECT_TRUE(slot(3).isLocked()) << "four slots whatever was stored";
        if (c.emptySlot >= 0) {
            EXPECT_FALSE(slot(c.emptySlot).img_equip->gameObject().activeSelf());
            EXPECT_EQ(stars(slot(c.emptySlot).img_star), 0);
            // The slot's item must add nothing to the totals, not merely stay hidden on the
            // screen.
            EXPECT_EQ(App::getWuXueAllValue(2), 0);
            selectSlot(c.emptySlot);
            EXPECT_FALSE(shown(screen().wuxue_layer));
        }
        EXPECT_EQ(stored("EquipManager"), c.items) << "nothing owned is dropped";
        // A slot naming an owned but unknown item is shown empty while its stored index stays, and
        // a list of two or six slots is left stored as it was.
        EXPECT_EQ(stored("WuXueManager"), c.kept.empty() ? c.slots : c.kept);
    }
}

// Items are only appended, so a slot naming a position past the list would take the item that a later
// draw puts there without the player acting; also when the item list was set aside as unreadable.
TEST_F(Loadout, ASlotNamingAnItemNotOwnedIsEmptiedAtLoadAndTheNextItemsStayOutOfIt) {
    // With 5 items the valid positions are 0 to 4, so 5 is the first one past the end and 6 lies
    // further out. In the second case the item list cannot be read, which leaves 0 items and
    // empties even slots 0 and 1.
    const struct {
        const char* what;
        std::string items, slots;
        const char* logged;
        size_t owned;
    } cases[] = {
        {"past the list", kItems, slotsJson({{2, 0}, {6, 0}, {5, 0}, {-1, 1}}),
         "loadout ignored: slot 1 named item 6 of 5, emptied; slot 2 named item 5 of 5, emptied", 5},
        {"a list set aside", "{broken", slotsJson({{0, 0}, {1, 0}, {-1, 1}, {-1, 1}}),
         "loadout ignored: slot 0 named item 0 of 0, emptied; slot 1 named item 1 of 0, emptied", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        open(c.items, c.slots);
        std::vector<std::string> told;
        for (const std::string& line : game().log)
            if (line.rfind("loadout", 0) == 0) told.push_back(line);
        EXPECT_EQ(told, std::vector<std::string>{c.logged});
        // Emptying changes wx_index alone: slot 2 of the first case stays unlocked.
        const std::string emptied = c.owned ? slotsJson({{2, 0}, {-1, 0}, {-1, 0}, {-1, 1}}) : kFreshSlots;
        EXPECT_EQ(stored("WuXueManager"), emptied);
        // The emptied slots are already saved here, so a stop before the next draw cannot bring
        // the old index back.
        EXPECT_FALSE(game().prefs.hasUnsavedChanges());
        const int attack = App::getWuXueAllValue(2);

        App& app = game().app();  // draws append: the kind and level of item 0, attack 14
        // Eight items take positions 5 to 12 in the first case and 0 to 7 in the second, which
        // covers the positions the emptied slots used to name.
        for (int i = 0; i < 8; ++i)
            app.equipManager->equip_list.push_back(std::make_shared<EquipData>(EquipData{0, 1, 0}));
        app.saveEquipData();
        EXPECT_EQ(App::getWuXueAllValue(2), attack) << "no new item sits in a slot";
        game().click("Canvas/ui_equip/btnBack");
        game().frame();
        game().click("btnMain(0)");
        for (int s : {0, 1, 2})
            EXPECT_EQ(slot(s).img_equip->gameObject().activeSelf(), c.owned && s == 0) << s;
        EXPECT_EQ(screen().entries().size(), c.owned + 8);
        if (c.owned == 0) {
            EXPECT_EQ(stored("EquipManager_unreadable"), c.items) << "what the player had";
        }
    }
}

// Slot 1 names an item of kind 40, which the table lacks, and a fifth slot names item 0. Item 0
// can still be equipped, so slots past the four do not count as holding an item, and saving writes
// both oddities back unchanged.
TEST_F(Loadout, AfterABadLoadoutAnEquipKeepsTheUnknownItemAndTheExtraSlots) {
    const std::string items = R"({"equip_list":[{"equip_index":0,"equip_level":1,"in_equip_state":0},)"
                              R"({"equip_index":40,"equip_level":0,"in_equip_state":1}]})";
    const std::string slots = slotsJson({{-1, 0}, {1, 0}, {-1, 1}, {-1, 1}, {0, 0}});
    open(items, slots);
    equip(0, 0);
    EXPECT_EQ(stored("EquipManager"),
              R"({"equip_list":[{"equip_index":0,"equip_level":1,"in_equip_state":1},)"
              R"({"equip_index":40,"equip_level":0,"in_equip_state":1}]})");
    EXPECT_EQ(stored("WuXueManager"), slotsJson({{0, 0}, {1, 0}, {-1, 1}, {-1, 1}, {0, 0}}));
    EXPECT_EQ(App::getWuXueAllValue(2), 14) << "only the valid item of the four slots counts";
}

// What the loadout shows is what the next battle's hero gets.
// Items 1 and 3 new, the others stored the older way, without the mark: seen.
const std::string kTwoNew = R"({"equip_list":[{"equip_index":0,"equip_level":1,"in_equip_state":0},)"
                            R"({"equip_index":2,"equip_level":0,"in_equip_state":0,"is_new":1},)"
                            R"({"equip_index":9,"equip_level":3,"in_equip_state":0},)"
                            R"({"equip_index":5,"equip_level":3,"in_equip_state":0,"is_new":1}]})";

TEST_F(Loadout, NewItemsAreMarkedUntilPressedOrUntilTheListHasBeenShownAndTheScreenCloses) {
    open(kTwoNew);
    UI_Main& menu = *game().app().ui_main;
    EXPECT_TRUE(menu.img_equip_new->activeSelf());
    // Selecting a slot is what brings the list into view and lets its items count as seen.
    selectSlot(0);
    game().frame();
    std::vector<int> marked;
    for (ImgEquip* entry : screen().entries())
        if (entry->img_new->activeSelf()) marked.push_back(entry->equip_press_index);
    EXPECT_EQ(marked, (std::vector<int>{1, 3}));

    pressItem(1);
    EXPECT_FALSE(game().find("ImgEquip(1)")->getComponent<ImgEquip>()->img_new->activeSelf());
    // A seen item is stored without the is_new key, not with a 0, so the search is for the key
    // right after this item's other fields.
    EXPECT_EQ(stored("EquipManager").find(R"("equip_index":2,"equip_level":0,"in_equip_state":0,"is_new")"),
              std::string::npos)
        << "a press is saved as seen";
    EXPECT_NE(stored("EquipManager").find(R"("equip_index":5,"equip_level":3,"in_equip_state":0,"is_new":1)"),
              std::string::npos);

    // The list was shown in this visit, so closing clears the mark of item 3 as well, although it
    // was not pressed.
    screen().btnClose();
    EXPECT_EQ(stored("EquipManager").find("is_new"), std::string::npos);
    EXPECT_FALSE(menu.img_equip_new->activeSelf());
    game().click("btnMain(0)");
    selectSlot(0);
    for (ImgEquip* entry : screen().entries())
        EXPECT_FALSE(entry->img_new->activeSelf()) << entry->equip_press_index;
}

// No slot is selected, so the list layer stays hidden and the player cannot have seen the items.
TEST_F(Loadout, ClosedWithoutTheListShownTheNewItemsStayNew) {
    open(kTwoNew);
    screen().btnClose();
    EXPECT_NE(stored("EquipManager").find("is_new"), std::string::npos);
    EXPECT_TRUE(game().app().ui_main->img_equip_new->activeSelf());
}

// Such an item is not listed, so the player could not clear its mark by pressing it and the menu
// would stay marked.
TEST_F(Loadout, ANewItemTheTableDoesNotKnowNeverMarksTheMenu) {
    open(R"({"equip_list":[{"equip_index":42,"equip_level":0,"in_equip_state":0,"is_new":1}]})");
    EXPECT_FALSE(game().app().ui_main->img_equip_new->activeSelf());
}

TEST_F(Loadout, TheTotalsShownAreTheNextBattlesHero) {
    open();
    equip(0, 2);
    equip(1, 0);
    const std::string life = total(0), inner = total(1), attack = total(2);
    EXPECT_EQ(attack, std::to_string(20 + 36 + 14));
    game().click("Canvas/ui_equip/btnBack");
    game().startBattle(0);
    EXPECT_EQ(std::to_string(App::base_hp_add), life);
    EXPECT_EQ(std::to_string(App::base_def_add), inner);
    EXPECT_EQ(std::to_string(App::base_atk_add), attack);
}

}  // namespace

// The slot's details use the press panel's place when they stand alone and move aside only while a
// pressed item is shown beside them, so an equip does not make the text jump.
TEST_F(Loadout, AnItemJustPutInItsSlotKeepsItsDetailsWhereThePressShowedThem) {
    open();
    auto at = [](const engine::Ref<engine::GameObject>& layer) { return layer->position(); };
    selectSlot(0);
    pressItem(2);
    const engine::Vec3 pressed = at(screen().press_layer);
    game().click("btnEquip");  // into an empty slot
    ASSERT_TRUE(shown(screen().wuxue_layer));
    EXPECT_EQ(at(screen().wuxue_layer), pressed);

    pressItem(1);  // against the slot's item: both shown, apart, the press where it always is
    ASSERT_TRUE(shown(screen().wuxue_layer));
    EXPECT_EQ(at(screen().press_layer), pressed);
    EXPECT_NE(at(screen().wuxue_layer).y, pressed.y);
    game().click("btnEquip");  // replacing
    EXPECT_EQ(at(screen().wuxue_layer), pressed);
    EXPECT_EQ(screen().txt_wuxue_name->text, "七伤拳 1星");
}

TEST_F(Loadout, EveryListedItemIsNamedUnderItsPicture) {
    open();
    selectSlot(0);
    for (ImgEquip* entry : screen().entries()) {
        ASSERT_TRUE(entry->txt_name);
        EXPECT_TRUE(entry->txt_name->gameObject().activeInHierarchy());
        EXPECT_EQ(entry->txt_name->text, entry->equip_data->equip_name());
    }
}
