/*
 * Runs the app from wake to background and puts a checked layer between game code and the stored
 * preferences. awake binds the scene's services, start loads the tables, and init loads the three
 * holders and opens the cover. Int accessors go through read and write: reading clamps a value or
 * sets an unreadable one aside, writing ends in saveWrites, which tells the saver that something
 * changed. Holders are stored as JSON text and end there too. The attribute methods add up table
 * values, stored bonuses and the loadout. Static accessors need bindServices first; the loadout
 * ones also need a living App.
 */
#include "core/App.h"

#include <cassert>
#include <cstdio>
#include <exception>

#include "core/AdsManager.h"
#include "core/CsvManager.h"
#include "core/LevelTable.h"
#include "core/Logo.h"
#include "core/SaveNotice.h"
#include "core/SavedKey.h"
#include "core/SavedValueRange.h"
#include "core/ScreenFlow.h"
#include "core/UI_Change.h"
#include "core/UI_Cover.h"
#include "engine/Application.h"
#include "engine/HostBridge.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

constexpr int kTargetFrameRate = 60;
constexpr int kCampaignOpen = 1;                            // big stage 0, whatever is stored
constexpr int kFirstStageOpen = SavedKey::kSmallStageOpen;  // stage 0, whatever is stored

// The index follows the prefix with no separator: "k" and 12 give "k12". These are the names in
// the player's store, so another format would no longer find saved progress.
std::string indexedKey(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

}  // namespace

// Assigns into the existing object instead of replacing it, so the static references that App and
// AdsManager hold to its fields stay valid and see the fresh values.
void App::resetStatics() {
    AppStatics::current = AppStatics{};
}

// Keeps the address, not a copy, so the Services object must outlive the accessors' use of it.
// Clearing store_problem_told lets a problem with the newly bound store be told once again.
void App::bindServices(const engine::Services& services) {
    bound_services = &services;
    saver.bind(services.prefs);
    saver.listen(onSaverEvent);
    store_problem_told = false;
}

const engine::Services& App::services() {
    assert(bound_services && "App's static accessors need App::bindServices or a woken App");
    return *bound_services;
}

void App::awake() {
    SingletonBehaviour<App>::awake();
    if (Instance() != this) return;  // a duplicate, on its way out
    bindServices(scene().services());
    scene().services().app->setTargetFrameRate(kTargetFrameRate);
    scene().services().app->setSleepTimeout(engine::Application::kNeverSleep);
}

void App::start() {
    if (Instance() != this) return;
    CsvManager* csv = CsvManager::Instance();
    csv->init();
    if (csv->hasDataError()) hideScreens();  // the run ends with the error; no screen opens
}

void App::update() {
    if (Instance() != this) return;
    // Unscaled time keeps the retry delay running while game time is slowed or stopped.
    saver.advance(scene().time().unscaledDeltaTime());
}

void App::onDestroy() {
    // Unbinds only its own scene's services: a duplicate App, or one whose binding was since
    // replaced through bindServices, leaves the current binding alone.
    if (Instance() == this && bound_services == &scene().services()) bound_services = nullptr;
    SingletonBehaviour<App>::onDestroy();
}

void App::onApplicationPause(bool paused) {
    if (Instance() != this) return;
    if (paused)
        enterBackground();
    else
        enterForeground();
}

void App::enterBackground() {
    flow().pauseBattle();
    music_in_background = nullptr;
    for (engine::Ref<engine::AudioSource>* music : {&as_main, &as_battle}) {
        if (!*music || !(*music)->isPlaying()) continue;
        // One source is remembered at most. If both were playing, both stop, and as_battle,
        // visited last, is the one that resumes.
        music_in_background = *music;
        (*music)->stop();
    }
    // The system may end the app while it is away, without letting it close its store.
    saveWrites();
    services().prefs->settle();
}

void App::enterForeground() {
    // The sound setting is read again on return, so music stays silent unless the stored value is
    // 1. The reference is dropped either way, and a second return without a pause between plays
    // nothing.
    if (music_in_background && is_sound() == 1) music_in_background->play();
    music_in_background = nullptr;
}

