// The player's name read from the first target, again only when it changes.
#include "core/composer/player_name.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class PlayerNameReaderTest : public testing::Test {
protected:
    TempFolder folder;
    std::string path = folder.file("sof2mp.cfg");
    core::PlayerNameReader reader;
};

TEST_F(PlayerNameReaderTest, ReadsTheFileAgainWhenItChanges)
{
    // The path names no file yet, and a missing file gives no name rather than an error.
    EXPECT_EQ(reader.nameIn(path), std::nullopt);
    writeBytes(path, "seta name Ann\r\n");
    EXPECT_EQ(reader.nameIn(path), "Ann");
    // The new text is 17 bytes against 15 before, so the file's size differs even if both writes
    // share one timestamp.
    writeBytes(path, "seta name Bobby\r\n");
    EXPECT_EQ(reader.nameIn(path), "Bobby");
}

TEST_F(PlayerNameReaderTest, AFolderSetsNoName) { EXPECT_EQ(reader.nameIn(folder.path().string()), std::nullopt); }

} // namespace
