#pragma once

// The values that App and the ads keep for the whole process and that change as it runs: one record,
// so that App::resetStatics puts every one of them back at once. App and AdsManager give each its own
// name; a header that needs only the hero's factors reads them here without App.
struct AppStatics {
    enum class Result_type { Win = 0, Lose = 1, Count = 2 };

    bool is_no_ads = false;
    // The hero's battle factors, recomputed at the start of a battle and after each level-up choice.
    float base_atk_speed = 1.0f;
    float base_money_add = 1.0f;
    int base_atk_add = 0;
    float base_move_add = 1.0f;
    float base_exp_add = 1.0f;
    float base_wide_add = 1.0f;
    float base_drop_add = 1.0f;
    int base_hp_add = 0;
    int base_def_add = 0;
    int game_del_hp = 0;
    int game_get_money = 0;
    Result_type game_result = Result_type::Count;
    int game_fight_index = 0;     // a stage below 100, an endless battle at 100 and above
    bool is_boss_battle = false;  // no-op kept by name: cleared at every battle, never read
    int video_index = 0;          // the offer of the last reward video asked for
    // A video was asked for and not yet reported: one report pays one request, so a late or repeated
    // report (a second watch press after a failed load) pays nothing.
    bool video_pending = false;

    static AppStatics current;
};

inline AppStatics AppStatics::current{};
