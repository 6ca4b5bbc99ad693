#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "platform/SqliteLogStamp.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Preferences in prefs.sqlite3 (table prefs(key TEXT PRIMARY KEY, value), ints as INTEGER and strings
// as TEXT). Everything is read at open; writes stay in memory until save() writes them all in one
// transaction. The database runs in WAL mode with synchronous=FULL, so a committed save survives a
// crash or a power cut at the cost of one sync per save. Another process holding the write lock is
// waited for kBusyMilliseconds, then the save fails and keeps its changes for the next one. The log
// (prefs.sqlite3-wal) is folded into the file and emptied at opening, by settle() and when closing,
// so that at rest the file alone holds everything; SQLite's own checkpoints are off, and a log grown
// past kSettleFrames pages is folded in after the save. Every save stamps the log (SqliteLogStamp).
//
// Opening: a file that is not a database or fails its integrity check is renamed to the first free
// name of prefs.sqlite3.damaged, .damaged2, ... (never over another file) with its log, and a fresh
// store is made (state Replaced). An empty (0-byte) file, or a database without the prefs table, is
// kept aside the same way; the player is told (state Replaced) only when there are signs of earlier
// play (a log beside the empty file, other tables), else the store opens Writable with a note. A log
// that is not the file's own is kept aside with a copy of the file under such a name and the file's
// own content is opened (state LogKeptAside). A store that can be read but not written (read-only
// file or folder) is opened
// read-only (state ReadOnly: saves fail); when nothing can be opened the values live in memory only
// (state Unavailable). Integers are read as 64 bits and saturated to 32; a real, a blob or a null
// reads as a value of kind Other.
class SqlitePreferenceStore final : public engine::PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";
    static constexpr const char* kDamagedSuffix = ".damaged";
    static constexpr int kBusyMilliseconds = 100;  // a few frames of the main thread at most
    static constexpr int kSettleFrames = 1000;     // SQLite's own default for folding the log in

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
    // Folds the log into the file and empties it; false when another connection kept it from doing so.
    bool settle() override;
    std::string lastError() const override { return lastError_; }
    State state() const override { return state_; }
    std::string keptAside() const override { return keptAside_; }

    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }
    // What the opening set aside that the state does not tell (a quiet keeping aside), or why it was
    // set aside; empty when the file opened as it was.
    const std::string& openingNote() const { return note_; }

private:
    // Why an opening failed in a way that keeping something aside mends.
    enum class Setback { None, Damaged, NoPrefsTable, ForeignLog };

    void keepAsideEmptyFile();
    bool setAside();
    bool openWritable();
    bool openReadOnly();
    bool openUri(const std::string& query);
    bool checkIntegrity();
    bool checkLog();
    bool checkPrefsTable();
    std::string freeKeptName() const;
    bool keepAside(const std::string& why, bool tell);
    bool keepLogAside(const std::string& why);
    void addNote(const std::string& note);
    bool settleLog();
    void stampFile();
    static int onCommit(void* self, sqlite3* db, const char* name, int frames);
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
    std::string note_;
    Setback setback_ = Setback::None;
    bool told_ = false;      // something was kept aside that the player is told of
    bool keptFile_ = false;  // the file itself was kept aside, not only its log
    int logFrames_ = 0;      // pages in the log after the last commit
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    SqliteLogStamp stamp_;
    engine::MemoryPreferenceStore values_;
    std::set<std::string, std::less<>> changedKeys_;
    bool clearAll_ = false;
};

}  // namespace platform
