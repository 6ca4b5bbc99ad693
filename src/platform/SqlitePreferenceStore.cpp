/*
 * Keeps the preferences in memory and writes what changed to an SQLite file, one transaction per
 * save(). Setters change values_ and note the key in changedKeys_, or clearAll_ for a wipe; save()
 * turns these notes into SQL. The constructor checks the file and its log before writing to them,
 * keeps aside what is damaged and tries again, then settles for read-only or unavailable. Failures
 * leave lastCode_, lastError_ and sometimes setback_ behind, and the next step of the opening is
 * chosen from these. Commits gather in the log until settleLog() copies them into the file.
 */
#include "platform/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <system_error>
#include <variant>

namespace platform {

namespace {

// The value column has no declared type, so SQLite keeps integers and text as they were bound, and
// load() can tell them apart.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)";
constexpr const char* kRemove = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
constexpr const char* kTables = "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name";
constexpr const char* kHexDigits = "0123456789abcdef";

std::string columnText(sqlite3_stmt* statement, int column) {
    // Text first, then its length: the byte count is that of the text form only after the
    // conversion. Taking the length from SQLite also keeps zero bytes inside the text.
    const auto* text = sqlite3_column_text(statement, column);
    const int length = sqlite3_column_bytes(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(length))
                : std::string();
}

// A blob as SQL shows one: x'0a1b'.
std::string blobText(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
    const int length = sqlite3_column_bytes(statement, column);
    std::string text = "x'";
    for (int i = 0; bytes && i < length; ++i) {
        text += kHexDigits[bytes[i] >> 4];
        text += kHexDigits[bytes[i] & 0xF];
    }
    return text + "'";
}

// Values beyond 32 bits stop at the limit instead of wrapping: 3000000000 loads as 2147483647.
int32_t saturated(sqlite3_int64 value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

// No copy (a null destructor): the bound strings outlive the statement's step.
bool bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), nullptr) ==
           SQLITE_OK;
}

// A file path as a URI path: the characters that end or escape one are percent-encoded.
std::string uriPath(const std::string& path) {
    // Without this a "?" in a folder's name would start the URI's query: "a?b" becomes
    // "file:a%3fb".
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            uri += '%';
            uri += kHexDigits[static_cast<unsigned char>(c) >> 4];
            uri += kHexDigits[static_cast<unsigned char>(c) & 0xF];
            continue;
        }
        uri += c;
    }
    return uri;
}

