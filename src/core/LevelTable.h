#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "core/CsvRule.h"
#include "core/CsvShape.h"

// The cultivation level table's layout: one row per level from 0 to kLastLevel, shown to the player as
// level + 1. Read by App's attribute formulas, the cultivation screen and the table check.
class LevelTable {
public:
    static constexpr std::string_view kFile = "level.csv";
    static constexpr int kLastLevel = 8;
    static constexpr int kNameColumn = 0;
    static constexpr int kFirstAttributeColumn = 1;  // attribute i in column i + 1
    static constexpr int kAttributes = 5;
    static constexpr int kExpColumn = 6;      // experience from this level to the next
    static constexpr int kJueXingColumn = 7;  // "x" or the attack skills it awakens, joined by "|"
    static constexpr int kNeedColumn = 8;     // what cultivating at this level asks first
    static constexpr int kColumns = kNeedColumn + 1;
    static constexpr std::string_view kNoNeed = "x";

    static constexpr CsvShape kShape{kFile, 1, 1, kColumns, "one row per cultivation level"};
    static std::span<const CsvRule> rules();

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
