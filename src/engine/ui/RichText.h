#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Colour markup inside labels: "<color=#RRGGBB>" or "<color=#RRGGBBAA>" up to "</color>", nested. A tag
// that is malformed, unknown, unclosed or closes nothing is shown as it is written.
class RichText {
public:
    struct Run {
        std::string text;
        std::optional<Color> color;  // none: the label's own colour

        bool operator==(const Run&) const = default;
    };

    // Runs in reading order; neighbours always differ in colour and none is empty.
    static std::vector<Run> parse(std::string_view source);
};

}  // namespace engine
