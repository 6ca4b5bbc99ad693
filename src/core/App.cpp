#include "core/App.h"

#include <cassert>
#include <chrono>
#include <cstdio>
#include <exception>

#include "battle/UI_End.h"
#include "battle/UI_Game.h"
#include "battle/UI_Pause.h"
#include "battle/UI_Relive.h"
#include "core/AdsManager.h"
#include "core/CsvManager.h"
#include "core/Logo.h"
#include "core/SaveNotice.h"
#include "core/SavedValueRange.h"
#include "core/UI_Change.h"
#include "core/UI_Cover.h"
#include "core/UI_Video.h"
#include "engine/Application.h"
#include "engine/HostBridge.h"
#include "engine/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "screens/UI_Equip.h"
#include "screens/UI_Get.h"
#include "screens/UI_Main.h"
#include "screens/UI_TS.h"
#include "screens/UI_Teach.h"

namespace {

constexpr int kTargetFrameRate = 60;
constexpr int kLevelFirstAttributeColumn = 1;
constexpr int kEquipFirstAttributeColumn = 2;
constexpr int kJueXingColumn = 7;
constexpr int kDaysPerStampMonth = 30;
constexpr int64_t kSecondsPerDay = 86400;

std::string indexedKey(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

template <class... Screens>
void hideAll(const Screens&... screens) {
    (screens->gameObject().setActive(false), ...);
}

}  // namespace

void App::resetStatics() {
    is_no_ads = false;
    base_atk_speed = 1.0f;
    base_money_add = 1.0f;
    base_atk_add = 0;
    base_move_add = 1.0f;
    base_exp_add = 1.0f;
    base_wide_add = 1.0f;
    base_drop_add = 1.0f;
    base_hp_add = 0;
    base_def_add = 0;
    game_del_hp = 0;
    game_get_money = 0;
    game_result = Result_type::Count;
    game_fight_index = 0;
    is_boss_battle = false;
    AdsManager::video_index = 0;
}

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
    saver.advance(scene().time().unscaledDeltaTime());
}

void App::onDestroy() {
    if (Instance() == this && bound_services == &scene().services()) bound_services = nullptr;
    SingletonBehaviour<App>::onDestroy();
}

