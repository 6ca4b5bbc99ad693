#pragma once

#include <array>
#include <string>

#include "core/EquipData.h"
#include "engine/GameObject.h"
#include "engine/Tracked.h"
#include "engine/render/Sprite.h"

namespace engine {
class Text;
}

// How the screens show an equipment item: its name with the stars, its non-zero attributes one to a
// line from the top, its star marks and its small picture.
class EquipLines final {
public:
    static constexpr int kAttributes = 5;
    using Lines = std::array<engine::Ref<engine::Text>, kAttributes>;
    using Stars = std::array<engine::Ref<engine::GameObject>, EquipData::kLevels>;

    // "{name} {stars}星".
    static std::string nameLine(const EquipData& item);
    // Each attribute with a value above 0 as "name: value", in attribute order from line 0; the other
    // lines hidden.
    static void fill(const EquipData& item, const Lines& lines);
    // The same for any five attribute values (an elixir's, in the reward popup).
    static void fillValues(const std::array<int, kAttributes>& values, const Lines& lines);
    // Star k shown exactly when k <= `level`.
    static void showStars(const Stars& stars, int level);
    static void hideStars(const Stars& stars) { showStars(stars, -1); }
    // None for a kind the pictures lack.
    static engine::SpritePtr smallPicture(const EquipData& item);
};