// The holders are loaded before checkLoadout, which compares slot positions with the owned items.
// The cover is shown before any store notice is told, and a player who has not agreed leaves
// early, before initGameSDK.
void App::init() {
    {
        SaveBatch batch;  // a first launch stores its three fresh holders together, and the mended slots
        LoadDanyaoData();
        LoadEquipData();
        LoadWuXueData();
        checkLoadout();
    }
    applyVolumes();
    hideScreens();
    ui_cover->show();
    const engine::PreferenceStore& prefs = *services().prefs;
    const std::string opened = SaveNotice::opened(prefs.state(), prefs.keptAside());
    if (!opened.empty()) tellStoreProblem(opened);
    if (has_agree() == 0) {
        ui_logo->gameObject().setActive(true);  // lies above the cover; the ad SDK waits for consent
        return;
    }
    initGameSDK();
}

// Unknown items are only noted, never erased: slots name items by list position, so erasing one
// would shift the items behind it into the wrong slots.
void App::checkLoadout() {
    const auto& items = equipManager->equip_list;
    auto& slots = wuXueManager->wuxue_list;
    std::vector<std::string> ignored;
    for (size_t p = 0; p < items.size(); ++p)
        if (!isEquipKnown(*items[p]))
            ignored.push_back("item " + std::to_string(p) + " (kind " +
                              std::to_string(items[p]->equip_index) + " level " +
                              std::to_string(items[p]->equip_level) + ") is not in the equip table");
    const bool emptied = emptyUnownedSlots(ignored);
    if (slots.size() > WuXueManager::kSlots)
        ignored.push_back(std::to_string(slots.size() - WuXueManager::kSlots) + " slots past the four");
    // Missing slots are filled from the end: with two stored, freshSlot(2) and freshSlot(3) are
    // added, since the argument is the list's size before each push.
    if (slots.size() < WuXueManager::kSlots) {
        ignored.push_back("only " + std::to_string(slots.size()) + " slots stored, fresh ones added");
        while (slots.size() < WuXueManager::kSlots)
            slots.push_back(
                std::make_shared<WuXueData>(WuXueManager::freshSlot(static_cast<int>(slots.size()))));
    }
    // Adding fresh slots does not save by itself. They go out with the next save of this holder,
    // and until then each start adds them again.
    if (emptied) saveWuXueData();
    if (ignored.empty()) return;
    std::string line = "loadout ignored:";
    for (size_t i = 0; i < ignored.size(); ++i)
        line += (i == 0 ? " " : "; ") + ignored[i];
    services().app->warn(line);
}

// Positions count from 0, so with 3 items owned, position 2 stays while position 3 is emptied to
// -1 and noted. Returns whether a slot changed, so the caller knows to save.
bool App::emptyUnownedSlots(std::vector<std::string>& notes) {
    const size_t owned = equipManager->equip_list.size();
    const auto& slots = wuXueManager->wuxue_list;
    bool emptied = false;
    for (size_t s = 0; s < slots.size() && s < WuXueManager::kSlots; ++s) {
        const int position = slots[s]->wx_index;
        // The sign is tested before the cast: -1 as size_t would be a huge number and make an
        // empty slot look like an unowned item.
        if (position < 0 || static_cast<size_t>(position) < owned) continue;
        notes.push_back("slot " + std::to_string(s) + " named item " + std::to_string(position) + " of " +
                        std::to_string(owned) + ", emptied");
        slots[s]->wx_index = -1;
        emptied = true;
    }
    return emptied;
}

void App::hideScreens() {
    flow().hideScreens();
}

void App::initGameSDK() {
    engine::HostBridge* host = services().host;
    if (!host) return;  // no host activity: no ads
    try {
        host->call(AdsManager::Host::kInitSdk, {});
    } catch (const std::exception&) {
        // The game goes on without ads.
    }
}

void App::applyVolumes() {
    // The cast comes before the division so that steps between zero and the maximum give a
    // fraction, not an integer quotient. Half of kVolumeSteps gives 0.5.
    const auto share = [](int steps) { return static_cast<float>(steps) / SavedKey::kVolumeSteps; };
    for (engine::Ref<engine::AudioSource>* source : {&as_main, &as_battle})
        if (*source) (*source)->setGain(share(music_volume()));
    for (engine::Ref<engine::AudioSource>* source : {&as_get_money, &as_dead})
        if (*source) (*source)->setGain(share(effects_volume()));
}

void App::setSoundOn(bool on) {
    set_is_sound(on ? 1 : 0);
    if (on)
        as_main->play();
    else
        as_main->stop();
}

void App::startGame() {
    flow().startGame();
}

