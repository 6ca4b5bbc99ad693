#pragma once

#include <cstdint>
#include <string_view>

// The keys of the saved progress that hold ints.
namespace SavedKey {
inline constexpr std::string_view has_agree = "has_agree";
inline constexpr std::string_view total_money = "total_money";
inline constexpr std::string_view is_sound = "is_sound";
inline constexpr std::string_view first_game = "first_game";
inline constexpr std::string_view day_time = "day_time";
inline constexpr std::string_view has_sign_normal = "has_sign_normal";
inline constexpr std::string_view has_sign_video = "has_sign_video";
inline constexpr std::string_view sign_normal_count = "sign_normal_count";
inline constexpr std::string_view sign_video_count = "sign_video_count";
inline constexpr std::string_view role_level = "role_level";
inline constexpr std::string_view role_exp = "role_exp";
inline constexpr std::string_view equip_chou_num0 = "equip_chou_num0";
inline constexpr std::string_view equip_chou_num1 = "equip_chou_num1";
inline constexpr std::string_view skill_atk9_level = "skill_atk9_level";
// Prefixes of the indexed keys, followed by the index in decimal.
inline constexpr std::string_view value_game = "value_game";
inline constexpr std::string_view big_gk_open = "big_gk_open";
inline constexpr std::string_view small_gk_open = "small_gk_open";
inline constexpr std::string_view small_gk_star = "small_gk_star";
inline constexpr std::string_view getVideoCount = "getVideoCount";
}  // namespace SavedKey

// The valid range of every saved int, by key (an indexed key by its prefix), and the one check that
// brings a stored value into it. Values come from a file anyone can edit, so every read passes here
// before it reaches a table index or a sum. Two bounds follow the loaded tables (the cultivation levels
// of the level table, the levels of attack skill 9 in the attack table); without tables only their
// fixed part holds.
class SavedValueRange {
public:
    // Elixir bonuses, which may be negative, stay within ±2^24: with the level table's value and four
    // equipment cells an attribute sum stays far inside int, and exact in the float battle factors.
    static constexpr int64_t kBonusLimit = int64_t{1} << 24;

    struct Range {
        int64_t low;
        int64_t high;
    };

    // The range of `key`; an unknown key has the whole int range.
    static Range of(std::string_view key);
    // `value` clamped into the range of `key`.
    static int clamp(std::string_view key, int64_t value);
};
