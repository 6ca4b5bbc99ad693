// Checks one saved preference: exits 0 when KEY in the prefs database holds EXPECTED (an integer or a
// text, compared as text), 1 when it holds something else or is missing, 2 when the file cannot be read.
// Two more modes prepare a save for a test:
//   --set DATABASE KEY VALUE...   writes the pairs (a decimal VALUE as an integer, else as text)
//   --hold-lock DATABASE CMD...   runs CMD while holding the database's write lock; exits as CMD did
//   --foreign-log DATABASE KEY VALUE...
//                                 puts beside DATABASE the log that another save's store leaves when the
//                                 game is killed right after saving the pairs there
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/SqlitePreferenceStore.h"

namespace {

// The stored value as text, or nothing when the key is absent.
bool readValue(sqlite3* db, const char* key, std::string& out, bool& found) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(stmt);
    found = rc == SQLITE_ROW;
    if (found) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

}  // namespace

static sqlite3* openWritable(const char* path) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path, &db) != SQLITE_OK ||
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "prefs-check: cannot open %s: %s\n", path, sqlite3_errmsg(db));
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

static bool isInteger(const std::string& text) {
    if (text.empty()) return false;
    char* end = nullptr;
    std::strtoll(text.c_str(), &end, 10);
    return *end == '\0';
}

static int setValues(int argc, char** argv) {
    sqlite3* db = openWritable(argv[2]);
    if (!db) return 2;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &stmt, nullptr);
    bool ok = stmt != nullptr;
    for (int i = 3; ok && i + 1 < argc; i += 2) {
        const std::string value = argv[i + 1];
        sqlite3_bind_text(stmt, 1, argv[i], -1, SQLITE_TRANSIENT);
        if (isInteger(value)) sqlite3_bind_int64(stmt, 2, std::strtoll(value.c_str(), nullptr, 10));
        if (!isInteger(value)) sqlite3_bind_text(stmt, 2, value.c_str(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_reset(stmt);
    }
    if (!ok) std::fprintf(stderr, "prefs-check: cannot write %s: %s\n", argv[2], sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return ok ? 0 : 2;
}

static int foreignLog(int argc, char** argv) {
    const std::string database = argv[2];
    const std::string other = database + ".other";
    std::error_code error;
    std::filesystem::remove_all(other, error);
    std::filesystem::create_directories(other, error);
    const pid_t child = fork();
    if (child == 0) {
        platform::SqlitePreferenceStore store(other);
        for (int i = 3; i + 1 < argc; i += 2) {
            const std::string value = argv[i + 1];
            if (isInteger(value))
                store.setInt(argv[i], static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 10)));
            if (!isInteger(value)) store.setString(argv[i], value);
        }
        _exit(store.save() ? 0 : 1);  // never closed: the save stays in the log
    }
    int status = 0;
    waitpid(child, &status, 0);
    const std::string log = other + "/" + platform::SqlitePreferenceStore::kFileName + "-wal";
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        std::filesystem::copy_file(log, database + "-wal", std::filesystem::copy_options::overwrite_existing,
                                   error);
    const bool made = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !error;
    if (!made) std::fprintf(stderr, "prefs-check: cannot make another store's log for %s\n", argv[2]);
    std::filesystem::remove_all(other, error);
    return made ? 0 : 2;
}

static int holdLock(char** argv) {
    sqlite3* db = openWritable(argv[2]);
    if (!db) return 2;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "prefs-check: cannot lock %s: %s\n", argv[2], sqlite3_errmsg(db));
        return 2;
    }
    std::fprintf(stderr, "prefs-check: holding the write lock of %s\n", argv[2]);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        std::perror("prefs-check: exec");
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--set" && argc >= 5 && argc % 2 == 1) return setValues(argc, argv);
    if (mode == "--hold-lock" && argc >= 4) return holdLock(argv);
    if (mode == "--foreign-log" && argc >= 5 && argc % 2 == 1) return foreignLog(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: wuxia-prefs-check DATABASE KEY EXPECTED | --set DATABASE KEY VALUE... | "
                     "--hold-lock DATABASE CMD... | --foreign-log DATABASE KEY VALUE...\n");
        return 2;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "prefs-check: cannot open %s: %s\n", argv[1], sqlite3_errmsg(db));
        sqlite3_close(db);
        return 2;
    }
    std::string value;
    bool found = false;
    bool read = readValue(db, argv[2], value, found);
    if (!read) std::fprintf(stderr, "prefs-check: cannot read %s: %s\n", argv[1], sqlite3_errmsg(db));
    sqlite3_close(db);
    if (!read) return 2;
    if (!found) {
        std::fprintf(stderr, "prefs-check: %s is not saved\n", argv[2]);
        return 1;
    }
    if (value != argv[3]) {
        std::fprintf(stderr, "prefs-check: %s is %s, expected %s\n", argv[2], value.c_str(), argv[3]);
        return 1;
    }
    std::printf("prefs-check: %s = %s\n", argv[2], value.c_str());
    return 0;
}
