#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/AppStatics.h"
#include "core/DanyaoManager.h"
#include "core/EquipManager.h"
#include "core/SingletonBehaviour.h"
#include "core/WuXueManager.h"
#include "engine/Clock.h"
#include "engine/RandomGenerator.h"
#include "engine/Services.h"
#include "engine/prefs/PreferenceSaver.h"

namespace engine {
class AudioSource;
class FollowCamera;
}  // namespace engine

class Logo;
struct SavedInt;
class ScreenFlow;
class UI_Change;
class UI_Cover;
class UI_End;
class UI_Equip;
class UI_Game;
class UI_Get;
class UI_Main;
class UI_Pause;
class UI_Relive;
class UI_Set;
class UI_Teach;
class UI_TS;
class UI_Video;

// Holds the game together: the top-level screens, the audio sources, the battle camera and the three
// inventory holders; runs start-up, starts a battle and hands its result on, keeps the coin balance and
// the fade between screens. Everything saved is read and written through its static accessors, each
// write saved at once (unless a SaveBatch is open); they use the services bound when App wakes (or by
// bindServices in tests). Every stored int is brought into its valid range on read (SavedValueRange); a
// value of the wrong kind is logged and kept under KEY_unreadable. A save that keeps failing, and a
// store opened read-only or replaced because it was damaged, is told once in the message box.
class App final : public engine::BehaviourOf<App, SingletonBehaviour<App>> {
public:
    using Result_type = AppStatics::Result_type;

    // The writes of one game event saved together: while a batch lives the accessors and the holder
    // saves only change the store, and the outermost batch saves them all in one transaction when it
    // ends, so that the event reaches the file whole or not at all (a nested batch joins the outer one).
    // Open one around every event that writes more than one key: a win paid out, the daily reset, a
    // sign-in claim, a draw, an eaten elixir. For example:
    //     {
    //         App::SaveBatch batch;
    //         App::AddMoney(reward);
    //         App::set_has_sign_normal(1);
    //         App::set_sign_normal_count(App::sign_normal_count() + 1);
    //     }  // one save here
    class SaveBatch {
    public:
        SaveBatch() : batch_(saver) {}

    private:
        engine::PreferenceSaver::Batch batch_;
    };

    bool is_debug = false;

    engine::Ref<Logo> ui_logo;
    engine::Ref<UI_Cover> ui_cover;
    engine::Ref<UI_Main> ui_main;
    engine::Ref<UI_Game> ui_game;
    engine::Ref<UI_Change> ui_change;
    engine::Ref<UI_End> ui_end;
    engine::Ref<UI_Relive> ui_relive;
    engine::Ref<UI_Equip> ui_equip;
    engine::Ref<UI_Video> ui_video;
    engine::Ref<UI_TS> ui_ts;
    engine::Ref<UI_Pause> ui_pause;
    engine::Ref<UI_Teach> ui_teach;
    engine::Ref<UI_Get> ui_get;
    engine::Ref<UI_Set> ui_set;

    engine::Ref<engine::AudioSource> as_main;
    engine::Ref<engine::AudioSource> as_battle;
    engine::Ref<engine::AudioSource> as_get_money;
    engine::Ref<engine::AudioSource> as_dead;
    engine::Ref<engine::FollowCamera> cv_camera;
    // No-op kept by name: set to the battle ground, read by nothing (the camera bounds itself).
    engine::Ref<engine::GameObject> cConfiner;
    // The music that was playing when the app went to the background, to play again when it is back.
    engine::Ref<engine::AudioSource> music_in_background;

    // The screens' side of the flow, set by the scene: App opens and closes screens only through it.
    std::shared_ptr<ScreenFlow> screen_flow;

    // Replaced when loaded at start-up.
    std::shared_ptr<DanyaoManager> danyaoManager = std::make_shared<DanyaoManager>();
    std::shared_ptr<EquipManager> equipManager = std::make_shared<EquipManager>();
    std::shared_ptr<WuXueManager> wuXueManager = std::make_shared<WuXueManager>();