void App::resultGame(Result_type index) {
    // Stored first because showResult takes no argument: the outcome has to be in game_result by
    // the time the flow opens the result.
    game_result = index;
    flow().showResult();
}

void App::backToStageSelect() {
    flow().backToStageSelect();
}

void App::ChangeEffect(std::function<void()> action) {
    ui_change->Show(std::move(action));
}

// The assert is gone in builds with NDEBUG, where a missing flow would be dereferenced. Code that
// may run before the scene sets screen_flow must test it itself, as tellStoreProblem does.
ScreenFlow& App::flow() const {
    assert(screen_flow && "App opens screens through the flow the scene gives it");
    return *screen_flow;
}

// A price equal to the balance is paid: 100 coins cover 100 and leave 0. When the balance is
// short, nothing is written and the caller must not hand out the goods.
bool App::checkMoney(int num) {
    if (total_money() < num) return false;
    AddMoney(-num);
    return true;
}

void App::AddMoney(int num, const std::function<void()>& action) {
    // The sum is taken in 64 bits and clamped before it becomes an int: 2147483600 + 100 would
    // overflow an int, and is stored as 2147483647.
    set_total_money(SavedValueRange::clamp(SavedKey::total_money, int64_t{total_money()} + num));
    // Runs after the new balance is in the store, so a callback that reads total_money() sees it.
    if (action) action();
}

// The first call after bindServices wins; later ones return before the log line as well. The text
// is logged before App is looked up, so it leaves a trace even with no screen to show it.
void App::tellStoreProblem(const std::string& text) {
    if (store_problem_told) return;
    store_problem_told = true;
    services().app->warn("prefs: told the player: " + text);
    App* app = Instance();
    if (app && app->screen_flow) app->screen_flow->tell(text);
}

// Saved progress.

int App::read(const SavedInt& entry) {
    // The asserts in the four read and write overloads catch an indexed entry used without its
    // index, or the reverse, which would address a different key.
    assert(!entry.indexed);
    return readInt(entry, entry.key);
}

int App::read(const SavedInt& entry, int index) {
    assert(entry.indexed);
    return readInt(entry, indexedKey(entry.key, index));
}

void App::write(const SavedInt& entry, int value) {
    assert(!entry.indexed);
    writeInt(entry.key, value);
}

void App::write(const SavedInt& entry, int index, int value) {
    assert(entry.indexed);
    writeInt(indexedKey(entry.key, index), value);
}

// An absent key gives the fallback without writing it. A value of another kind is copied aside and
// deleted, so the next read finds the key absent and does not log it again. An int out of range is
// clamped in the result only; the store keeps the old number until the next write.
int App::readInt(const SavedInt& entry, std::string_view key) {
    engine::PreferenceStore& prefs = *services().prefs;
    const engine::PreferenceStore::ValueKind kind = prefs.kindOf(key);
    if (kind == engine::PreferenceStore::ValueKind::None) return entry.fallback;
    if (kind != engine::PreferenceStore::ValueKind::Int) {
        // Holds the copy and the deletion together, so no save can contain the deletion without
        // the copy.
        SaveBatch batch;
        keepUnreadable(key, prefs.textOf(key));
        prefs.deleteKey(key);
        saveWrites();
        return entry.fallback;
    }
    return SavedValueRange::clamp(entry, prefs.getInt(key, entry.fallback));
}

// Stores the value as given, with no range check, because readInt clamps on the way out. Setting
// total_money to -5 directly is therefore read back as 0.
void App::writeInt(std::string_view key, int value) {
    services().prefs->setInt(key, value);
    saveWrites();
}

void App::saveWrites() {
    saver.changed();
}

void App::onSaverEvent(engine::PreferenceSaver::Event event, const std::string& error) {
    using Event = engine::PreferenceSaver::Event;
    if (event == Event::Failed) services().app->warn("prefs: save failed, will retry: " + error);
    if (event == Event::Recovered) services().app->log("prefs: saved again");
    // Only this event reaches the player. A single failure is just logged, since the saver will
    // retry it from update.
    if (event == Event::Lasting) {
        services().app->warn("prefs: save still failing: " + error);
        tellStoreProblem(SaveNotice::saveFailed());
    }
}

// Changes the store without calling saveWrites, so the caller must follow with a save, as readInt
// and loadHolder do inside a batch. A later unreadable value of the same key replaces the earlier
// copy.
void App::keepUnreadable(std::string_view key, const std::string& text) {
    const std::string keptKey = std::string(key) + "_unreadable";
    services().app->warn(std::string(key) + " unreadable, kept as " + keptKey);
    services().prefs->setString(keptKey, text);
}

