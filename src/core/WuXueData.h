#pragma once

// One martial-art loadout slot.
class WuXueData final {
public:
    int wx_index = -1;  // position of an item in the equipment list; -1 for an empty slot
    int wx_lock = 0;    // 1 while locked; a reward video opens it for good
};
