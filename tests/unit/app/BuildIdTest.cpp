#include "app/BuildId.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// A replay must know whether it runs on the tables it was recorded with: one cell changed, or a table
// gone, must show in the tables' id.
TEST(BuildId, TheTablesIdFollowsEveryTableAndSaysWhenOneCannotBeRead) {
    const fs::path dir =
        fs::temp_directory_path() /
        ("wuxia-build-id-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(dir);
    fs::copy(WUXIA_DATA_DIR, dir, fs::copy_options::recursive);
    const std::string shipped = app::BuildId::tablesOf(nullptr, WUXIA_DATA_DIR);
    EXPECT_EQ(shipped.size(), 16u);
    EXPECT_EQ(app::BuildId::tablesOf(nullptr, dir.string()), shipped) << "a copy is the same tables";

    const fs::path gk = dir / "gk.csv";
    ASSERT_TRUE(fs::exists(gk));
    std::ofstream(gk, std::ios::app) << "\n";
    EXPECT_NE(app::BuildId::tablesOf(nullptr, dir.string()), shipped);

    fs::remove(gk);
    EXPECT_EQ(app::BuildId::tablesOf(nullptr, dir.string()), "unreadable");
    fs::remove_all(dir);
    EXPECT_FALSE(app::BuildId::code().empty());
}