int App::has_agree() {
    return read(SavedKey::has_agree);
}
void App::set_has_agree(int value) {
    write(SavedKey::has_agree, value);
}
int App::total_money() {
    return read(SavedKey::total_money);
}
void App::set_total_money(int value) {
    write(SavedKey::total_money, value);
}
int App::is_sound() {
    return read(SavedKey::is_sound);
}
void App::set_is_sound(int value) {
    write(SavedKey::is_sound, value);
}
int App::first_game() {
    return read(SavedKey::first_game);
}
void App::set_first_game(int value) {
    write(SavedKey::first_game, value);
}
int App::day_time() {
    return read(SavedKey::day_time);
}
void App::set_day_time(int value) {
    write(SavedKey::day_time, value);
}
int App::has_sign_normal() {
    return read(SavedKey::has_sign_normal);
}
void App::set_has_sign_normal(int value) {
    write(SavedKey::has_sign_normal, value);
}
int App::has_sign_video() {
    return read(SavedKey::has_sign_video);
}
void App::set_has_sign_video(int value) {
    write(SavedKey::has_sign_video, value);
}
int App::sign_normal_count() {
    return read(SavedKey::sign_normal_count);
}
void App::set_sign_normal_count(int value) {
    write(SavedKey::sign_normal_count, value);
}
int App::sign_video_count() {
    return read(SavedKey::sign_video_count);
}
void App::set_sign_video_count(int value) {
    write(SavedKey::sign_video_count, value);
}
int App::role_level() {
    return read(SavedKey::role_level);
}
void App::set_role_level(int value) {
    write(SavedKey::role_level, value);
}
int App::role_exp() {
    return read(SavedKey::role_exp);
}
void App::set_role_exp(int value) {
    write(SavedKey::role_exp, value);
}
int App::equip_chou_num0() {
    return read(SavedKey::equip_chou_num0);
}
void App::set_equip_chou_num0(int value) {
    write(SavedKey::equip_chou_num0, value);
}
int App::equip_chou_num1() {
    return read(SavedKey::equip_chou_num1);
}
void App::set_equip_chou_num1(int value) {
    write(SavedKey::equip_chou_num1, value);
}
int App::skill_atk9_level() {
    return read(SavedKey::skill_atk9_level);
}
void App::set_skill_atk9_level(int value) {
    write(SavedKey::skill_atk9_level, value);
}

// Kept as text because the value is 64 bits wide and the int accessors would cut it. Text without
// leading digits, or a number too large for stoll, throws and gives 0.
int64_t App::time_bi_guan_up() {
    const std::string text = services().prefs->getString(SavedKey::time_bi_guan_up, "0");
    try {
        return std::stoll(text);
    } catch (const std::exception&) {
        return 0;  // only SetNextUpTime writes it; a text from elsewhere means no bonus
    }
}

void App::set_time_bi_guan_up(int64_t value) {
    services().prefs->setString(SavedKey::time_bi_guan_up, std::to_string(value));
    saveWrites();
}

int App::getBaseRoleValue(int index) {
    return read(SavedKey::value_game, index);
}
void App::setBaseRoleValue(int index, int value) {
    write(SavedKey::value_game, index, value);
}
// The first entry is answered from a constant, so a damaged or missing value cannot lock the
// player out. Whatever setBigGkOpen stores for index 0 has no effect here.
int App::getBigGkOpen(int index) {
    return index == 0 ? kCampaignOpen : read(SavedKey::big_gk_open, index);
}
void App::setBigGkOpen(int index, int open) {
    write(SavedKey::big_gk_open, index, open);
}
// Index 0 skips the store here too, and setSmallGkOpen(0, ...) does not change the answer.
int App::getSmallGkOpen(int index) {
    return index == 0 ? kFirstStageOpen : read(SavedKey::small_gk_open, index);
}
void App::setSmallGkOpen(int index, int open) {
    write(SavedKey::small_gk_open, index, open);
}
int App::getSmallGkStar(int index) {
    return read(SavedKey::small_gk_star, index);
}
void App::setSmallGkStar(int index, int t_star) {
    write(SavedKey::small_gk_star, index, t_star);
}
int App::music_volume() {
    return read(SavedKey::music_volume);
}
void App::set_music_volume(int value) {
    write(SavedKey::music_volume, value);
}
int App::effects_volume() {
    return read(SavedKey::effects_volume);
}
void App::set_effects_volume(int value) {
    write(SavedKey::effects_volume, value);
}
int App::getWujinBestTime(int index) {
    return read(SavedKey::wujin_best_time, index);
}
void App::setWujinBestTime(int index, int seconds) {
    write(SavedKey::wujin_best_time, index, seconds);
}
int App::getVideoCount(int index) {
    return read(SavedKey::getVideoCount, index);
}
void App::setVideoCount(int index, int ccount) {
    write(SavedKey::getVideoCount, index, ccount);
}

