#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Lets a store in WAL mode tell its own log from another's. SQLite replays whatever log lies beside a
// file with a matching page size: a log left by another copy of the save, or the newer log beside an
// older backup of the file, would replace the progress without a word.
//
// Every save transaction writes a fresh random stamp, and the base: the stamp the file itself held
// when the log began. Every commit writes the stamp's row and the header page (which holds the schema,
// and so where the row lies), so a log holding commits always holds the latest stamp, whatever the
// layout of the file beside it. The log belongs to the file when, read without the log, the file
// holds the base (the log began on it) or the latest stamp (a checkpoint got that far before it was
// cut short).
// A base of null means the file may hold any stamp of the log (a checkpoint stopped part-way while
// another connection read); such a log is trusted, as SQLite would. Stamp 0: the file has none (it
// was written before stamps, or has had no save yet).
class SqliteLogStamp {
public:
    struct Reading {
        bool read = false;  // false: the query failed (see code)
        int code = 0;       // SQLite's primary result code of a failed read
        int64_t stamp = 0;
        std::optional<int64_t> base;
    };

    // What the connection sees (the file with its log).
    static Reading read(sqlite3* db);
    // What the file named by `uri` (a "file:" URI without a query) holds without its log.
    static Reading readWithoutLog(const std::string& uri);
    static bool belongs(const Reading& file, const Reading& withLog);

    ~SqliteLogStamp() { finalize(); }
    SqliteLogStamp() = default;
    SqliteLogStamp(const SqliteLogStamp&) = delete;
    SqliteLogStamp& operator=(const SqliteLogStamp&) = delete;

    // Starts from what the opened connection sees, taken as the file's own content (the log empty).
    void opened(sqlite3* db, const Reading& seen);
    // Inside a save's transaction: writes the next stamp (making the table when missing).
    bool write();
    // The save's transaction committed (true) or was rolled back.
    void ended(bool committed);
    // A checkpoint ran: `complete` when the file now holds the last save (everything was copied).
    void checkpointed(bool complete);
    void finalize();

    int64_t stamp() const { return stamp_; }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* write_ = nullptr;
    int64_t stamp_ = 0;
    int64_t pending_ = 0;
    std::optional<int64_t> base_;
};

}  // namespace platform