void App::init() {
    {
        SaveBatch batch;  // a first launch stores its three fresh holders together
        LoadDanyaoData();
        LoadEquipData();
        LoadWuXueData();
    }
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

void App::hideScreens() {
    hideAll(ui_main, ui_cover, ui_game, ui_change, ui_end, ui_relive, ui_ts, ui_pause, ui_teach, ui_equip,
            ui_video, ui_get, ui_logo);
}

void App::initGameSDK() {
    engine::HostBridge* host = services().host;
    if (!host) return;  // no host activity: no ads
    try {
        host->call("initGameSDK", {});
    } catch (const std::exception&) {
        // The game goes on without ads.
    }
}

void App::startGame() {
    ui_main->gameObject().setActive(false);
    ui_game->show();
}

void App::resultGame(Result_type index) {
    game_result = index;
    ui_end->show();
}

void App::ChangeEffect(std::function<void()> action) {
    ui_change->Show(std::move(action));
}

bool App::checkMoney(int num) {
    if (total_money() < num) return false;
    AddMoney(-num);
    return true;
}

void App::AddMoney(int num, const std::function<void()>& action) {
    set_total_money(SavedValueRange::clamp(SavedKey::total_money, int64_t{total_money()} + num));
    if (action) action();
}

void App::tellStoreProblem(const std::string& text) {
    if (store_problem_told) return;
    store_problem_told = true;
    services().app->log("prefs: told the player: " + text);
    App* app = Instance();
    if (app && app->ui_ts) app->ui_ts->show(text);
}

// Saved progress.

int App::readInt(std::string_view key, int fallback) {
    engine::PreferenceStore& prefs = *services().prefs;
    const engine::PreferenceStore::ValueKind kind = prefs.kindOf(key);
    if (kind == engine::PreferenceStore::ValueKind::None) return fallback;
    if (kind != engine::PreferenceStore::ValueKind::Int) {
        SaveBatch batch;
        keepUnreadable(key, prefs.textOf(key));
        prefs.deleteKey(key);
        saveWrites();
        return fallback;
    }
    return SavedValueRange::clamp(key, prefs.getInt(key, fallback));
}

void App::writeInt(std::string_view key, int value) {
    services().prefs->setInt(key, value);
    saveWrites();
}

void App::saveWrites() {
    saver.changed();
}

void App::onSaverEvent(engine::PreferenceSaver::Event event, const std::string& error) {
    using Event = engine::PreferenceSaver::Event;
    if (event == Event::Failed) services().app->log("prefs: save failed, will retry: " + error);
    if (event == Event::Recovered) services().app->log("prefs: saved again");
    if (event == Event::Lasting) {
        services().app->log("prefs: save still failing: " + error);
        tellStoreProblem(SaveNotice::saveFailed());
    }
}

void App::keepUnreadable(std::string_view key, const std::string& text) {
    const std::string keptKey = std::string(key) + "_unreadable";
    services().app->log(std::string(key) + " unreadable, kept as " + keptKey);
    services().prefs->setString(keptKey, text);
}

int App::has_agree() {
    return readInt(SavedKey::has_agree, 0);
}
void App::set_has_agree(int value) {
    writeInt(SavedKey::has_agree, value);
}
int App::total_money() {
    return readInt(SavedKey::total_money, 200);
}
void App::set_total_money(int value) {
    writeInt(SavedKey::total_money, value);
}
int App::is_sound() {
    return readInt(SavedKey::is_sound, 1);
}
void App::set_is_sound(int value) {
    writeInt(SavedKey::is_sound, value);
}
int App::first_game() {
    return readInt(SavedKey::first_game, 0);
}
void App::set_first_game(int value) {
    writeInt(SavedKey::first_game, value);
}
int App::day_time() {
    return readInt(SavedKey::day_time, 0);
}
void App::set_day_time(int value) {
    writeInt(SavedKey::day_time, value);
}
int App::has_sign_normal() {
    return readInt(SavedKey::has_sign_normal, 0);
}
void App::set_has_sign_normal(int value) {
    writeInt(SavedKey::has_sign_normal, value);
}
int App::has_sign_video() {
    return readInt(SavedKey::has_sign_video, 0);
}
void App::set_has_sign_video(int value) {
    writeInt(SavedKey::has_sign_video, value);
}
int App::sign_normal_count() {
    return readInt(SavedKey::sign_normal_count, 0);
}
void App::set_sign_normal_count(int value) {
    writeInt(SavedKey::sign_normal_count, value);
}
int App::sign_video_count() {
    return readInt(SavedKey::sign_video_count, 0);
}
void App::set_sign_video_count(int value) {
    writeInt(SavedKey::sign_video_count, value);
}
int App::role_level() {
    return readInt(SavedKey::role_level, 0);
}
void App::set_role_level(int value) {
    writeInt(SavedKey::role_level, value);
}
int App::role_exp() {
    return readInt(SavedKey::role_exp, 0);
}
void App::set_role_exp(int value) {
    writeInt(SavedKey::role_exp, value);
}
int App::equip_chou_num0() {
    return readInt(SavedKey::equip_chou_num0, 0);
}
void App::set_equip_chou_num0(int value) {
    writeInt(SavedKey::equip_chou_num0, value);
}
int App::equip_chou_num1() {
    return readInt(SavedKey::equip_chou_num1, 0);
}
void App::set_equip_chou_num1(int value) {
    writeInt(SavedKey::equip_chou_num1, value);
}
int App::skill_atk9_level() {
    return readInt(SavedKey::skill_atk9_level, 0);
}
void App::set_skill_atk9_level(int value) {
    writeInt(SavedKey::skill_atk9_level, value);
}

int64_t App::time_bi_guan_up() {
    const std::string text = services().prefs->getString("time_bi_guan_up", "0");
    try {
        return std::stoll(text);
    } catch (const std::exception&) {
        return 0;  // only SetNextUpTime writes it; a text from elsewhere means no bonus
    }
}

void App::set_time_bi_guan_up(int64_t value) {
    services().prefs->setString("time_bi_guan_up", std::to_string(value));
    saveWrites();
}

int App::getBaseRoleValue(int index) {
    return readInt(indexedKey(SavedKey::value_game, index), 0);
}
void App::setBaseRoleValue(int index, int value) {
    writeInt(indexedKey(SavedKey::value_game, index), value);
}

int App::getBigGkOpen(int index) {
    if (index == 0) return 1;  // the campaign is always open
    return readInt(indexedKey(SavedKey::big_gk_open, index), 0);
}
void App::setBigGkOpen(int index, int open) {
    writeInt(indexedKey(SavedKey::big_gk_open, index), open);
}

int App::getSmallGkOpen(int index) {
    if (index == 0) return 2;  // the first stage is always open
    return readInt(indexedKey(SavedKey::small_gk_open, index), 0);
}
void App::setSmallGkOpen(int index, int open) {
    writeInt(indexedKey(SavedKey::small_gk_open, index), open);
}

int App::getSmallGkStar(int index) {
    return readInt(indexedKey(SavedKey::small_gk_star, index), 0);
}
void App::setSmallGkStar(int index, int t_star) {
    writeInt(indexedKey(SavedKey::small_gk_star, index), t_star);
}
int App::getVideoCount(int index) {
    return readInt(indexedKey(SavedKey::getVideoCount, index), 0);
}
void App::setVideoCount(int index, int ccount) {
    writeInt(indexedKey(SavedKey::getVideoCount, index), ccount);
}

// Days and time.

void App::resetDay() {
    const engine::LocalDateTime now = services().clock->now();
    const int stamp = now.month * kDaysPerStampMonth + now.day;
    if (stamp == day_time()) return;
    SaveBatch batch;  // the new stamp and the cleared flags go out together
    set_day_time(stamp);
    services().app->log("====== resetDay =====");
    set_has_sign_normal(0);
    set_has_sign_video(0);
}

int64_t App::ConvertDateTimeToLong(const engine::LocalDateTime& t) {
    using namespace std::chrono;
    const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)},
                              day{static_cast<unsigned>(t.day)}};
    const int64_t days = sys_days{date}.time_since_epoch().count();
    const int64_t localSeconds =
        days * kSecondsPerDay + int64_t{t.hour} * 3600 + int64_t{t.minute} * 60 + t.second;
    const int64_t epochLocalSeconds = services().clock->utcOffsetAt(0);
    return localSeconds - epochLocalSeconds;
}

