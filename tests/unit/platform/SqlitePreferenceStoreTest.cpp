#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <fstream>
#include <string>

#include "platform/SqlitePreferenceStore.h"
#include "unit/platform/TempDir.h"

using platform::SqlitePreferenceStore;

namespace {

// A second connection to the same file, to see what is really on disk.
class FileView {
public:
    explicit FileView(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~FileView() { sqlite3_close(db_); }
    FileView(const FileView&) = delete;
    FileView& operator=(const FileView&) = delete;

    // The first column of the first row as text, "<none>" when there is no row.
    std::string query(const std::string& sql, const std::string& param = {}) const {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return "<error>";
        if (sql.find('?') != std::string::npos)
            sqlite3_bind_text(s, 1, param.data(), static_cast<int>(param.size()), nullptr);
        std::string out = "<none>";
        if (sqlite3_step(s) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(s, 0);
            out = text ? reinterpret_cast<const char*>(text) : "<null>";
        }
        sqlite3_finalize(s);
        return out;
    }
    std::string typeOf(const std::string& key) const {
        return query("SELECT typeof(value) FROM prefs WHERE key = ?", key);
    }
    int rows() const { return std::stoi(query("SELECT count(*) FROM prefs")); }
    bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db_ = nullptr;
};

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string file() const { return dir.file(SqlitePreferenceStore::kFileName); }
};

}  // namespace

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

    ASSERT_TRUE(view.exec("BEGIN IMMEDIATE")) << "another writer holds the lock";
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.lastError().empty());
    EXPECT_EQ(store.getString("c"), "three") << "the game goes on with the values in memory";
    ASSERT_TRUE(view.exec("COMMIT"));
    EXPECT_EQ(view.rows(), 0) << "a failed save wrote nothing";

    EXPECT_TRUE(store.save()) << store.lastError();
    EXPECT_TRUE(store.lastError().empty());
    EXPECT_EQ(view.rows(), 3) << "the kept changes went in with the next save";
    EXPECT_EQ(view.query("SELECT value FROM prefs WHERE key = ?", "b"), "2");
}

TEST_F(SqlitePreferenceStoreTest, AWriteFailingHalfwayLeavesTheFileAsItWas) {
    SqlitePreferenceStore store(dir.path());
    store.setInt("a", 1);
    ASSERT_TRUE(store.save());
    FileView view(file());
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
        store.setInt("brief", 4);
        store.deleteKey("brief");
        ASSERT_TRUE(store.save());
    }
    {
        SqlitePreferenceStore store(dir.path());
        EXPECT_FALSE(store.hasKey("gone"));
        EXPECT_FALSE(store.hasKey("brief"));
        EXPECT_EQ(store.getInt("kept"), 2);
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

TEST_F(SqlitePreferenceStoreTest, FailedOpenKeepsValuesInMemoryAndSaysSo) {
    std::ofstream(file()) << "not a database, just a damaged save file of some length";
    for (const std::string& where : {dir.file("no/such/dir"), dir.path()}) {
        SqlitePreferenceStore store(where);
        EXPECT_FALSE(store.isOpen()) << where;
        store.setInt("total_money", 300);
        EXPECT_EQ(store.getInt("total_money"), 300);
        EXPECT_FALSE(store.save());
        EXPECT_NE(store.lastError().find("prefs.sqlite3"), std::string::npos) << store.lastError();
    }
}