    // Process-wide values.
    static inline const std::array<std::string, 5> str_value = {"生命", "内力 ", "攻击", "身法", "资质"};
    static constexpr int BI_GUAN_UP_CD = 60;  // seconds the cultivation bonus lasts
    static constexpr int SIGN_MAX = 5;        // sign-in rewards of each kind
    // Each a name for its part of AppStatics::current, which resetStatics() puts back whole.
    static inline bool& is_no_ads = AppStatics::current.is_no_ads;
    // The hero's battle factors, recomputed at the start of a battle and after each level-up choice.
    static inline float& base_atk_speed = AppStatics::current.base_atk_speed;
    static inline float& base_money_add = AppStatics::current.base_money_add;
    static inline int& base_atk_add = AppStatics::current.base_atk_add;
    static inline float& base_move_add = AppStatics::current.base_move_add;
    static inline float& base_exp_add = AppStatics::current.base_exp_add;
    static inline float& base_wide_add = AppStatics::current.base_wide_add;
    static inline float& base_drop_add = AppStatics::current.base_drop_add;
    static inline int& base_hp_add = AppStatics::current.base_hp_add;
    static inline int& base_def_add = AppStatics::current.base_def_add;
    static inline int& game_del_hp = AppStatics::current.game_del_hp;
    static inline int& game_get_money = AppStatics::current.game_get_money;
    static inline Result_type& game_result = AppStatics::current.game_result;
    static inline int& game_fight_index = AppStatics::current.game_fight_index;
    static inline bool& is_boss_battle = AppStatics::current.is_boss_battle;

    static void resetStatics();
    // The services the static accessors use; App's wake hook binds its scene's.
    static void bindServices(const engine::Services& services);

    void awake() override;
    void start() override;
    // Tries a failed save again when its delay is over.
    void update() override;
    void onDestroy() override;
    // The app leaving for the background pauses a running battle on the pause screen, stops the music
    // and saves what waits to be saved; coming back plays the music again and leaves the battle paused.
    void onApplicationPause(bool paused) override;

    // Start-up after the tables: loads the holders, closes every screen, opens the cover, then the
    // consent panel on a first launch or the ad SDK otherwise.
    void init();
    // Calls the host activity's "initGameSDK"; a failing call is dropped (the game goes on without ads).
    void initGameSDK();
    // The sound setting of the cover's and the menu's buttons: saved, and the menu music follows it.
    void setSoundOn(bool on);
    // The saved volumes on the music (menu and battle) and on the effects (coins, deaths), at once.
    void applyVolumes();
    void startGame();
    void resultGame(Result_type index);
    // The way out of a battle (the end screen's and the pause screen's): the battle cleaned and hidden,
    // the menu opened with its music, then its stage select, with the campaign's panel after a stage.
    void backToStageSelect();
    void ChangeEffect(std::function<void()> action);
    ScreenFlow& flow() const;

    // Coins: checkMoney pays `num` only when the balance covers it. AddMoney saturates at the ends of
    // the balance's range (0..INT_MAX) instead of overflowing.
    static bool checkMoney(int num);
    static void AddMoney(int num, const std::function<void()>& action = {});

    // Saved progress.
    static int has_agree();
    static void set_has_agree(int value);
    static int total_money();
    static void set_total_money(int value);
    static int is_sound();
    static void set_is_sound(int value);
    static int first_game();
    static void set_first_game(int value);
    static int day_time();
    static void set_day_time(int value);
    static int has_sign_normal();
    static void set_has_sign_normal(int value);
    static int has_sign_video();
    static void set_has_sign_video(int value);
    static int sign_normal_count();
    static void set_sign_normal_count(int value);
    static int sign_video_count();
    static void set_sign_video_count(int value);
    static int role_level();
    static void set_role_level(int value);
    static int role_exp();
    static void set_role_exp(int value);
    static int equip_chou_num0();
    static void set_equip_chou_num0(int value);
    static int equip_chou_num1();
    static void set_equip_chou_num1(int value);
    static int skill_atk9_level();
    static void set_skill_atk9_level(int value);
    static int music_volume();
    static void set_music_volume(int value);
    static int effects_volume();
    static void set_effects_volume(int value);
    static int64_t time_bi_guan_up();
    static void set_time_bi_guan_up(int64_t value);

