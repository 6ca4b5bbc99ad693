#include "platform/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <filesystem>

namespace platform {

namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)";
constexpr const char* kRemove = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    const int length = sqlite3_column_bytes(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(length))
                : std::string();
}

// No copy (a null destructor): the bound strings outlive the statement's step.
bool bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), nullptr) ==
           SQLITE_OK;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::string& directory)
    : path_((std::filesystem::path(directory) / kFileName).string()) {
    if (open()) return;
    lastError_ = path_ + ": " + lastError_;
    close();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    close();
}

int32_t SqlitePreferenceStore::getInt(std::string_view key, int32_t fallback) const {
    return values_.getInt(key, fallback);
}

std::string SqlitePreferenceStore::getString(std::string_view key, std::string_view fallback) const {
    return values_.getString(key, fallback);
}

void SqlitePreferenceStore::setInt(std::string_view key, int32_t value) {
    values_.setInt(key, value);
    changedKeys_.emplace(key);
}

void SqlitePreferenceStore::setString(std::string_view key, std::string_view value) {
    values_.setString(key, value);
    changedKeys_.emplace(key);
}

void SqlitePreferenceStore::deleteKey(std::string_view key) {
    values_.deleteKey(key);
    changedKeys_.emplace(key);
}

void SqlitePreferenceStore::deleteAll() {
    values_.deleteAll();
    changedKeys_.clear();
    clearAll_ = true;
}

bool SqlitePreferenceStore::save() {
    if (!db_) return false;  // lastError_ still says why the open failed
    if (!clearAll_ && changedKeys_.empty()) return true;
    if (!execute("BEGIN IMMEDIATE")) return false;
    if (!writeChanges() || !execute("COMMIT")) return rollBack();
    changedKeys_.clear();
    clearAll_ = false;
    lastError_.clear();
    return true;
}

bool SqlitePreferenceStore::open() {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) return fail("open");
    return execute("PRAGMA journal_mode=WAL") && execute("PRAGMA synchronous=FULL") && execute(kSchema) &&
           prepareStatements() && load();
}

bool SqlitePreferenceStore::prepareStatements() {
    if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK) return fail("prepare");
    if (sqlite3_prepare_v2(db_, kRemove, -1, &remove_, nullptr) != SQLITE_OK) return fail("prepare");
    return true;
}

bool SqlitePreferenceStore::load() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr) != SQLITE_OK) return fail("prepare");
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        const std::string key = columnText(select, 0);
        const int type = sqlite3_column_type(select, 1);
        if (type == SQLITE_INTEGER) values_.setInt(key, sqlite3_column_int(select, 1));
        if (type == SQLITE_TEXT) values_.setString(key, columnText(select, 1));
    }
    sqlite3_finalize(select);
    if (step != SQLITE_DONE) return fail("read");
    values_.save();  // what the file holds is the saved state
    return true;
}

bool SqlitePreferenceStore::writeChanges() {
    if (clearAll_ && !execute("DELETE FROM prefs")) return false;
    for (const std::string& key : changedKeys_)
        if (!writeKey(key)) return false;
    return true;
}

bool SqlitePreferenceStore::writeKey(const std::string& key) {
    const engine::MemoryPreferenceStore::Value* value = values_.find(key);
    sqlite3_stmt* statement = value ? upsert_ : remove_;
    sqlite3_reset(statement);
    bool bound = bindText(statement, 1, key);
    if (value && bound) {
        const auto* i = std::get_if<int32_t>(value);
        bound = i ? sqlite3_bind_int(statement, 2, *i) == SQLITE_OK
                  : bindText(statement, 2, std::get<std::string>(*value));
    }
    if (!bound) return fail("bind " + key);
    const int step = sqlite3_step(statement);
    sqlite3_reset(statement);
    return step == SQLITE_DONE || fail("write " + key);
}

bool SqlitePreferenceStore::rollBack() {
    const std::string error = lastError_;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    lastError_ = error;
    return false;
}

bool SqlitePreferenceStore::execute(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    return fail(sql);
}

bool SqlitePreferenceStore::fail(const std::string& what) {
    lastError_ = what + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
    return false;
}

void SqlitePreferenceStore::close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = nullptr;
    remove_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

}  // namespace platform
