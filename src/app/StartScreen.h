#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// The screen a run opens once the game has started (--screen NAME), for screenshots and scripts that
// would otherwise click their way there: "menu", "stage:N" (the stage select with small stage N's
// details), "loadout", "draws", "elixirs", "cultivation", "sign-in", "battle:N" (stage N's battle at
// the difficulty its saved stars give) and "endless:100" or "endless:101".
struct StartScreen {
    enum class Kind { Menu, StageSelect, Loadout, Draws, Elixirs, Cultivation, SignIn, Battle };

    static constexpr std::string_view kNames =
        "menu, stage:0..3, loadout, draws, elixirs, cultivation, sign-in, battle:0..3, endless:100 or "
        "endless:101";

    Kind kind = Kind::Menu;
    // The stage of StageSelect; App::game_fight_index of Battle (an endless battle from 100 on).
    int number = 0;

    static std::optional<StartScreen> parse(std::string_view name);
    // The name parse() reads back as this screen.
    std::string name() const;
};

}  // namespace app
