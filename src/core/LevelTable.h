#pragma once

#include <array>
#include <optional>
#include <string_view>

// The cultivation level table's layout: one row per level from 0 to kLastLevel, shown to the player as
// level + 1. Read by App's attribute formulas, the cultivation screen and the table check.
class LevelTable {
public:
    static constexpr int kLastLevel = 8;
    static constexpr int kFirstAttributeColumn = 1;  // attribute i in column i + 1
    static constexpr int kExpColumn = 6;             // experience from this level to the next
    static constexpr int kJueXingColumn = 7;
    static constexpr int kNeedColumn = 8;  // what cultivating at this level asks first
    static constexpr std::string_view kNoNeed = "x";

    // A requirement text and the stage that must hold a star for it.
    struct Need {
        std::string_view text;
        int stage;
    };
    static constexpr std::array<Need, 3> kNeeds = {{
        {"需通关华山派", 0},
        {"需通关昆仑派", 1},
        {"需通关少林派", 2},
    }};

    // The stage `need` asks a star of; none for kNoNeed and for any other text.
    static constexpr std::optional<int> requiredStage(std::string_view need) {
        for (const Need& n : kNeeds)
            if (n.text == need) return n.stage;
        return std::nullopt;
    }
};
