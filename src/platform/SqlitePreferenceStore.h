#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Preferences in prefs.sqlite3 (table prefs(key TEXT PRIMARY KEY, value), ints as INTEGER and strings
// as TEXT). Everything is read at open; writes stay in memory until save() writes them all in one
// transaction. The database runs in WAL mode with synchronous=FULL, so a committed save survives a
// crash or a power cut at the cost of one sync per save. Another process holding the write lock is
// waited for kBusyMilliseconds, then the save fails and keeps its changes for the next one.
//
// Opening: a file that is not a database or fails its integrity check is renamed to the first free
// name of prefs.sqlite3.damaged, .damaged2, ... (never over another file) and a fresh store is made
// (state Replaced); a store that can be read but not written (read-only file or folder) is opened
// read-only (state ReadOnly: saves fail); when nothing can be opened the values live in memory only
// (state Unavailable). Integers are read as 64 bits and saturated to 32; a real, a blob or a null
// reads as a value of kind Other.
class SqlitePreferenceStore final : public engine::PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";
    static constexpr const char* kDamagedSuffix = ".damaged";
    static constexpr int kBusyMilliseconds = 100;  // a few frames of the main thread at most

    explicit SqlitePreferenceStore(const std::string& directory);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool hasKey(std::string_view key) const override { return values_.hasKey(key); }
    ValueKind kindOf(std::string_view key) const override { return values_.kindOf(key); }
    int32_t getInt(std::string_view key, int32_t fallback = 0) const override;
    std::string getString(std::string_view key, std::string_view fallback = {}) const override;
    std::string textOf(std::string_view key) const override { return values_.textOf(key); }
    std::vector<std::string> keys() const override { return values_.keys(); }
    void setInt(std::string_view key, int32_t value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    // Unchanged since the last successful save: true without touching the file. A failed save
    // keeps every change for the next one.
    bool save() override;
    std::string lastError() const override { return lastError_; }
    State state() const override { return state_; }
    std::string keptAside() const override { return keptAside_; }

    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }

private:
    bool openWritable();
    bool openReadOnly();
    bool openUri(const std::string& query);
    bool checkIntegrity();
    bool keepAside();
    bool prepareStatements();
    bool load();
    bool writeChanges();
    bool writeKey(const std::string& key);
    bool rollBack();
    bool execute(const char* sql);
    std::string queryText(const char* sql);
    bool fail(const std::string& what);
    bool failWith(int code, const std::string& what);
    bool hasChanges() const { return clearAll_ || !changedKeys_.empty(); }
    void close();

    std::string path_;
    std::string lastError_;
    int lastCode_ = 0;  // SQLite's primary result code of the last failure
    State state_ = State::Unavailable;
    std::string keptAside_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    engine::MemoryPreferenceStore values_;
    std::set<std::string, std::less<>> changedKeys_;
    bool clearAll_ = false;
};

}  // namespace platform
