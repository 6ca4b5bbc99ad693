#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/LocalFileSource.h"
#include "platform/SdlFileSource.h"
#include "unit/platform/TempDir.h"

// The game's files through SDL's file layer (as on Android, where they are assets), and the plain
// reader of the tools, alike: bytes as they are, nothing for what is not a readable file.
TEST(SdlFileSource, ReadsAFileWholeAndByteForByteAndNothingElse) {
    TempDir dir;
    const std::string bytes = std::string("a,b\r\n侠,x\r\n") + '\0' + std::string(200000, 'z');
    std::ofstream(dir.file("t.csv"), std::ios::binary) << bytes;
    std::filesystem::create_directories(dir.file("folder.csv"));
    std::ofstream(dir.file("empty.csv"), std::ios::binary).close();

    platform::SdlFileSource sdl;
    engine::LocalFileSource local;
    for (engine::FileSource* files :
         {static_cast<engine::FileSource*>(&sdl), static_cast<engine::FileSource*>(&local)}) {
        EXPECT_EQ(files->read(dir.file("t.csv")), bytes);
        EXPECT_EQ(files->read(dir.file("empty.csv")), std::string());
        EXPECT_EQ(files->read(dir.file("missing.csv")), std::nullopt);
        EXPECT_EQ(files->read(dir.file("folder.csv")), std::nullopt);
    }
}