    static int getBaseRoleValue(int index);
    static void setBaseRoleValue(int index, int value);
    static int getBigGkOpen(int index);
    static void setBigGkOpen(int index, int open);
    static int getSmallGkOpen(int index);
    static void setSmallGkOpen(int index, int open);
    static int getSmallGkStar(int index);
    static void setSmallGkStar(int index, int t_star);
    static int getVideoCount(int index);
    static void setVideoCount(int index, int ccount);
    // Seconds survived at best in endless battle `index` (game_fight_index − 100).
    static int getWujinBestTime(int index);
    static void setWujinBestTime(int index, int seconds);

    // Clears the sign-in flags once per day stamp (month * 30 + day).
    void resetDay();
    // Seconds from the local time of the Unix epoch to the local time now.
    static int64_t current_time();
    static int64_t ConvertDateTimeToLong(const engine::LocalDateTime& t);
    // The cultivation bonus lasts until BI_GUAN_UP_CD seconds from now.
    static void SetNextUpTime();
    // "mm:ss" of whole seconds, minutes at least two digits.
    static std::string TimeToMS(float time);

    // Attributes 0..4, from the level table, the elixir bonuses and the loadout.
    static int getRoleValue_level(int index, int t_level);
    static int getRoleValue(int index);
    static int getEquipValue(const EquipData& t_data, int index);
    // Whether the item's kind and level name a row of the equipment table. Only an edited save, or a
    // table that lost a kind, holds one that does not: it stays owned but gives nothing and is not listed.
    static bool isEquipKnown(const EquipData& t_data);
    // The item in slot `t_data`; none for an empty slot and for one naming no owned, known item.
    static std::shared_ptr<EquipData> getWuXueEquip(const WuXueData& t_data);
    static int getWuXueValue(const WuXueData& t_data, int index);
    // The sum over the four loadout slots; slots past them, from an edited save, are kept but count
    // for nothing.
    static int getWuXueAllValue(int index);
    static int getTotalValue(int index);
    // The attack skills awakened at the current cultivation level, row 0 onwards.
    static std::vector<int> getJueXingList();
    static std::vector<int> getNextJueXing(int index);

    void LoadDanyaoData();
    void LoadEquipData();
    void LoadWuXueData();
    void saveDanyaoData();
    void saveEquipData();
    void saveWuXueData();
    void addDanyao(int index);

    // A new list with the elements in uniformly random order; each element goes to a uniform position of
    // the list built so far. A fresh generator per call.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list) {
        engine::RandomGenerator random;
        std::vector<T> result;
        result.reserve(list.size());
        for (const T& element : list) {
            const int k = random.next(0, static_cast<int>(result.size()) + 1);
            result.insert(result.begin() + k, element);
        }
        return result;
    }

private:
    void enterBackground();
    void enterForeground();
    void hideScreens();
    // A loadout stored with fewer than four slots gets fresh ones, and a slot naming an item not owned
    // is emptied and saved; what the loadout ignores or mends is logged in one line.
    void checkLoadout();
    // Items are only ever appended, so a slot naming a position not owned yet would take, unasked, the
    // item a later draw puts there: such a slot is emptied, with a note for the log line.
    bool emptyUnownedSlots(std::vector<std::string>& notes);
    static const engine::Services& services();
    // The stored value of `entry` (of its `index` for an indexed key), in its range; its default while
    // absent or of another kind.
    static int read(const SavedInt& entry);
    static int read(const SavedInt& entry, int index);
    static void write(const SavedInt& entry, int value);
    static void write(const SavedInt& entry, int index, int value);
    static int readInt(const SavedInt& entry, std::string_view key);
    static void writeInt(std::string_view key, int value);
    // Saves the writes so far, or leaves them to the open batch.
    static void saveWrites();
    static void onSaverEvent(engine::PreferenceSaver::Event event, const std::string& error);
    // Shows `text` in the message box, unless a notice about the store was already shown this run.
    static void tellStoreProblem(const std::string& text);
    // Keeps `text` under KEY_unreadable, where a fix can find it, and says so in the log.
    static void keepUnreadable(std::string_view key, const std::string& text);
    template <class Holder>
    void loadHolder(std::string_view key, std::shared_ptr<Holder>& holder);
    template <class Holder>
    void saveHolder(std::string_view key, const Holder& holder);

    static inline const engine::Services* bound_services = nullptr;
    static inline engine::PreferenceSaver saver;
    static inline bool store_problem_told = false;
};
