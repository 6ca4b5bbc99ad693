#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <string_view>

#include "core/App.h"
#include "core/SavedInt.h"
#include "core/StageTable.h"

// The keys of the saved progress: every int with its default and range (read through App's accessors,
// checked by SavedValueRange), then the texts.
namespace SavedKey {

using Bound = SavedInt::TableBound;

// App::resetDay's day stamp of a local calendar date. Every date gives its own stamp, above any
// stamp of the older form month * 30 + day (at most 391), which then reads as another day. Wide, so
// that a clock far out of the stamps' range gives a stamp that is clamped, not one that overflowed.
constexpr int64_t dayStamp(int year, int month, int day) {
    return int64_t{year} * 10000 + month * 100 + day;
}
inline constexpr int kLastDayStamp = dayStamp(9999, 12, 31);
inline constexpr int kLastChouCount = 10;  // the draw after the tenth is the guaranteed one
inline constexpr int kSmallStageOpen = 2;  // open and played through
// The elixir offer pays on every second video; the count kept between them is 0 or 1.
inline constexpr int kElixirPairVideos = 2;
// Elixir bonuses, which may be negative, stay within ±2^24: with the level table's value and four
// equipment cells an attribute sum stays far inside int, and exact in the float battle factors.
inline constexpr int64_t kBonusLimit = int64_t{1} << 24;
inline constexpr int kVolumeSteps = 10;  // a volume setting from 0 (silent) to this (full)

inline constexpr SavedInt has_agree{"has_agree", false, 0, 0, 1};
inline constexpr SavedInt total_money{"total_money", false, 200, 0, INT_MAX};
inline constexpr SavedInt is_sound{"is_sound", false, 1, 0, 1};
inline constexpr SavedInt first_game{"first_game", false, 0, 0, 1};
inline constexpr SavedInt day_time{"day_time", false, 0, 0, kLastDayStamp};
inline constexpr SavedInt has_sign_normal{"has_sign_normal", false, 0, 0, 1};
inline constexpr SavedInt has_sign_video{"has_sign_video", false, 0, 0, 1};
inline constexpr SavedInt sign_normal_count{"sign_normal_count", false, 0, 0, App::SIGN_MAX};
inline constexpr SavedInt sign_video_count{"sign_video_count", false, 0, 0, App::SIGN_MAX};
inline constexpr SavedInt role_level{"role_level", false, 0, 0, INT_MAX, Bound::LevelRows};
inline constexpr SavedInt role_exp{"role_exp", false, 0, 0, INT_MAX};
inline constexpr SavedInt equip_chou_num0{"equip_chou_num0", false, 0, 0, kLastChouCount};
inline constexpr SavedInt equip_chou_num1{"equip_chou_num1", false, 0, 0, kLastChouCount};
// 1 + the level attack skill 9 joins battles with; 0 while it is locked.
inline constexpr SavedInt skill_atk9_level{"skill_atk9_level", false, 0, 0, INT_MAX, Bound::SkillAtk9Levels};
inline constexpr SavedInt value_game{"value_game", true, 0, -kBonusLimit, kBonusLimit};
inline constexpr SavedInt big_gk_open{"big_gk_open", true, 0, 0, 1};
inline constexpr SavedInt small_gk_open{"small_gk_open", true, 0, 0, kSmallStageOpen};
inline constexpr SavedInt small_gk_star{"small_gk_star", true, 0, 0, StageTable::kMaxStars};
inline constexpr SavedInt getVideoCount{"getVideoCount", true, 0, 0, kElixirPairVideos - 1};
// The settings panel's volumes, in steps, beside the sound button's on and off.
inline constexpr SavedInt music_volume{"music_volume", false, kVolumeSteps, 0, kVolumeSteps};
inline constexpr SavedInt effects_volume{"effects_volume", false, kVolumeSteps, 0, kVolumeSteps};
// The longest an endless battle was survived, seconds, by the endless battle's index (0 and 1).
inline constexpr SavedInt wujin_best_time{"wujin_best_time", true, 0, 0, INT_MAX};

inline constexpr std::array<const SavedInt*, 22> kInts = {
    &has_agree,       &total_money,     &is_sound,          &first_game,       &day_time,
    &has_sign_normal, &has_sign_video,  &sign_normal_count, &sign_video_count, &role_level,
    &role_exp,        &equip_chou_num0, &equip_chou_num1,   &skill_atk9_level, &value_game,
    &big_gk_open,     &small_gk_open,   &small_gk_star,     &getVideoCount,    &music_volume,
    &effects_volume,  &wujin_best_time,
};

// Texts: the end of the cultivation bonus (seconds, as App::current_time counts), and the holders as
// JSON.
inline constexpr std::string_view time_bi_guan_up = "time_bi_guan_up";
inline constexpr std::string_view danyao = "DanyaoManager";
inline constexpr std::string_view equip = "EquipManager";
inline constexpr std::string_view wuxue = "WuXueManager";

}  // namespace SavedKey
