#pragma once

#include <string>

// Opens the game's preference database read-only, as another process would while the game runs, and
// asks SQLite whether it is whole and its table readable.
class StoreCheck {
public:
    // Empty when the store is sound (or not yet written); otherwise what is wrong.
    static std::string check(const std::string& databasePath);
};
