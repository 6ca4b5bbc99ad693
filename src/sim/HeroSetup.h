#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// What the hero brings into a run besides his cultivation level, as a player's save would hold it:
// items in the loadout slots, elixirs eaten and the level that the 罗汉金珠 rewards have set. It goes
// into the game after the tables are loaded and before the battle opens.
class HeroSetup {
public:
    struct Item {
        int index = 0;  // the equip table's item
        int stars = 1;  // 1..4, as the screens show them
    };

    std::vector<Item> loadout;
    std::vector<int> elixirs;   // elixir kinds, each eaten once
    std::optional<int> skill9;  // what a reward `sk|19|N` saves

    bool empty() const { return loadout.empty() && elixirs.empty() && !skill9; }

    // "ITEM:STARS,ITEM:STARS,...": at most four items, stars 1..4. False with `wants` set.
    static bool parseLoadout(std::string_view text, std::vector<Item>& out, std::string& wants);
    // "K,K,...": elixir kinds. False with `wants` set.
    static bool parseElixirs(std::string_view text, std::vector<int>& out, std::string& wants);

    // Each item goes into the next slot without one, opened as a watched video would open it; the
    // elixirs add their values as eating them does. Throws std::runtime_error for an item, an elixir
    // or a level the tables do not hold, or an item with no slot left.
    void apply() const;

private:
    void equip() const;
    void eat() const;
    void setSkill9() const;
};

}  // namespace sim
