/*
 * Converts between the name of a start screen and its StartScreen value. The plain names sit in
 * one table that parse() and name() both read, so the two directions agree. Names that carry a
 * number share one prefix and range check, and an endless fight is kept as a Battle with a higher
 * number.
 */
#include "app/StartScreen.h"

#include <array>
#include <utility>

#include "app/FlagReader.h"
#include "battle/UI_Game.h"
#include "core/StageTable.h"

namespace app {

namespace {

constexpr int kEndlessBattles = 2;

// "PREFIX:N" with N in [first, first + count); none for any other text.
std::optional<int> numbered(std::string_view name, std::string_view prefix, int first, int count) {
    // The size test comes before the index: on a bare prefix, name[prefix.size()] would read past
    // the view's end.
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name[prefix.size()] != ':')
        return std::nullopt;
    const std::string_view digits = name.substr(prefix.size() + 1);
    // Turns away signs and spaces before parsing, so "stage:-1" names no screen.
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    int n = 0;
    if (!FlagReader::number(digits, n) || n < first || n >= first + count) return std::nullopt;
    return n;
}

using Kind = StartScreen::Kind;
constexpr std::array<std::pair<std::string_view, Kind>, 6> kPlain = {{
    {"menu", Kind::Menu},
    {"loadout", Kind::Loadout},
    {"draws", Kind::Draws},
    {"elixirs", Kind::Elixirs},
    {"cultivation", Kind::Cultivation},
    {"sign-in", Kind::SignIn},
}};

}  // namespace

std::string StartScreen::name() const {
    for (const auto& [plain, k] : kPlain)
        if (kind == k) return std::string(plain);
    if (kind == Kind::StageSelect) return "stage:" + std::to_string(number);
    // Both forms are Kind::Battle, so the number alone picks the prefix parse() will accept.
    return (number >= UI_Game::kEndlessFight ? "endless:" : "battle:") + std::to_string(number);
}

std::optional<StartScreen> StartScreen::parse(std::string_view name) {
    for (const auto& [plain, kind] : kPlain)
        if (name == plain) return StartScreen{kind, 0};
    if (auto stage = numbered(name, "stage", 0, StageTable::kStages))
        return StartScreen{Kind::StageSelect, *stage};
    if (auto stage = numbered(name, "battle", 0, StageTable::kStages))
        return StartScreen{Kind::Battle, *stage};
    if (auto fight = numbered(name, "endless", UI_Game::kEndlessFight, kEndlessBattles))
        return StartScreen{Kind::Battle, *fight};
    return std::nullopt;
}

}  // namespace app