// Only these two codes speak of the content. A locked or unreadable file gives others and so is
// not moved away.
bool isDamage(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

// 0 for a file that is missing or cannot be read.
uintmax_t sizeOf(const std::string& path) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

// Sixteen hex digits, highest first, so 255 ends in "ff" after fourteen zeros.
std::string stampText(int64_t stamp) {
    if (stamp == 0) return "none";
    std::string text;
    for (int shift = 60; shift >= 0; shift -= 4)
        text += kHexDigits[(static_cast<uint64_t>(stamp) >> shift) & 0xF];
    return text;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::string& directory)
    : path_((std::filesystem::path(directory) / kFileName).string()) {
    keepAsideEmptyFile();
    bool opened = openWritable();
    // Taken from the first try, since later ones overwrite lastError_ while the first cause is the
    // one to report.
    const std::string writableError = lastError_;
    // Also bars the read-only fallback below: a store found damaged is not read, even when it
    // could not be moved aside.
    const bool damaged = !opened && (setback_ != Setback::None || isDamage(lastCode_));
    // Each keeping aside takes away what failed; at most the log, then the file itself.
    for (int attempt = 0; !opened && attempt < 2 && setAside(); ++attempt)
        opened = openWritable();
    if (opened) {
        // told_ stays false when nothing of worth was moved, and the store then counts as an
        // ordinary writable one.
        state_ = !told_ ? State::Writable : keptFile_ ? State::Replaced : State::LogKeptAside;
        return;
    }
    close();
    if (!damaged && openReadOnly()) {
        state_ = State::ReadOnly;
        lastError_ = path_ + ": read-only (" + writableError + ")";
        return;
    }
    close();
    state_ = State::Unavailable;
    lastError_ = path_ + ": " + writableError;
}

// The connection does not fold its log on closing, so settle() has to come first. Changes not yet
// saved are dropped.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    settle();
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
    // The key is noted, not the value: save() writes whatever values_ holds by then, so setting a
    // key twice costs one write.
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

// Earlier notes are dropped because the wipe covers them, while later ones are written after it.
// Setting a, deleting all and setting b saves as a DELETE of everything and then b.
void SqlitePreferenceStore::deleteAll() {
    values_.deleteAll();
    changedKeys_.clear();
    clearAll_ = true;
}

// Nothing counts as saved until COMMIT succeeds: the notes survive a failure, so the next save()
// tries the same changes again.
bool SqlitePreferenceStore::save() {
    if (!hasChanges()) return true;
    if (!db_) return false;  // lastError_ still says why the open failed
    if (state_ == State::ReadOnly) return false;
    // Takes the write lock up front, so a store that stays locked past the busy timeout fails
    // here, before any change was written.
    if (!execute("BEGIN IMMEDIATE")) return false;
    // The stamp shares the transaction with the values, so neither is committed without the other.
    // fail() returns false, so its negation records the error and still enters the branch.
    if (!writeChanges() || (!stamp_.write() && !fail("stamp the log")) || !execute("COMMIT")) {
        stamp_.ended(false);
        return rollBack();
    }
    stamp_.ended(true);
    changedKeys_.clear();
    clearAll_ = false;
    lastError_.clear();
    // COMMIT has just updated logFrames_ through onCommit(). A failed settling does not fail the
    // save, as the changes are already committed in the log.
    if (logFrames_ >= kSettleFrames) settleLog();
    return true;
}

bool SqlitePreferenceStore::settle() {
    if (!db_ || state_ == State::ReadOnly || state_ == State::Unavailable) return false;
    return settleLog();
}

bool SqlitePreferenceStore::settleLog() {
    int inLog = -1;
    int copied = -1;
    const int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &inLog, &copied);
    // Even when SQLite reports busy, the file may hold everything: 12 frames in the log and 12
    // copied is complete, 7 of 12 is not. The counts start at -1, so a call that filled in nothing
    // does not pass for 0 of 0.
    stamp_.checkpointed(code == SQLITE_OK || (inLog >= 0 && copied == inLog));
    // Frames left over keep the count up, so once there are enough of them the next save tries
    // again.
    logFrames_ = code == SQLITE_OK ? 0 : inLog;
    return code == SQLITE_OK;
}

int SqlitePreferenceStore::onCommit(void* self, sqlite3*, const char*, int frames) {
    static_cast<SqlitePreferenceStore*>(self)->logFrames_ = frames;
    return SQLITE_OK;
}

void SqlitePreferenceStore::keepAsideEmptyFile() {
    const bool hasFile = exists(path_);
    const uintmax_t logSize = sizeOf(path_ + "-wal");
    // Leaves alone a file with content, and a folder with neither file nor log data. An empty
    // file, or a log whose file is missing, is moved away before SQLite opens anything.
    if (hasFile ? sizeOf(path_) > 0 : logSize == 0) return;
    // SQLite would take this for a new store and delete the log beside it.
    keepAside(hasFile ? "the file was empty" : "a log without its file", logSize > 0);
}

// Moves away what the last failed opening blamed; true when another opening is worth a try. The
// cause is copied and the connection closed first, so that no files are renamed while open here
// and the next opening starts without an old setback.
bool SqlitePreferenceStore::setAside() {
    const Setback setback = setback_;
    const std::string why = lastError_;
    close();
    setback_ = Setback::None;
    switch (setback) {
        case Setback::None:
            return isDamage(lastCode_) && keepAside(why, true);
        case Setback::Damaged:
            return keepAside(why, true);
        case Setback::NoPrefsTable:
            // A file without any tables held nothing, so it is moved without being reported as a
            // loss.
            return keepAside(why, told_);
        case Setback::ForeignLog:
            return keepLogAside(why);
    }
    return false;
}

