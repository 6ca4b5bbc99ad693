/*
 * Makes a new bot for a known name, owned by the caller; the null for an unknown one becomes an
 * exception in BattleSim's constructor.
 */
#include "sim/Bot.h"

#include "sim/IdleBot.h"
#include "sim/KiteBot.h"

namespace sim {

std::unique_ptr<Bot> Bot::make(std::string_view name) {
    if (name == "idle") return std::make_unique<IdleBot>();
    if (name == "kite") return std::make_unique<KiteBot>();
    return nullptr;
}

}  // namespace sim