int64_t App::current_time() {
    return ConvertDateTimeToLong(services().clock->now());
}

void App::SetNextUpTime() {
    set_time_bi_guan_up(current_time() + BI_GUAN_UP_CD);
}

std::string App::TimeToMS(float time) {
    const int t = static_cast<int>(time);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", t / 60, t % 60);
    return text;
}

// Attributes.

int App::getRoleValue_level(int index, int t_level) {
    CsvManager* csv = CsvManager::Instance();
    return csv->cellInt(csv->level_data, index + kLevelFirstAttributeColumn, t_level);
}

int App::getRoleValue(int index) {
    return getRoleValue_level(index, role_level()) + getBaseRoleValue(index);
}

int App::getEquipValue(const EquipData& t_data, int index) {
    CsvManager* csv = CsvManager::Instance();
    return csv->cellInt(csv->equip_data, index + kEquipFirstAttributeColumn, t_data.tableRow());
}

int App::getWuXueValue(const WuXueData& t_data, int index) {
    if (t_data.wx_index < 0) return 0;
    const auto& items = Instance()->equipManager->equip_list;
    // Items are never removed, so only an edited save can point past the list or the table.
    if (static_cast<size_t>(t_data.wx_index) >= items.size()) return 0;
    const EquipData& item = *items[t_data.wx_index];
    const CsvTable::Columns& table = CsvManager::Instance()->equip_data;
    const int row = item.tableRow();
    if (table.empty() || row < 0 || static_cast<size_t>(row) >= table.front().size()) return 0;
    return getEquipValue(item, index);
}

int App::getWuXueAllValue(int index) {
    int sum = 0;
    for (const auto& slot : Instance()->wuXueManager->wuxue_list)
        sum += getWuXueValue(*slot, index);
    return sum;
}

int App::getTotalValue(int index) {
    return getRoleValue(index) + getWuXueAllValue(index);
}

std::vector<int> App::getJueXingList() {
    CsvManager* csv = CsvManager::Instance();
    const int rows = static_cast<int>(csv->column(csv->level_data, kJueXingColumn).size());
    const int level = role_level();
    std::vector<int> list;
    for (int r = 0; r < rows && r <= level; ++r) {
        const std::vector<int> row = getNextJueXing(r);
        list.insert(list.end(), row.begin(), row.end());
    }
    return list;
}

std::vector<int> App::getNextJueXing(int index) {
    CsvManager* csv = CsvManager::Instance();
    return csv->cellInts(csv->level_data, kJueXingColumn, index);
}

// Inventory holders.

template <class Holder>
void App::loadHolder(std::string_view key, std::shared_ptr<Holder>& holder) {
    const std::string text = services().prefs->getString(key, "");
    auto fresh = std::make_shared<Holder>();
    fresh->init();
    holder = fresh;
    if (text.empty()) {
        services().app->log(std::string(key) + " 1 = " + text);
        saveHolder(key, *holder);
        return;
    }
    if (auto parsed = Holder::fromJson(text)) {
        services().app->log(std::string(key) + " 2 = " + text);
        holder = std::move(parsed);
        return;
    }
    // Keep what the player had where a fix can find it, and go on with a fresh holder.
    SaveBatch batch;
    keepUnreadable(key, text);
    saveHolder(key, *holder);
}

template <class Holder>
void App::saveHolder(std::string_view key, const Holder& holder) {
    services().prefs->setString(key, holder.toJson());
    saveWrites();
}

void App::LoadDanyaoData() {
    loadHolder("DanyaoManager", danyaoManager);
}
void App::LoadEquipData() {
    loadHolder("EquipManager", equipManager);
}
void App::LoadWuXueData() {
    loadHolder("WuXueManager", wuXueManager);
}
void App::saveDanyaoData() {
    saveHolder("DanyaoManager", *danyaoManager);
}
void App::saveEquipData() {
    saveHolder("EquipManager", *equipManager);
}
void App::saveWuXueData() {
    saveHolder("WuXueManager", *wuXueManager);
}

void App::addDanyao(int index) {
    danyaoManager->danyao_list.push_back(std::make_shared<DanyaoData>(DanyaoData{index}));
    saveDanyaoData();
}
