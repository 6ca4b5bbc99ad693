#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/CsvRule.h"
#include "core/CsvShape.h"

// The sign-in table's layout: column 1 + n holds day n + 1 of both reward sequences, rows 0 and 1 the
// free reward's kind and value, rows 2 and 3 the video reward's. A day tile's place counts the free
// rewards from 0 and the video rewards from kFirstVideo.
class SignTable {
public:
    static constexpr std::string_view kFile = "sign.csv";
    static constexpr int kFirstVideo = 10;
    static constexpr int kFreeKindRow = 0;
    static constexpr int kFreeValueRow = 1;
    static constexpr int kVideoKindRow = 2;
    static constexpr int kVideoValueRow = 3;
    static constexpr int kRows = 4;
    static constexpr int kFirstDayColumn = 1;

    // The kinds of reward, and what their values hold: coins, "item|stars" of equip.csv, an elixir row.
    static constexpr std::string_view kMoney = "money";
    static constexpr std::string_view kEquip = "equip";
    static constexpr std::string_view kDanyao = "danyao";

    // At least a day column for each tile of a kind (App::SIGN_MAX).
    static const CsvShape kShape;
    static std::span<const CsvRule> rules();

    struct Equip {
        int index = 0;
        int stars = 0;
    };

    static bool isVideo(int place) { return place >= kFirstVideo; }
    // The claims of its kind that come before the tile's own.
    static int order(int place) { return isVideo(place) ? place - kFirstVideo : place; }
    static int column(int place) { return kFirstDayColumn + order(place); }
    static int kindRow(int place) { return isVideo(place) ? kVideoKindRow : kFreeKindRow; }
    static int valueRow(int place) { return kindRow(place) + 1; }

    // "item|stars", or none for a value of another form.
    static std::optional<Equip> equip(std::string_view value);
};
