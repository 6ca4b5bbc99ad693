/*
 * Runs two queries over a read-only connection and returns the first error as text. check() sends
 * both through firstValue(), which keeps a failed query apart from an empty result by filling its
 * error argument.
 */
#include "StoreCheck.h"

#include <sqlite3.h>

#include <filesystem>

namespace {

// The first column of the first row, or an error text.
std::string firstValue(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        error = std::string(sql) + ": " + sqlite3_errmsg(db);
        return {};
    }
    std::string value;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        value = text ? reinterpret_cast<const char*>(text) : "";
    } else if (rc != SQLITE_DONE) {
        error = std::string(sql) + ": " + sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    return value;
}

}  // namespace

std::string StoreCheck::check(const std::string& databasePath) {
    if (!std::filesystem::exists(databasePath)) return {};
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(databasePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::string error = "cannot open " + databasePath + " read-only: " + sqlite3_errmsg(db);
        // SQLite hands out a connection even when opening fails, so it is closed here too, after
        // its message was copied.
        sqlite3_close(db);
        return error;
    }
    // Waits up to two seconds for a lock the game holds, instead of failing at once.
    sqlite3_busy_timeout(db, 2000);
    std::string error;
    const std::string integrity = firstValue(db, "PRAGMA integrity_check", error);
    if (error.empty() && integrity != "ok") error = "integrity_check: " + integrity;
    // The count itself is dropped; a missing or unreadable table shows up as an error.
    if (error.empty()) firstValue(db, "SELECT count(*) FROM prefs", error);
    sqlite3_close(db);
    return error;
}
