#pragma once

#include <string>

#include "engine/prefs/PreferenceStore.h"

// What the message box tells the player when progress cannot be kept as it should.
class SaveNotice {
public:
    // A save that still fails after its retries.
    static std::string saveFailed();
    // The store as it was opened; empty when it opened writable.
    static std::string opened(engine::PreferenceStore::State state, const std::string& keptAside);
};
