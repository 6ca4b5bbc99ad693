/*
 * Checks that a preference store backed by SQLite keeps its values across closing, failed writes,
 * damage, lost permissions and a killed process. A typical test writes through a store in a scoped
 * block so that it closes, inspects or alters the file through a second connection or raw bytes,
 * then opens another store on the same folder. That order matters, because a store still open
 * answers from memory and keeps its write-ahead log beside the file. Kills are imitated by saving
 * in a forked child that leaves without running destructors, so the log stays behind. Later tests
 * compare the state, the note and the name of the kept copy reported at opening with what lies on
 * disk.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "platform/SqlitePreferenceStore.h"
#include "unit/platform/TempDir.h"

using platform::SqlitePreferenceStore;

namespace {

// A second connection to the same file, to see what is really on disk.
class FileView {
public:
    // keepLog: closing leaves the log beside the file as it is, as a killed process would.
    explicit FileView(const std::string& path, bool keepLog = false) {
        // Opening creates the file when it is missing, which lets tests build a store by hand
        // before any SqlitePreferenceStore has touched the folder.
        sqlite3_open(path.c_str(), &db_);
        // By default SQLite folds the log into the file and deletes it when the last connection
        // closes; this switch turns that off for this connection.
        if (keepLog) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    ~FileView() { sqlite3_close(db_); }
    // Two copies would close the same handle twice.
    FileView(const FileView&) = delete;
    FileView& operator=(const FileView&) = delete;

    // The first column of the first row as text, "<none>" when there is no row.
    std::string query(const std::string& sql, const std::string& param = {}) const {
        // The failure markers are plain strings, so a query that goes wrong shows up in the failed
        // comparison instead of stopping the test.
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return "<error>";
        // Binding only when the SQL has a placeholder lets one method serve both kinds of query.
        // The null destructor tells SQLite not to copy the text, so param has to stay alive until
        // the statement is finalized, which it does here.
        if (sql.find('?') != std::string::npos)
            sqlite3_bind_text(s, 1, param.data(), static_cast<int>(param.size()), nullptr);
        std::string out = "<none>";
        if (sqlite3_step(s) == SQLITE_ROW) {
            // The text belongs to the statement and is gone after finalize, so it is copied into
            // out first.
            const auto* text = sqlite3_column_text(s, 0);
            out = text ? reinterpret_cast<const char*>(text) : "<null>";
        }
        // Finalizing also ends the read that the statement began. Outside an explicit BEGIN, the
        // view therefore sees fresh data at each query and does not hold back a checkpoint.
        sqlite3_finalize(s);
        return out;
    }
    // Gives SQLite's storage class, such as "integer" or "text", so a test can tell the number 5
    // from the string "5".
    std::string typeOf(const std::string& key) const {
        return query("SELECT typeof(value) FROM prefs WHERE key = ?", key);
    }
    // When the table is missing, query gives "<error>" and stoi throws, which fails the test
    // rather than passing as zero rows.
    int rows() const { return std::stoi(query("SELECT count(*) FROM prefs")); }
    bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db_ = nullptr;
};

// GoogleTest builds a new fixture object for each test, so no test sees the files of another.
class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string file() const { return dir.file(SqlitePreferenceStore::kFileName); }
};

}  // namespace

// Covers both ends of the int range, text outside ASCII and an empty string, which has to stay a
// present key rather than vanish. Reading a key as the wrong kind gives the caller's fallback and
// no conversion.
TEST_F(SqlitePreferenceStoreTest, ReopenKeepsValuesAndTheirKinds) {
    const std::string chinese = "{\"name\":\"太极剑\",\"lv\":3}";
    {
        SqlitePreferenceStore store(dir.path());
        ASSERT_TRUE(store.isOpen()) << store.lastError();
        store.setInt("total_money", 200);
        store.setInt("low", INT_MIN);
        store.setInt("high", INT_MAX);
        store.setString("EquipManager", chinese);
        store.setString("empty", "");
        ASSERT_TRUE(store.save()) << store.lastError();
    }
    FileView view(file());
    EXPECT_EQ(view.typeOf("total_money"), "integer");
    EXPECT_EQ(view.typeOf("EquipManager"), "text");
    EXPECT_EQ(view.typeOf("empty"), "text");
    // WAL mode is recorded in the file itself, so a second connection reports what the store
    // chose.
    EXPECT_EQ(view.query("PRAGMA journal_mode"), "wal");

    SqlitePreferenceStore reopened(dir.path());
    EXPECT_EQ(reopened.getInt("total_money"), 200);
    EXPECT_EQ(reopened.getInt("low"), INT_MIN);
    EXPECT_EQ(reopened.getInt("high"), INT_MAX);
    EXPECT_EQ(reopened.getString("EquipManager"), chinese);
    EXPECT_TRUE(reopened.hasKey("empty"));
    EXPECT_EQ(reopened.getString("total_money", "fb"), "fb") << "an int read as a string";
    EXPECT_EQ(reopened.getInt("EquipManager", -1), -1) << "a string read as an int";
}

TEST_F(SqlitePreferenceStoreTest, KeysAndValuesAreStoredVerbatim) {
    // The quotes would end a literal if the store pasted keys or values into its SQL. Two rows
    // left afterwards show that neither the DROP nor the DELETE ran.
    const std::string key = "it's\"; DROP TABLE prefs; --";
    const std::string value = "'); DELETE FROM prefs; --";
    {
        SqlitePreferenceStore store(dir.path());
        store.setString(key, value);
        store.setInt(key + "2", 5);
        ASSERT_TRUE(store.save()) << store.lastError();
    }
    FileView view(file());
    EXPECT_EQ(view.rows(), 2);
    EXPECT_EQ(view.query("SELECT value FROM prefs WHERE key = ?", key), value);
    SqlitePreferenceStore reopened(dir.path());
    EXPECT_EQ(reopened.getString(key), value);
    EXPECT_EQ(reopened.getInt(key + "2"), 5);
}

TEST_F(SqlitePreferenceStoreTest, WritesReachTheFileOnlyAtSaveAndAllTogether) {
    SqlitePreferenceStore store(dir.path());
    store.setInt("a", 1);
    store.setInt("b", 2);
    store.setString("c", "three");
    FileView view(file());
    EXPECT_EQ(view.rows(), 0) << "held in memory until save";

    // BEGIN IMMEDIATE takes the write lock without writing anything. Nothing releases it before
    // the COMMIT below, so the save has to give up, while readers can still count rows.
    ASSERT_TRUE(view.exec("BEGIN IMMEDIATE")) << "another writer holds the lock";
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.lastError().empty());
    EXPECT_EQ(store.getString("c"), "three") << "the game goes on with the values in memory";
    ASSERT_TRUE(view.exec("COMMIT"));
    EXPECT_EQ(view.rows(), 0) << "a failed save wrote nothing";

    EXPECT_TRUE(store.save()) << store.lastError();
    // A save that succeeds also clears the error left by the one before.
    EXPECT_TRUE(store.lastError().empty());
    EXPECT_EQ(view.rows(), 3) << "the kept changes went in with the next save";
    EXPECT_EQ(view.query("SELECT value FROM prefs WHERE key = ?", "b"), "2");
}

TEST_F(SqlitePreferenceStoreTest, AWriteFailingHalfwayLeavesTheFileAsItWas) {
    SqlitePreferenceStore store(dir.path());
    store.setInt("a", 1);
    ASSERT_TRUE(store.save());
    FileView view(file());
    // The trigger refuses only the key "m". RAISE(ABORT) undoes just the failing statement, so the
    // earlier write of "a" goes away only if the store rolls back its whole transaction.
    ASSERT_TRUE(
        view.exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'm' "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    store.setInt("a", 10);  // written before "m" fails
    store.setInt("m", 2);
    store.setInt("z", 3);
    EXPECT_FALSE(store.save());
    EXPECT_NE(store.lastError().find("refused"), std::string::npos) << store.lastError();
    EXPECT_EQ(view.rows(), 1);
    EXPECT_EQ(view.query("SELECT value FROM prefs WHERE key = 'a'"), "1") << "rolled back";
}

TEST_F(SqlitePreferenceStoreTest, DeletionsPersist) {
    {
        SqlitePreferenceStore store(dir.path());
        store.setInt("gone", 1);
        store.setInt("kept", 2);
        store.setInt("old", 3);
        ASSERT_TRUE(store.save());
        store.deleteKey("gone");
        // This key is set and deleted between two saves, so the deletion concerns a row the file
        // never had.
        store.setInt("brief", 4);
        store.deleteKey("brief");
        ASSERT_TRUE(store.save());
    }
    {
        SqlitePreferenceStore store(dir.path());
        EXPECT_FALSE(store.hasKey("gone"));
        EXPECT_FALSE(store.hasKey("brief"));
        EXPECT_EQ(store.getInt("kept"), 2);
        // The clearing has to be applied before the write that follows it. Of "kept", "old" and
        // "after", only "after" may remain, hence the single row counted below.
        store.deleteAll();
        store.setInt("after", 5);
        ASSERT_TRUE(store.save());
    }
    FileView view(file());
    EXPECT_EQ(view.rows(), 1);
    SqlitePreferenceStore store(dir.path());
    EXPECT_FALSE(store.hasKey("kept"));
    EXPECT_EQ(store.getInt("after"), 5) << "a write after deleteAll survives it";
}

TEST_F(SqlitePreferenceStoreTest, NothingToOpenKeepsValuesInMemoryAndSaysSo) {
    // SQLite creates a missing file but not a missing folder, so the opening fails here even with
    // full permissions.
    SqlitePreferenceStore store(dir.file("no/such/dir"));
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(store.state(), SqlitePreferenceStore::State::Unavailable);
    store.setInt("total_money", 300);
    EXPECT_EQ(store.getInt("total_money"), 300);
    EXPECT_FALSE(store.save());
    EXPECT_NE(store.lastError().find("prefs.sqlite3"), std::string::npos) << store.lastError();
}

// A store of many rows, so that the table spans several pages, then the bytes of one page scrambled.
static void writeScrambledStore(const std::string& path) {
    {
        // The rollback journal mode puts all rows in the main file, with no log from which the
        // scrambled page could be restored.
        FileView view(path);
        view.exec("PRAGMA journal_mode=DELETE");
        view.exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
        // Each value is 40 random bytes in hex, 80 characters, so 400 rows hold 32000 characters
        // of values, about eight pages of 4096 bytes.
        view.exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
            "INSERT INTO prefs SELECT 'key' || i, hex(randomblob(40)) FROM n");
    }
    // Opening for both reading and writing keeps the existing bytes; an output stream alone would
    // truncate the file. The 3000 bytes run from offset 4104 to 7103, which stays inside the
    // second page, so page one with the header and schema is untouched.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4096 + 8);  // the table's root page, past its first bytes
    for (int i = 0; i < 3000; ++i)
        file.put(static_cast<char>(i * 37 + 11));
}

// A missing file reads as an empty string, which the last test relies on for a log that has no
// file.
static std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SqlitePreferenceStoreTest, ADamagedFileIsKeptAsideUnderAFreeNameAndAFreshStoreMade) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> damage;
    } cases[] = {
        {"not a database",
         [](const std::string& path) { std::ofstream(path) << "not a database, just text"; }},
        {"a scrambled page", writeScrambledStore},
    };
    for (const auto& c : cases) {
        TempDir here;
        const std::string path = here.file(SqlitePreferenceStore::kFileName);
        c.damage(path);
        const std::string damaged = contentOf(path);
        // Takes the first choice of name, so the store has to move on to ".damaged2" and leave
        // this file alone.
        std::ofstream(path + ".damaged") << "an earlier kept file";
        {
            SqlitePreferenceStore store(here.path());
            EXPECT_EQ(store.state(), SqlitePreferenceStore::State::Replaced)
                << c.what << ": " << store.lastError();
            EXPECT_EQ(store.keptAside(), path + ".damaged2") << c.what;
            EXPECT_FALSE(store.hasKey("key1")) << c.what;
            store.setInt("total_money", 300);
            EXPECT_TRUE(store.save()) << c.what << ": " << store.lastError();
        }
        EXPECT_EQ(contentOf(path + ".damaged2"), damaged) << c.what << ": kept as it was";
        EXPECT_EQ(contentOf(path + ".damaged"), "an earlier kept file") << c.what << ": never overwritten";
        // A second opening finds an ordinary store, so the replacement is reported once and not at
        // every launch.
        SqlitePreferenceStore reopened(here.path());
        EXPECT_EQ(reopened.state(), SqlitePreferenceStore::State::Writable) << c.what;
        EXPECT_EQ(reopened.getInt("total_money"), 300) << c.what;
    }
}

// Runs `check` as an ordinary user: file permissions do not bind root. Returns what it found wrong.
static std::string asOrdinaryUser(const std::function<std::string()>& check) {
    // Without root the check runs in this process and its message comes back whole. As root it
    // runs in a child, because dropping the user id cannot be undone, and only pass or fail
    // returns through the exit status.
    if (geteuid() != 0) return check();
    const pid_t child = fork();
    if (child == 0) {
        // The group has to go first, since a process that has given up root may no longer change
        // it.
        const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
        // If dropping root failed, the check is not run and the child reports failure. Using _exit
        // keeps the child from running the parent's exit handlers and flushing its buffered output
        // a second time.
        _exit(dropped && check().empty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "the read-only checks failed";
}

TEST_F(SqlitePreferenceStoreTest, AStoreThatCannotBeWrittenOpensReadOnlyWithItsProgress) {
    // The first round makes both file and folder read-only, the second the folder alone. In WAL
    // mode SQLite needs a log and a shared-memory file beside the database, so a folder that takes
    // no new files is enough to stop ordinary writing.
    for (const bool folderOnly : {false, true}) {
        TempDir here;
        {
            SqlitePreferenceStore store(here.path());
            store.setInt("total_money", 1234);
            ASSERT_TRUE(store.save());
        }
        const std::string path = here.file(SqlitePreferenceStore::kFileName);
        if (!folderOnly)
            std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::group_read |
                                                   std::filesystem::perms::others_read);
        // The permissions for others matter when the tests run as root, because the child is then
        // no longer the owner. Execute permission on the folder is what lets it reach the file
        // inside.
        std::filesystem::permissions(
            here.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                             std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
        const std::string before = contentOf(path);
        // Problems are returned as text because an EXPECT that failed in a forked child would be
        // recorded only there and lost to the parent.
        const std::string problem = asOrdinaryUser([&here] {
            SqlitePreferenceStore store(here.path());
            if (store.state() != SqlitePreferenceStore::State::ReadOnly)
                return "not read-only: " + store.lastError();
            if (store.getInt("total_money") != 1234) return std::string("the progress does not read");
            store.setInt("total_money", 99);
            if (store.save()) return std::string("a save was reported done");
            if (store.lastError().find("read-only") == std::string::npos) return "said: " + store.lastError();
            return std::string();
        });
        EXPECT_EQ(problem, "") << (folderOnly ? "read-only folder" : "read-only file and folder");
        // Identical bytes show that neither the opening nor the refused save changed the file.
        EXPECT_EQ(contentOf(path), before);
        // Removing files from a folder needs write permission on it. The checks since the change
        // are EXPECTs, so a failure does not skip this step.
        std::filesystem::permissions(here.path(), std::filesystem::perms::owner_all);
    }
}

TEST_F(SqlitePreferenceStoreTest, IntegersReadInSixtyFourBitsAndOtherKindsReadAsOther) {
    {
        // Opened only to have the store create its own table; the rows come from the view below,
        // since setInt cannot write values beyond an int.
        SqlitePreferenceStore store(dir.path());
        ASSERT_TRUE(store.isOpen());
    }
    {
        FileView view(file());
        ASSERT_TRUE(
            view.exec("INSERT INTO prefs VALUES('big', 9999999999), ('small', -9999999999), "
                      "('real', 1.5), ('blob', x'00ff'), ('null', NULL), ('text', 'abc')"));
    }
    SqlitePreferenceStore store(dir.path());
    // Keeping only the low 32 bits would give 9999999999 - 2 * 4294967296 = 1410065407, a
    // plausible but wrong amount. The store clamps to the nearest int instead.
    EXPECT_EQ(store.getInt("big"), INT_MAX) << "saturated, not cut to 1410065407";
    EXPECT_EQ(store.getInt("small"), INT_MIN);
    const struct {
        const char* key;
        SqlitePreferenceStore::ValueKind kind;
        const char* text;
    } kinds[] = {
        {"real", SqlitePreferenceStore::ValueKind::Other, "1.5"},
        {"blob", SqlitePreferenceStore::ValueKind::Other, "x'00ff'"},
        {"null", SqlitePreferenceStore::ValueKind::Other, "NULL"},
        {"text", SqlitePreferenceStore::ValueKind::String, "abc"},
        {"big", SqlitePreferenceStore::ValueKind::Int, "2147483647"},
    };
    // For "big" the text is the clamped 2147483647, not the number in the file. The kinds other
    // than Int give the fallback -7, even the real 1.5, which is not rounded.
    for (const auto& k : kinds) {
        EXPECT_EQ(store.kindOf(k.key), k.kind) << k.key;
        EXPECT_EQ(store.textOf(k.key), k.text) << k.key;
        EXPECT_EQ(store.getInt(k.key, -7), k.kind == SqlitePreferenceStore::ValueKind::Int ? INT_MAX : -7)
            << k.key;
    }
}

TEST_F(SqlitePreferenceStoreTest, ASaveWaitsBrieflyForAnotherWriterToFinish) {
    SqlitePreferenceStore store(dir.path());
    store.setInt("a", 1);
    FileView view(file());
    ASSERT_TRUE(view.exec("BEGIN IMMEDIATE"));
    // The lock is released after 20 ms, while the save is expected to be waiting. This thread does
    // not touch the view until the join.
    std::thread other([&view] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        view.exec("COMMIT");
    });
    const bool saved = store.save();
    other.join();
    EXPECT_TRUE(saved) << store.lastError();
    EXPECT_EQ(view.rows(), 1);
}

namespace {

// The store's saves as a process killed after them leaves them: in the log, not yet in the file.
void saveThenDie(const std::string& directory, const std::function<bool(SqlitePreferenceStore&)>& saves) {
    // The child leaves through _exit, so the store's destructor does not run and its connection is
    // never closed, which would otherwise fold the log in.
    const pid_t child = fork();
    if (child == 0) {
        SqlitePreferenceStore store(directory);
        _exit(saves(store) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A failed ASSERT returns from this helper only, and the calling test carries on with its
    // failure recorded.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the saves before the kill failed";
    ASSERT_GT(std::filesystem::file_size(directory + "/prefs.sqlite3-wal"), 0u) << "nothing left in the log";
}

// Each call is a save of its own, so chained calls leave several commits in the log, the last one
// holding the current value.
bool saveMoney(SqlitePreferenceStore& store, int money) {
    store.setInt("total_money", money);
    return store.save();
}

// A missing log and an empty one both count as 0, since neither holds anything to replay. The
// error_code overload keeps a missing file from throwing.
uintmax_t logSize(const std::string& file) {
    std::error_code missing;
    const uintmax_t size = std::filesystem::file_size(file + "-wal", missing);
    return missing ? 0 : size;
}

// Replaces the file's bytes alone; a log lying beside it stays, which is how a file and a log that
// do not match are made.
void writeContent(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

}  // namespace

TEST_F(SqlitePreferenceStoreTest, AnotherStoresLogBesideTheFileIsKeptAsideAndTheFilesProgressOpens) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> before;  // what the other file held before this build's saves
    } others[] = {
        {"a store made by this build", [](const std::string&) {}},
        {"a store of many keys from before stamps, laid out unlike this one",
         [](const std::string& path) {
             FileView view(path);
             view.exec("PRAGMA journal_mode=WAL");
             view.exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
             view.exec(
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                 "INSERT INTO prefs SELECT 'key' || i, hex(randomblob(40)) FROM n");
         }},
    };
    for (const auto& c : others) {
        TempDir here;
        TempDir other;
        c.before(other.file(SqlitePreferenceStore::kFileName));
        // The other store's log sets total_money to 5. Replaying it over this file would show 5
        // where 1234 is expected, or mix pages of two databases.
        saveThenDie(other.path(), [](SqlitePreferenceStore& store) { return saveMoney(store, 5); });
        const std::string path = here.file(SqlitePreferenceStore::kFileName);
        {
            SqlitePreferenceStore store(here.path());
            store.setInt("role_level", 8);
            store.setInt("total_money", 1234);
            store.setInt("small_gk_star0", 2);
            ASSERT_TRUE(store.save());
        }
        // Taken before the foreign log is put beside it, to prove later that the kept copy was
        // made from the file before anything was replayed into it.
        const std::string found = contentOf(path);
        std::filesystem::copy_file(other.file("prefs.sqlite3-wal"), path + "-wal",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(path + ".damaged") << "an earlier kept file";
        {
            SqlitePreferenceStore store(here.path());
            EXPECT_EQ(store.state(), SqlitePreferenceStore::State::LogKeptAside)
                << c.what << ": " << store.lastError();
            EXPECT_EQ(store.getInt("total_money"), 1234) << c.what;
            EXPECT_EQ(store.getInt("role_level"), 8) << c.what;
            EXPECT_EQ(store.getInt("small_gk_star0"), 2) << c.what;
            EXPECT_EQ(store.keptAside(), path + ".damaged2") << c.what << ": never over another file";
            EXPECT_NE(store.openingNote().find("not its own"), std::string::npos) << store.openingNote();
            ASSERT_TRUE(saveMoney(store, 1300)) << store.lastError();
        }
        EXPECT_EQ(contentOf(path + ".damaged"), "an earlier kept file") << c.what;
        // Comparing inside EXPECT_TRUE keeps a failure from printing whole binary files.
        EXPECT_TRUE(contentOf(path + ".damaged2") == found) << c.what << ": the copy is of the file as found";
        EXPECT_EQ(logSize(path + ".damaged2"), logSize(other.file(SqlitePreferenceStore::kFileName)))
            << c.what << ": the log is kept whole beside the copy";
        SqlitePreferenceStore reopened(here.path());
        EXPECT_EQ(reopened.state(), SqlitePreferenceStore::State::Writable) << c.what;
        EXPECT_EQ(reopened.getInt("total_money"), 1300) << c.what;
        EXPECT_EQ(reopened.getInt("role_level"), 8) << c.what;
    }
}

TEST_F(SqlitePreferenceStoreTest, AnOlderCopyOfTheFileRestoredBesideTheNewerLogOpensAsRestored) {
    {
        SqlitePreferenceStore store(dir.path());
        ASSERT_TRUE(saveMoney(store, 100));
    }
    // The store is closed by now, so its log is folded in and the main file alone holds the 100.
    const std::string backup = contentOf(file());
    {
        SqlitePreferenceStore store(dir.path());
        ASSERT_TRUE(saveMoney(store, 200));
    }
    saveThenDie(dir.path(), [](SqlitePreferenceStore& store) { return saveMoney(store, 300); });
    // The file goes back to 100 while the log still carries 300 from the later run. The restored
    // file has to win, though the log once belonged to this very store.
    writeContent(file(), backup);
    {
        SqlitePreferenceStore store(dir.path());
        EXPECT_EQ(store.state(), SqlitePreferenceStore::State::LogKeptAside) << store.lastError();
        EXPECT_EQ(store.getInt("total_money"), 100);
        EXPECT_EQ(logSize(file()), 0u);
    }
    // SQLite finds a log by the database's name plus "-wal", so the log must be renamed along with
    // the copy. Reading 300 here shows that the set-aside pair still works together and the newer
    // progress is not lost.
    EXPECT_EQ(FileView(file() + ".damaged").query("SELECT value FROM prefs WHERE key = 'total_money'"),
              "300");
}

TEST_F(SqlitePreferenceStoreTest, AStoresOwnLogLeftByAKillIsReplayedAndFoldedIn) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> prepare;
        int money;
    } cases[] = {
        {"a first launch killed after its save",
         [](const std::string& d) {
             saveThenDie(d, [](SqlitePreferenceStore& s) { return saveMoney(s, 7); });
         },
         7},
        {"killed after several saves",
         [](const std::string& d) {
             { SqlitePreferenceStore(d).setInt("x", 1); }
             saveThenDie(d, [](SqlitePreferenceStore& s) { return saveMoney(s, 2) && saveMoney(s, 3); });
         },
         3},
        {"settled while away, then saved and killed",
         [](const std::string& d) {
             saveThenDie(d, [](SqlitePreferenceStore& s) {
                 return saveMoney(s, 4) && s.settle() && saveMoney(s, 5);
             });
         },
         5},
        {"killed while folding the log in, after it was all copied",
         [](const std::string& d) {
             saveThenDie(d, [](SqlitePreferenceStore& s) { return saveMoney(s, 6); });
             // A passive checkpoint copies the log into the file without shortening it, and
             // keepLog stops the close from removing it. The file is complete, yet a full log
             // still lies beside it.
             FileView(d + "/prefs.sqlite3", true).exec("PRAGMA wal_checkpoint(PASSIVE)");
         },
         6},
        {"folding in cut short by a reader, then saved and killed",
         [](const std::string& d) {
             // A plain BEGIN takes no snapshot until the first read, so the count is what pins the
             // reader at the value 2. The save of 3 then lies beyond what settle may copy, and
             // settle reports false. When the reader closes, the store's connection is still open,
             // so the log stays.
             saveThenDie(d, [&d](SqlitePreferenceStore& s) {
                 FileView reader(d + "/prefs.sqlite3");
                 if (!saveMoney(s, 1) || !s.settle() || !saveMoney(s, 2) || !reader.exec("BEGIN") ||
                     reader.query("SELECT count(*) FROM prefs") != "1" || !saveMoney(s, 3))
                     return false;
                 // The reader still sees 2: only that much is folded in, and the file holds a stamp from
                 // the middle of the log.
                 return !s.settle() && reader.exec("COMMIT") && saveMoney(s, 9);
             });
         },
         9},
        {"a store written before stamps",
         [](const std::string& d) {
             FileView view(d + "/prefs.sqlite3", true);
             view.exec("PRAGMA journal_mode=WAL");
             view.exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
             view.exec("INSERT INTO prefs VALUES('total_money', 8)");
         },
         8},
    };
    for (const auto& c : cases) {
        TempDir here;
        c.prepare(here.path());
        const std::string path = here.file(SqlitePreferenceStore::kFileName);
        // Without a log left behind, a case would pass without testing any replay.
        ASSERT_GT(logSize(path), 0u) << c.what;
        {
            SqlitePreferenceStore store(here.path());
            EXPECT_EQ(store.state(), SqlitePreferenceStore::State::Writable)
                << c.what << ": " << store.lastError();
            EXPECT_EQ(store.getInt("total_money"), c.money) << c.what;
            EXPECT_EQ(store.openingNote(), "") << c.what;
            // Checked while the store is still open, because closing would empty the log anyway
            // and hide a missed fold at opening.
            EXPECT_EQ(logSize(path), 0u) << c.what << ": folded into the file at opening";
        }
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged")) << c.what;
        EXPECT_EQ(SqlitePreferenceStore(here.path()).getInt("total_money"), c.money) << c.what;
    }
}

TEST_F(SqlitePreferenceStoreTest, TheLogIsEmptyWheneverTheGameIsNotWriting) {
    {
        SqlitePreferenceStore store(dir.path());
        ASSERT_TRUE(saveMoney(store, 1));
        EXPECT_GT(logSize(file()), 0u) << "a save syncs its log only";
        EXPECT_TRUE(store.settle());
        EXPECT_EQ(logSize(file()), 0u) << "settled";
        EXPECT_EQ(FileView(file()).query("SELECT value FROM prefs WHERE key = 'total_money'"), "1");
        // 5 << 20 is 5242880 bytes, or 1280 pages of 4096, so this one save passes the thousand
        // pages.
        store.setString("EquipManager", std::string(5 << 20, 'x'));  // past a thousand pages of log
        ASSERT_TRUE(store.save());
        EXPECT_EQ(logSize(file()), 0u) << "a long log is folded in after its save";
        ASSERT_TRUE(saveMoney(store, 2));
    }
    EXPECT_EQ(logSize(file()), 0u) << "closed";
    EXPECT_EQ(SqlitePreferenceStore(dir.path()).getInt("total_money"), 2);
}

TEST_F(SqlitePreferenceStoreTest, AnEmptyStoreOrOneWithoutItsTableIsKeptAsideToldOnlyWithSignsOfPlay) {
    TempDir other;
    // The cases below copy this log when they are prepared, so the other folder has to live as
    // long as the loop.
    saveThenDie(other.path(), [](SqlitePreferenceStore& store) { return saveMoney(store, 5); });
    const std::string deadLog = other.file("prefs.sqlite3-wal");
    const struct {
        const char* what;
        std::function<void(const std::string&)> prepare;
        // When told is true the store reports Replaced and names the kept copy. Otherwise it
        // reports Writable with an empty keptAside, and only the opening note mentions the copy.
        bool told;
        const char* kept;
    } cases[] = {
        {"an empty file", [](const std::string& path) { writeContent(path, ""); }, false, ".damaged"},
        {"an empty file beside a log",
         [&deadLog](const std::string& path) {
             writeContent(path, "");
             std::filesystem::copy_file(deadLog, path + "-wal");
         },
         true, ".damaged"},
        {"a log without its file",
         [&deadLog](const std::string& path) { std::filesystem::copy_file(deadLog, path + "-wal"); }, true,
         ".damaged-wal"},
        {"a database without tables",
         [](const std::string& path) { FileView(path).exec("PRAGMA user_version=3"); }, false, ".damaged"},
        {"another program's database",
         [](const std::string& path) {
             FileView view(path);
             view.exec("CREATE TABLE scores(name TEXT, points INTEGER)");
             view.exec("INSERT INTO scores VALUES('a', 1)");
         },
         true, ".damaged"},
    };
    // A log, or another program's table with rows, counts as something to tell about; an empty
    // file or a database without tables does not. In each case the old content is kept and the new
    // store can save at once.
    for (const auto& c : cases) {
        TempDir here;
        const std::string path = here.file(SqlitePreferenceStore::kFileName);
        c.prepare(path);
        const std::string found = contentOf(path);
        const uintmax_t foundLog = logSize(path);
        {
            SqlitePreferenceStore store(here.path());
            EXPECT_EQ(store.state(), c.told ? SqlitePreferenceStore::State::Replaced
                                            : SqlitePreferenceStore::State::Writable)
                << c.what << ": " << store.lastError();
            EXPECT_EQ(store.keptAside(), c.told ? path + c.kept : "") << c.what;
            EXPECT_NE(store.openingNote().find("kept as " + path + c.kept), std::string::npos)
                << c.what << ": " << store.openingNote();
            EXPECT_FALSE(store.hasKey("total_money")) << c.what;
            EXPECT_TRUE(saveMoney(store, 300)) << c.what << ": " << store.lastError();
        }
        EXPECT_TRUE(std::filesystem::exists(path + c.kept)) << c.what;
        // Where only a log was found there is no file to keep, and the kept name is the log's own,
        // ".damaged-wal".
        if (std::filesystem::exists(path + ".damaged")) {
            EXPECT_TRUE(contentOf(path + ".damaged") == found) << c.what << ": kept as it was";
        }
        // In the cases without a log both sizes are 0, so this also shows that no log was made up
        // beside the copy.
        EXPECT_EQ(logSize(path + ".damaged"), foundLog) << c.what << ": its log kept beside it";
        SqlitePreferenceStore reopened(here.path());
        EXPECT_EQ(reopened.state(), SqlitePreferenceStore::State::Writable) << c.what;
        EXPECT_EQ(reopened.getInt("total_money"), 300) << c.what;
    }
}