bool SqlitePreferenceStore::openWritable() {
    // Asked before the opening, which may create the file: only a store that already had content
    // must have a prefs table.
    const bool existed = sizeOf(path_) > 0;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) return fail("open");
    // Closing folds the log into the file only through settle(), once the log is known to be the file's.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    // A write-protected file opens read-only without a word; that is not a store to write to.
    if (sqlite3_db_readonly(db_, "main") == 1)
        return failWith(SQLITE_READONLY, "open: the file is read-only");
    // Checked before anything writes, so that a damaged file is kept aside exactly as it was found.
    if (!checkLog() || !checkIntegrity()) return false;
    if (existed && !checkPrefsTable()) return false;
    const std::string mode = queryText("PRAGMA journal_mode=WAL");
    if (mode != "wal") return mode.empty() ? false : failWith(SQLITE_READONLY, "journal mode " + mode);
    sqlite3_wal_hook(db_, &SqlitePreferenceStore::onCommit, this);  // instead of SQLite's checkpoints
    // FULL syncs the log at each commit, so a finished save outlasts a power cut. The statements
    // can be prepared only once the schema has made their table.
    if (!execute("PRAGMA synchronous=FULL") || !execute(kSchema) || !prepareStatements() || !load())
        return false;
    // opened() takes the log as empty. Where it is not, the settleLog() below corrects the base:
    // the current stamp when everything was copied, none otherwise.
    stamp_.opened(db_, SqliteLogStamp::read(db_));
    if (stamp_.stamp() == 0) stampFile();
    if (sizeOf(path_ + "-wal") > 0) settleLog();  // what a crash left in the log, now the file's own
    return true;
}

// A new file, or one from before stamps, gets its own stamp at once: the log of a store made elsewhere
// then never begins on the same stamp as this one's. Not done (the store locked): done by the next save.
void SqlitePreferenceStore::stampFile() {
    // Goes past execute() so that a failure here leaves lastError_ alone; the opening succeeds
    // either way.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
    const bool committed =
        stamp_.write() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!committed) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    stamp_.ended(committed);
}

// Tries an ordinary read-only opening first, which still sees the log, and only then the file
// alone. lastCode_ outlives close(), so the reason for the first failure can be checked in
// between.
bool SqlitePreferenceStore::openReadOnly() {
    if (openUri("?mode=ro") && checkIntegrity() && load()) return true;
    close();
    if (lastCode_ == SQLITE_BUSY) return false;  // locked by another: taking it as it stands could read stale
    // A WAL store in a read-only folder cannot make its index file; taken as it stands, it still reads.
    return openUri("?mode=ro&immutable=1") && checkIntegrity() && load();
}

bool SqlitePreferenceStore::openUri(const std::string& query) {
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    if (sqlite3_open_v2((uriPath(path_) + query).c_str(), &db_, flags, nullptr) != SQLITE_OK)
        return fail("open read-only");
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    return true;
}

bool SqlitePreferenceStore::checkIntegrity() {
    // The first row is either "ok" or the first problem found, which is enough for the message.
    const std::string verdict = queryText("PRAGMA integrity_check");
    if (verdict.empty()) return false;  // the query itself failed and said why
    return verdict == "ok" || failWith(SQLITE_CORRUPT, "integrity check: " + verdict);
}

// Compares the stamp in the file alone, read through a second connection, with what this
// connection sees through the log. With 5 in the file, a log at stamp 9 that began on 5 belongs to
// it; one that began on 3 does not.
bool SqlitePreferenceStore::checkLog() {
    if (sizeOf(path_ + "-wal") == 0) return true;
    const SqliteLogStamp::Reading file = SqliteLogStamp::readWithoutLog(uriPath(path_));
    const SqliteLogStamp::Reading withLog = SqliteLogStamp::read(db_);
    if (SqliteLogStamp::belongs(file, withLog)) return true;
    // Makes setAside() remove the log only, so the file's own content can still be opened.
    setback_ = Setback::ForeignLog;
    if (!withLog.read)
        return failWith(SQLITE_CORRUPT, "the log beside it is not its own: the file reads only without it");
    return failWith(SQLITE_CORRUPT, "the log beside it is not its own: its saves began on " +
                                        stampText(withLog.base.value_or(0)) + ", the file holds " +
                                        stampText(file.stamp));
}

