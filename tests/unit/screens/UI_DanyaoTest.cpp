/*
 * Plays the elixir screen on a stored save: listing what is owned, previewing and eating one
 * elixir, and earning one by watching two videos. Each test has the owned kinds written as JSON
 * into the prefs, boots, walks through cover and menu to the screen, acts on it, and then compares
 * labels, the live list and the stored text. Launching again on the same prefs shows what was
 * really kept. Entries are named by their position in the owned list, not by their kind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/UI_Cover.h"
#include "core/UI_Video.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/RecordingHostBridge.h"
#include "screens/ImgDanyao.h"
#include "screens/UI_Danyao.h"
#include "screens/UI_Get.h"
#include "screens/UI_Main.h"
#include "unit/support/GameHarness.h"

namespace {

// Kind 0 is the mixed elixir of the design's example; kind 4 the great tonic that the video pair gives.
constexpr const char* kElixirTable =
    "name,hp,def,atk,speed,talent\r\n"
    "丹药,生命,内力,攻击,身法,资质\r\n"
    "试药,0,0,5,0,-2\r\n"
    "小还丹,20,0,0,0,0\r\n"
    "大还丹,50,2,0,0,0\r\n"
    "九花玉露丸,0,0,5,1,0\r\n"
    "十全大补丸,40,3,5,1,1";
// The level table's row 0 of the shipped data: the totals of a fresh save.
const std::vector<std::string> kFreshTotals = {"200", "5", "20", "30", "5"};
// The prefs key of the owned list, used both to seed a save and to read back what the game wrote.
constexpr const char* kElixirs = "DanyaoManager";

// Must match the game's own writing character for character, since stored text is compared with
// it: {1, 0} gives two records, an empty vector gives an empty array.
std::string listJson(const std::vector<int>& kinds) {
    std::string text = "{\"danyao_list\":[";
    for (size_t i = 0; i < kinds.size(); ++i)
        text += (i ? ",{\"danyao_index\":" : "{\"danyao_index\":") + std::to_string(kinds[i]) + "}";
    return text + "]}";
}

class Elixirs : public ::testing::Test {
protected:
    // Does not boot, so that open() can put the owned list into the prefs first.
    void SetUp() override {
        game.options().tables["danyao.csv"] = kElixirTable;
        game.prefs.setInt("has_agree", 1);
    }

    // Boots on a save owning `kinds`, then opens the screen from the menu as a player does.
    void open(const std::vector<int>& kinds) {
        game.prefs.setString(kElixirs, listJson(kinds));
        relaunch();
    }
    // Boots again on whatever the prefs now hold, so it serves as the first launch as well as a
    // later one.
    void relaunch() {
        game.boot();
        game.app().ui_cover->btnStart();
        game.frames(80);        // through the fade into the menu
        game.click("btnBack");  // the day's sign-in opens over the menu
        game.click("btnMain(3)");
        game.frame();  // the grid places the entries
        ASSERT_TRUE(game.isActive("ui_danyao"));
    }
    UI_Danyao& screen() { return *game.app().ui_main->ui_danyao; }
    // The entries shown, in list order.
    std::vector<ImgDanyao*> entries() {
        std::vector<ImgDanyao*> shown;
        // A closed list marks its entries for destruction, and they stay children until a frame
        // has run; those are no longer counted.
        for (engine::GameObject* child : screen().dy_content->children())
            if (child->activeSelf() && !child->isDestroyRequested())
                if (auto* entry = child->getComponent<ImgDanyao>()) shown.push_back(entry);
        return shown;
    }
    std::vector<std::string> totals() {
        std::vector<std::string> texts;
        for (const auto& label : screen().txt_value)
            texts.push_back(label->text);
        return texts;
    }
    // The detail lines shown, top first.
    std::vector<std::string> infoLines() {
        // Hidden labels may still hold the text of an earlier selection, so only the active ones
        // are read.
        std::vector<std::string> lines;
        for (const auto& label : screen().txt_press_info)
            if (label->gameObject().activeSelf()) lines.push_back(label->text);
        return lines;
    }
    std::vector<bool> frames() {
        std::vector<bool> on;
        for (ImgDanyao* entry : entries())
            on.push_back(entry->img_select->activeSelf());
        return on;
    }
    // Read from the live list and not from the screen, so kinds the screen leaves out are
    // included.
    std::vector<int> ownedKinds() {
        std::vector<int> kinds;
        for (const auto& record : game.app().danyaoManager->danyao_list)
            kinds.push_back(record->danyao_index);
        return kinds;
    }
    bool detailShown() { return screen().press_layer->activeSelf(); }
    void hostReportsSuccess() {
        platform::RecordingHostBridge::deliver(game.scene().hostMessages(), "AdsManager", "videoSuccess", "");
        game.frame();
    }
    const std::string& question() { return game.app().ui_video->txt_video->text; }

    GameHarness game;
};

TEST_F(Elixirs, ListsEveryOwnedElixirInOrderWithNothingSelected) {
    open({1, 0, 1});

    const std::vector<ImgDanyao*> shown = entries();
    ASSERT_EQ(shown.size(), 3u);
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->danyao_press_index, static_cast<int>(i));
        EXPECT_EQ(shown[i]->danyao_data, game.app().danyaoManager->danyao_list[i]) << "the record itself";
        EXPECT_NE(shown[i]->img_danyao->sprite, nullptr);
    }
    EXPECT_EQ(shown[1]->txt_name->text, "试药");
    EXPECT_EQ(frames(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(detailShown());
    EXPECT_FALSE(screen().img_empty->activeSelf());
    EXPECT_EQ(totals(), kFreshTotals);
}

// Kind 0 changes attack by 5 and aptitude by -2. Its zero columns give no line and no suffix, and
// the totals keep their old number with the change beside it.
TEST_F(Elixirs, ASelectionListsItsChangesAndPreviewsThemOnTheTotals) {
    open({1, 0, 1});

    game.click("danyao(1)");
    ASSERT_TRUE(detailShown());
    EXPECT_EQ(screen().txt_press_name->text, "试药");
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"攻击: 5", "资质: -2"})) << "packed from the top";
    EXPECT_EQ(totals(), (std::vector<std::string>{"200", "5", "20 <color=#00FF00>+5</color>", "30",
                                                  "5 <color=#FF0000>-2</color>"}));
    EXPECT_EQ(frames(), (std::vector<bool>{false, true, false}));

    // The number is the list position: position 2 holds kind 1, with life 20 alone.
    game.click("danyao(2)");
    EXPECT_EQ(infoLines(), std::vector<std::string>{"生命: 20"}) << "the earlier lines hidden again";
    EXPECT_EQ(totals(), (std::vector<std::string>{"200 <color=#00FF00>+20</color>", "5", "20", "30", "5"}));
    EXPECT_EQ(frames(), (std::vector<bool>{false, false, true}));
}

TEST_F(Elixirs, EatingAddsTheBonusForGoodAndRemovesThatVeryRecordInOneSave) {
    open({0, 1, 0});
    // A copy of the list, holding the record pointers: two records of kind 0 look the same, and
    // only the pointer tells which one went.
    const auto kept = game.app().danyaoManager->danyao_list;

    game.click("danyao(2)");  // the second of two identical elixirs
    const int saves = game.prefs.saveCount();
    game.click("btnEat");

    EXPECT_EQ(game.prefs.saveCount(), saves + 1) << "the bonus and the list in one transaction";
    ASSERT_EQ(ownedKinds(), (std::vector<int>{0, 1}));
    EXPECT_EQ(game.app().danyaoManager->danyao_list[0], kept[0]) << "the first of the kind stays";
    EXPECT_EQ(game.prefs.getString(kElixirs), listJson({0, 1}));
    EXPECT_EQ(game.prefs.getInt("value_game2"), 5);
    EXPECT_EQ(game.prefs.getInt("value_game4"), -2);
    // The bonus is now part of the numbers: 20 + 5 = 25 and 5 - 2 = 3, without suffixes.
    EXPECT_EQ(totals(), (std::vector<std::string>{"200", "5", "25", "30", "3"}));
    EXPECT_EQ(entries().size(), 2u);
    EXPECT_FALSE(detailShown());
    // The selection has to be dropped with the record, or a second press would act on an elixir no
    // longer owned.
    EXPECT_EQ(screen().press_danyao.get(), nullptr);

    game.click("btnBack");
    relaunch();  // a later launch on the same save
    EXPECT_EQ(ownedKinds(), (std::vector<int>{0, 1}));
    EXPECT_EQ(totals(), (std::vector<std::string>{"200", "5", "25", "30", "3"}));
    EXPECT_EQ(App::getTotalValue(2), 25) << "the total the next battle's hero starts from";
}

TEST_F(Elixirs, EatingWithNothingSelectedChangesNothing) {
    open({1});
    const int saves = game.prefs.saveCount();
    // Called directly, with no entry pressed before it. Eating kind 1 would have stored 20 under
    // value_game0.
    screen().btnEat();
    EXPECT_EQ(game.prefs.saveCount(), saves);
    EXPECT_EQ(ownedKinds(), std::vector<int>{1});
    EXPECT_EQ(game.prefs.getInt("value_game0"), 0);
}

TEST_F(Elixirs, AnEmptyListShowsNoEntriesNoDetailAndPlainTotals) {
    open({});
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(screen().img_empty->activeSelf());
    EXPECT_FALSE(detailShown());
    EXPECT_EQ(totals(), kFreshTotals);
}

// The table ends at kind 4, so 9 and -1 have no row. The two valid entries keep their list
// positions 1 and 3, which is what lets a press on danyao(3) remove the right record.
TEST_F(Elixirs, AStoredKindPastTheTableIsLeftOutOfTheListButStaysOwned) {
    open({9, 1, -1, 0});

    EXPECT_FALSE(game.application.isQuitRequested()) << "no data error: the screen goes on";
    const std::vector<ImgDanyao*> shown = entries();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->danyao_press_index, 1);
    EXPECT_EQ(shown[1]->danyao_press_index, 3);
    // Counts log lines naming the screen: two bad records share a single line.
    int lines = 0;
    for (const std::string& line : game.log)
        lines += line.find("UI_Danyao") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);

    game.click("danyao(3)");
    game.click("btnEat");
    EXPECT_EQ(game.prefs.getString(kElixirs), listJson({9, 1, -1})) << "what it cannot show is kept";
    EXPECT_EQ(game.prefs.getInt("value_game2"), 5);
}

TEST_F(Elixirs, TheVideoOfferRefusedGivesNothing) {
    open({1});
    // Cleared so that any call found below was made by the offer.
    game.host.clearCalls();
    game.click("btnVideo");
    ASSERT_TRUE(game.isActive("ui_video"));
    EXPECT_EQ(question(), "观看2次完整视频，获得1颗十全大补丸。\n(观看次数 0/2)");

    // Answer 0 refuses and answer 1 accepts the offer.
    game.click("btnVideo(0)");
    EXPECT_FALSE(game.isActive("ui_video"));
    EXPECT_TRUE(game.host.calls().empty()) << "no video asked for";
    EXPECT_EQ(App::getVideoCount(UI_Video::Offer::kElixirPair), 0);
    EXPECT_FALSE(game.isActive("ui_get"));
    EXPECT_EQ(ownedKinds(), std::vector<int>{1});
}

// The count goes 0, 1 and back to 0 when the reward is given. It is stored after the first video,
// so refusing the second and relaunching loses nothing.
TEST_F(Elixirs, EverySecondWatchedVideoOpensTheElixirRewardAndTheCountSurvivesARelaunch) {
    open({1});
    game.click("btnVideo");
    game.click("btnVideo(1)");
    EXPECT_EQ(game.host.calls().back(), "showRewardVideoAD(4)");
    hostReportsSuccess();

    EXPECT_TRUE(game.isActive("ui_video")) << "the dialog asks for the second video at once";
    EXPECT_EQ(question(), "观看2次完整视频，获得1颗十全大补丸。\n(观看次数 1/2)");
    EXPECT_EQ(game.prefs.getInt("getVideoCount4"), 1);
    EXPECT_FALSE(game.isActive("ui_get"));

    game.click("btnVideo(0)");
    relaunch();
    game.click("btnVideo");
    EXPECT_EQ(question(), "观看2次完整视频，获得1颗十全大补丸。\n(观看次数 1/2)");
    game.click("btnVideo(1)");
    hostReportsSuccess();

    EXPECT_FALSE(game.isActive("ui_video"));
    EXPECT_TRUE(game.isActive("ui_get"));
    EXPECT_EQ(game.app().ui_get->shown_index, 2) << "the reward display's elixir";
    EXPECT_EQ(game.prefs.getInt("getVideoCount4"), 0);
    EXPECT_TRUE(game.isActive("ui_danyao"));
    EXPECT_EQ(entries().size(), game.app().danyaoManager->danyao_list.size()) << "the list rebuilt";
}

// Between the two videos of a pair the count is 0 or 1, whatever an edited save holds: the next video
// still pays, and the count never overflows.
TEST_F(Elixirs, AnEditedVideoCountReadsAsOneAndTheNextVideoPays) {
    // The greatest int, on which adding one would overflow. It reads as 1, so a single video
    // completes the pair and appends kind 4.
    game.prefs.setInt("getVideoCount4", 2147483647);
    open({1});
    game.click("btnVideo");
    EXPECT_EQ(question(), "观看2次完整视频，获得1颗十全大补丸。\n(观看次数 1/2)");
    game.click("btnVideo(1)");
    hostReportsSuccess();
    EXPECT_TRUE(game.isActive("ui_get"));
    EXPECT_EQ(ownedKinds(), (std::vector<int>{1, 4}));
    EXPECT_EQ(game.prefs.getInt("getVideoCount4"), 0);
}

TEST_F(Elixirs, ClosingTakesTheEntriesAway) {
    open({1, 0});
    game.click("btnBack");
    EXPECT_FALSE(game.isActive("ui_danyao"));
    EXPECT_TRUE(entries().empty());
    // Closing only asks for destruction; the objects leave the parent in the frame that follows.
    game.frame();
    EXPECT_EQ(screen().dy_content->childCount(), 0u);
}

}  // namespace
