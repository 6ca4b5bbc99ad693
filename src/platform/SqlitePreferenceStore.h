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
// crash or a power cut at the cost of one sync per save. When the file cannot be opened or written,
// save() returns false with lastError() and the values live on in memory.
class SqlitePreferenceStore final : public engine::PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    explicit SqlitePreferenceStore(const std::string& directory);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool hasKey(std::string_view key) const override { return values_.hasKey(key); }
    int32_t getInt(std::string_view key, int32_t fallback = 0) const override;
    std::string getString(std::string_view key, std::string_view fallback = {}) const override;
    void setInt(std::string_view key, int32_t value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    // Unchanged since the last successful save: true without touching the file. A failed save
    // keeps every change for the next one.
    bool save() override;

    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }
    const std::string& lastError() const { return lastError_; }

private:
    bool open();
    bool prepareStatements();
    bool load();
    bool writeChanges();
    bool writeKey(const std::string& key);
    bool rollBack();
    bool execute(const char* sql);
    bool fail(const std::string& what);
    void close();

    std::string path_;
    std::string lastError_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    engine::MemoryPreferenceStore values_;
    std::set<std::string, std::less<>> changedKeys_;
    bool clearAll_ = false;
};

}  // namespace platform