bool SqlitePreferenceStore::checkPrefsTable() {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, kTables, -1, &statement, nullptr) != SQLITE_OK)
        return fail("read the tables");
    std::string tables;
    bool hasPrefs = false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        const std::string name = columnText(statement, 0);
        hasPrefs = hasPrefs || name == "prefs";
        // Goes on collecting names after prefs is found, as only the end of the rows shows that
        // the query succeeded.
        tables += (tables.empty() ? "" : ", ") + name;
    }
    sqlite3_finalize(statement);
    if (step != SQLITE_DONE) return fail("read the tables");
    if (hasPrefs) return true;
    setback_ = Setback::NoPrefsTable;
    told_ = !tables.empty();  // another program's database, or a store whose table was taken
    return failWith(SQLITE_CORRUPT, tables.empty() ? "no prefs table, no tables at all"
                                                   : "no prefs table; it holds " + tables);
}

// A name is free only when its "-wal" partner is too, since file and log move as a pair. Taken
// names are followed by the same name with 2, 3 and so on.
std::string SqlitePreferenceStore::freeKeptName() const {
    std::string kept = path_ + kDamagedSuffix;
    for (int n = 2; exists(kept) || exists(kept + "-wal"); ++n)
        kept = path_ + kDamagedSuffix + std::to_string(n);
    return kept;
}

bool SqlitePreferenceStore::keepAside(const std::string& why, bool tell) {
    const std::string kept = freeKeptName();
    std::error_code error;
    if (exists(path_)) std::filesystem::rename(path_, kept, error);
    if (error) return failWith(SQLITE_CANTOPEN, "keep aside as " + kept + ": " + error.message());
    // The log keeps the same base name as its file, so SQLite would find the two together if the
    // kept copy were opened.
    if (exists(path_ + "-wal")) std::filesystem::rename(path_ + "-wal", kept + "-wal", error);
    std::filesystem::remove(path_ + "-shm", error);  // an index of the old log, rebuilt on demand
    const std::string name = exists(kept) ? kept : kept + "-wal";  // only a log was there
    if (tell) keptAside_ = name;
    // Once set, these stay set: the constructor may move things aside twice, and a quiet second
    // time must not hide the first.
    keptFile_ = keptFile_ || tell;
    told_ = told_ || tell;
    addNote((tell ? "the store could not be read; kept as " : "the store held nothing; kept as ") + name +
            " (" + why + "), a fresh one made");
    return true;
}

bool SqlitePreferenceStore::keepLogAside(const std::string& why) {
    const std::string kept = freeKeptName();
    std::error_code error;
    // A copy, so that the log is kept beside the file it was found with; the file itself stays in use.
    std::filesystem::copy_file(path_, kept, std::filesystem::copy_options::none, error);
    // The log moves only after the copy succeeded, so a full disk leaves the store as it was
    // found.
    if (!error) std::filesystem::rename(path_ + "-wal", kept + "-wal", error);
    if (error) return failWith(SQLITE_CANTOPEN, "keep the log aside as " + kept + ": " + error.message());
    std::filesystem::remove(path_ + "-shm", error);
    keptAside_ = kept;
    told_ = true;
    addNote("the store's log was not its own; kept with a copy of the store as " + kept + " (" + why +
            "), the store's own content opened");
    return true;
}

void SqlitePreferenceStore::addNote(const std::string& note) {
    note_ += (note_.empty() ? "" : "; then ") + note;
}

bool SqlitePreferenceStore::prepareStatements() {
    // Both statements live until close(); writeKey() resets and reuses them for each key.
    if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK) return fail("prepare");
    if (sqlite3_prepare_v2(db_, kRemove, -1, &remove_, nullptr) != SQLITE_OK) return fail("prepare");
    return true;
}