// Days and time.

void App::resetDay() {
    const engine::LocalDateTime now = services().clock->now();
    // Past the last stamp's year every day is its last day, and no later date resets again.
    const int stamp =
        SavedValueRange::clamp(SavedKey::day_time, SavedKey::dayStamp(now.year, now.month, now.day));
    // Tests for a difference, not for a later day, so a clock set back resets as well. The stamp
    // must be clamped before this test because day_time() returns a clamped value; a raw one
    // beyond the range would differ on each call and clear the flags again.
    if (stamp == day_time()) return;
    SaveBatch batch;  // the new stamp and the cleared flags go out together
    set_day_time(stamp);
    services().app->log("====== resetDay =====");
    set_has_sign_normal(0);
    set_has_sign_video(0);
}

// Reads the local fields as if they were UTC, then takes off the zone's offset at the epoch. At
// UTC+8, 08:00:00 on 1 January 1970 gives 28800 - 28800 = 0. The result follows the local clock,
// so compare it only with values made by this method.
int64_t App::ConvertDateTimeToLong(const engine::LocalDateTime& t) {
    return t.secondsAsUtc() - services().clock->utcOffsetAt(0);
}

int64_t App::current_time() {
    return ConvertDateTimeToLong(services().clock->now());
}

void App::SetNextUpTime() {
    // The end time is on the scale of current_time(), and must be compared with that, not with
    // another clock.
    set_time_bi_guan_up(current_time() + BI_GUAN_UP_CD);
}

// Drops the fraction and does not wrap at an hour: 125.9 gives "02:05" and 6000 gives "100:00".
std::string App::TimeToMS(float time) {
    const int t = static_cast<int>(time);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", t / 60, t % 60);
    return text;
}

// Attributes.

int App::getRoleValue_level(int index, int t_level) {
    // The level is the row and the attribute picks the column, counted from the first attribute
    // column; attribute 0 is that column itself.
    CsvManager* csv = CsvManager::Instance();
    return csv->cellInt(csv->level_data, index + LevelTable::kFirstAttributeColumn, t_level);
}

int App::getRoleValue(int index) {
    return getRoleValue_level(index, role_level()) + getBaseRoleValue(index);
}

// Does not check the item: callers must know that its kind and level name a table row.
// getWuXueValue gets this from getWuXueEquip, which returns nothing for an unknown item.
int App::getEquipValue(const EquipData& t_data, int index) {
    CsvManager* csv = CsvManager::Instance();
    return csv->cellInt(csv->equip_data, index + EquipTable::kFirstAttributeColumn, t_data.tableRow());
}

// Rows run kind by kind with kLevels rows each, so kind 2 level 1 is row 2 * kLevels + 1. A level
// of kLevels must be refused although its row may exist: for kind 0 it would name kind 1 level 0.
bool App::isEquipKnown(const EquipData& t_data) {
    if (t_data.equip_index < 0 || t_data.equip_level < 0 || t_data.equip_level >= EquipData::kLevels)
        return false;
    const CsvTable::Columns& table = CsvManager::Instance()->equip_data;
    // In 64 bits: an edited kind may be large enough to overflow the row.
    const int64_t row = int64_t{t_data.equip_index} * EquipData::kLevels + t_data.equip_level;
    // The table is a list of columns, so the row count is the length of the first one; the empty
    // test must come first because front() needs an element.
    return !table.empty() && row < static_cast<int64_t>(table.front().size());
}

std::shared_ptr<EquipData> App::getWuXueEquip(const WuXueData& t_data) {
    const auto& items = Instance()->equipManager->equip_list;
    // Items are never removed, so only an edited save can point past the list or the table.
    if (t_data.wx_index < 0 || static_cast<size_t>(t_data.wx_index) >= items.size()) return nullptr;
    const std::shared_ptr<EquipData>& item = items[static_cast<size_t>(t_data.wx_index)];
    return isEquipKnown(*item) ? item : nullptr;
}

