#include "platform/SqliteLogStamp.h"

#include <sqlite3.h>

namespace platform {

namespace {

constexpr const char* kHasTable =
    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'log_stamp'";
constexpr const char* kSelect = "SELECT stamp, base FROM log_stamp WHERE id = 1";
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS log_stamp(id INTEGER PRIMARY KEY CHECK (id = 1), stamp INTEGER NOT NULL, "
    "base "
    "INTEGER)";
constexpr const char* kWrite = "INSERT OR REPLACE INTO log_stamp(id, stamp, base) VALUES(1, ?1, ?2)";

SqliteLogStamp::Reading failed(sqlite3* db) {
    SqliteLogStamp::Reading reading;
    reading.code = db ? sqlite3_errcode(db) & 0xFF : SQLITE_NOMEM;
    return reading;
}

// Never 0, which stands for no stamp.
int64_t freshStamp() {
    int64_t value = 0;
    while (value == 0) {
        sqlite3_randomness(sizeof value, &value);
        value &= INT64_MAX;
    }
    return value;
}

// Runs a query whose first row is read by `take`; an absent row leaves the reading as it is.
template <typename Take>
SqliteLogStamp::Reading query(sqlite3* db, const char* sql, SqliteLogStamp::Reading reading, Take take) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return failed(db);
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW) take(statement, reading);
    sqlite3_finalize(statement);
    return step == SQLITE_ROW || step == SQLITE_DONE ? reading : failed(db);
}

}  // namespace

SqliteLogStamp::Reading SqliteLogStamp::read(sqlite3* db) {
    bool hasTable = false;
    Reading start;
    start.read = true;
    Reading reading = query(db, kHasTable, start, [&hasTable](sqlite3_stmt* s, Reading&) {
        hasTable = sqlite3_column_int(s, 0) > 0;
    });
    if (!reading.read || !hasTable) return reading;
    return query(db, kSelect, reading, [](sqlite3_stmt* s, Reading& r) {
        r.stamp = sqlite3_column_int64(s, 0);
        if (sqlite3_column_type(s, 1) != SQLITE_NULL) r.base = sqlite3_column_int64(s, 1);
    });
}

SqliteLogStamp::Reading SqliteLogStamp::readWithoutLog(const std::string& uri) {
    // An immutable file is read as it stands: SQLite takes no lock and looks at no log beside it.
    sqlite3* db = nullptr;
    const std::string withoutLog = uri + "?mode=ro&immutable=1";
    Reading reading = failed(nullptr);
    if (sqlite3_open_v2(withoutLog.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK)
        reading = read(db);
    else
        reading = failed(db);
    sqlite3_close(db);
    return reading;
}

bool SqliteLogStamp::belongs(const Reading& file, const Reading& withLog) {
    if (!file.read) return true;  // nothing to compare with; the file's own checks decide
    if (!withLog.read) return withLog.code != SQLITE_CORRUPT && withLog.code != SQLITE_NOTADB;
    if (withLog.stamp == file.stamp) return true;
    return !withLog.base || *withLog.base == file.stamp;
}

void SqliteLogStamp::opened(sqlite3* db, const Reading& seen) {
    finalize();
    db_ = db;
    stamp_ = seen.stamp;
    base_.reset();
    if (seen.read) base_ = seen.stamp;
}

bool SqliteLogStamp::write() {
    if (!write_ && (sqlite3_exec(db_, kCreate, nullptr, nullptr, nullptr) != SQLITE_OK ||
                    sqlite3_prepare_v2(db_, kWrite, -1, &write_, nullptr) != SQLITE_OK))
        return false;
    pending_ = freshStamp();
    sqlite3_reset(write_);
    sqlite3_bind_int64(write_, 1, pending_);
    if (base_)
        sqlite3_bind_int64(write_, 2, *base_);
    else
        sqlite3_bind_null(write_, 2);
    const int step = sqlite3_step(write_);
    sqlite3_reset(write_);
    // The header page too: it names where the stamp's table lies, and a log that leaves it out would
    // be read through this file's page of it, which may hold this file's own stamp.
    const std::string touchHeader = "PRAGMA user_version = " + std::to_string(pending_ & 0x7FFFFFFF);
    return step == SQLITE_DONE &&
           sqlite3_exec(db_, touchHeader.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqliteLogStamp::ended(bool committed) {
    if (committed) {
        stamp_ = pending_;
        return;
    }
    finalize();  // a rolled-back transaction may have taken the table it was prepared on
}

void SqliteLogStamp::checkpointed(bool complete) {
    base_.reset();
    if (complete) base_ = stamp_;
}

void SqliteLogStamp::finalize() {
    sqlite3_finalize(write_);
    write_ = nullptr;
}

}  // namespace platform