// Fills values_ directly, without noting keys, so loading leaves nothing to save. Types this store
// does not write itself go in as text through setForeign(), and their rows stay untouched in the
// file until their key is changed or all are deleted.
bool SqlitePreferenceStore::load() {
    values_ = engine::MemoryPreferenceStore();  // nothing of an earlier, failed opening
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr) != SQLITE_OK) return fail("prepare");
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        const std::string key = columnText(select, 0);
        switch (sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER:
                values_.setInt(key, saturated(sqlite3_column_int64(select, 1)));
                break;
            case SQLITE_TEXT:
                values_.setString(key, columnText(select, 1));
                break;
            case SQLITE_FLOAT:
                values_.setForeign(key, columnText(select, 1));
                break;
            case SQLITE_BLOB:
                values_.setForeign(key, blobText(select, 1));
                break;
            default:
                values_.setForeign(key, "NULL");
                break;
        }
    }
    sqlite3_finalize(select);
    if (step != SQLITE_DONE) return fail("read");
    values_.save();  // what the file holds is the saved state
    return true;
}

bool SqlitePreferenceStore::writeChanges() {
    // The wipe comes before the keys, or it would delete what they just wrote.
    if (clearAll_ && !execute("DELETE FROM prefs")) return false;
    for (const std::string& key : changedKeys_)
        if (!writeKey(key)) return false;
    return true;
}

// Looks the key up as it is now: a value present is written over the old row, a missing one
// deletes it. Deleting a key the file never had is no error.
bool SqlitePreferenceStore::writeKey(const std::string& key) {
    const engine::MemoryPreferenceStore::Value* value = values_.find(key);
    sqlite3_stmt* statement = value ? upsert_ : remove_;
    sqlite3_reset(statement);
    bool bound = bindText(statement, 1, key);
    const auto* i = value ? std::get_if<int32_t>(value) : nullptr;
    // Declared out here because bindText() hands SQLite a bare pointer, which must stay valid
    // until the step below.
    const std::string text = value && !i ? values_.textOf(key) : std::string();
    if (value && bound)
        bound = i ? sqlite3_bind_int(statement, 2, *i) == SQLITE_OK : bindText(statement, 2, text);
    if (!bound) return fail("bind " + key);
    const int step = sqlite3_step(statement);
    sqlite3_reset(statement);
    return step == SQLITE_DONE || fail("write " + key);
}

// The result of ROLLBACK is ignored: after some errors SQLite has already ended the transaction
// itself, and the error worth reporting is the one that led here.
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

// Gives the first column of the first row. Empty text stands for a failure, with the reason
// already in lastError_, so it suits queries that answer with some text.
std::string SqlitePreferenceStore::queryText(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
        fail(sql);
        return {};
    }
    const int step = sqlite3_step(statement);
    std::string text = step == SQLITE_ROW ? columnText(statement, 0) : std::string();
    if (step != SQLITE_ROW) fail(sql);
    sqlite3_finalize(statement);
    return text;
}

bool SqlitePreferenceStore::fail(const std::string& what) {
    if (!db_) return failWith(SQLITE_NOMEM, what + ": out of memory");
    // Extended codes are cut to their primary one, which isDamage() and the busy check compare
    // with: 266, a failed read, becomes 10, SQLITE_IOERR.
    return failWith(sqlite3_errcode(db_) & 0xFF, what + ": " + sqlite3_errmsg(db_));
}

// Always false, so that a caller can record a failure and return it in one expression.
bool SqlitePreferenceStore::failWith(int code, const std::string& what) {
    lastCode_ = code;
    lastError_ = what;
    return false;
}

// Statements go first, because sqlite3_close() refuses a connection that still has some. Pointers
// are cleared, so calling it again does no harm, and the error fields stay for the caller to read.
void SqlitePreferenceStore::close() {
    stamp_.finalize();
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = nullptr;
    remove_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

}  // namespace platform