// An empty slot, a position past the list and an unknown item all count as 0, so sums need no
// special case.
int App::getWuXueValue(const WuXueData& t_data, int index) {
    const std::shared_ptr<EquipData> item = getWuXueEquip(t_data);
    return item ? getEquipValue(*item, index) : 0;
}

int App::getWuXueAllValue(int index) {
    const auto& slots = Instance()->wuXueManager->wuxue_list;
    int sum = 0;
    for (size_t s = 0; s < slots.size() && s < WuXueManager::kSlots; ++s)
        sum += getWuXueValue(*slots[s], index);
    return sum;
}

int App::getTotalValue(int index) {
    return getRoleValue(index) + getWuXueAllValue(index);
}

std::vector<int> App::getJueXingList() {
    CsvManager* csv = CsvManager::Instance();
    const int rows = static_cast<int>(csv->column(csv->level_data, LevelTable::kJueXingColumn).size());
    const int level = role_level();
    std::vector<int> list;
    // The bound includes the current level: at level 2, rows 0, 1 and 2 are joined in that order.
    // The row count stops the loop when the level runs past the table.
    for (int r = 0; r < rows && r <= level; ++r) {
        const std::vector<int> row = getNextJueXing(r);
        list.insert(list.end(), row.begin(), row.end());
    }
    return list;
}

std::vector<int> App::getNextJueXing(int index) {
    CsvManager* csv = CsvManager::Instance();
    return csv->cellInts(csv->level_data, LevelTable::kJueXingColumn, index);
}

// Inventory holders.

template <class Holder>
void App::loadHolder(std::string_view key, std::shared_ptr<Holder>& holder) {
    const engine::PreferenceStore& prefs = *services().prefs;
    // A holder is only ever written as a text: one stored as a number or anything else is unreadable.
    const bool isText = prefs.kindOf(key) == engine::PreferenceStore::ValueKind::String;
    const std::string text = prefs.textOf(key);
    // A fresh, initialised holder is put in place before the text is judged, so the pointer is
    // usable on each path out of here and is replaced only by a successful parse.
    auto fresh = std::make_shared<Holder>();
    fresh->init();
    holder = fresh;
    // A first launch comes this way. The fresh holder is stored at once, so the next start finds a
    // text to parse.
    if (text.empty()) {
        services().app->log(std::string(key) + " 1 = " + text);
        saveHolder(key, *holder);
        return;
    }
    // Text of the wrong kind is not parsed even if it would pass as JSON; it yields null like a
    // failed parse and falls through to be kept aside.
    if (auto parsed = isText ? Holder::fromJson(text) : nullptr) {
        services().app->log(std::string(key) + " 2 = " + text);
        holder = std::move(parsed);
        return;
    }
    // Keep what the player had where a fix can find it, and go on with a fresh holder.
    SaveBatch batch;
    // The old text is copied before saveHolder overwrites its key, and the batch puts both writes
    // into one save.
    keepUnreadable(key, text);
    saveHolder(key, *holder);
}

// Writes the whole holder as one text, so a change to a single element must be made in memory
// first and then saved through here.
template <class Holder>
void App::saveHolder(std::string_view key, const Holder& holder) {
    services().prefs->setString(key, holder.toJson());
    saveWrites();
}

void App::LoadDanyaoData() {
    loadHolder(SavedKey::danyao, danyaoManager);
}
void App::LoadEquipData() {
    loadHolder(SavedKey::equip, equipManager);
}
void App::LoadWuXueData() {
    loadHolder(SavedKey::wuxue, wuXueManager);
}
void App::saveDanyaoData() {
    saveHolder(SavedKey::danyao, *danyaoManager);
}
void App::saveEquipData() {
    saveHolder(SavedKey::equip, *equipManager);
}
void App::saveWuXueData() {
    saveHolder(SavedKey::wuxue, *wuXueManager);
}

// The elixir is appended and the full list saved in one step; inside an open SaveBatch the save
// waits for the batch to end.
void App::addDanyao(int index) {
    danyaoManager->danyao_list.push_back(std::make_shared<DanyaoData>(DanyaoData{index}));
    saveDanyaoData();
}
