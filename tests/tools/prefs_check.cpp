// Checks one saved preference: exits 0 when KEY in the prefs database holds EXPECTED (an integer or a
// text, compared as text), 1 when it holds something else or is missing, 2 when the file cannot be read.
#include <sqlite3.h>

#include <cstdio>
#include <string>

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

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: wuxia-prefs-check DATABASE KEY EXPECTED\n");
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
