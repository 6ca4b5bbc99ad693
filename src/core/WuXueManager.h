#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/WuXueData.h"

// The four martial-art loadout slots, in slot order; stored whole as
// {"wuxue_list":[{"wx_index":-1,"wx_lock":0},...]}.
class WuXueManager final {
public:
    static constexpr int kSlots = 4;
    static constexpr int kOpenSlots = 2;  // the first two start unlocked

    std::vector<std::shared_ptr<WuXueData>> wuxue_list;

    // The fresh slots: all empty, slots 0 and 1 open, 2 and 3 locked.
    void init();
    // The fresh record of slot `slot`.
    static WuXueData freshSlot(int slot) { return WuXueData{-1, slot < kOpenSlots ? 0 : 1}; }

    std::string toJson() const;
    // None when `text` is not the stored form.
    static std::shared_ptr<WuXueManager> fromJson(std::string_view text);
};
