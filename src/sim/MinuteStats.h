#pragma once

#include <cstddef>

namespace sim {

// One minute of battle time: births begun by source, the most enemies and items alive after any of
// its steps, the kills and the life lost in it, and the hero's life after its last step.
struct MinuteStats {
    int kind0 = 0;  // stream births by enemy kind
    int kind1 = 0;
    int kind2 = 0;
    int boss = 0;
    int big_wave = 0;  // births of a big wave, whatever their kind
    size_t alive_max = 0;
    size_t items_max = 0;
    int kills = 0;
    int life_lost = 0;  // every hit's cost, whatever a heal gave back
    int life_end = 0;
};

}  // namespace sim
