// The player's name as the game takes it from its configuration.
#include "core/composer/player_name.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

namespace {

struct NameCase {
    const char* name;
    std::string config;
    std::optional<std::string> playerName;
};

void PrintTo(const NameCase& row, std::ostream* out) { *out << row.name; }

class PlayerNameIn : public testing::TestWithParam<NameCase> {};

TEST_P(PlayerNameIn, IsWhatTheGameSets)
{
    EXPECT_EQ(core::playerNameIn(GetParam().config), GetParam().playerName);
}

INSTANTIATE_TEST_SUITE_P(
    Configs, PlayerNameIn,
    testing::Values(
        NameCase{"the game's own line", "seta name \"^1Big Boss\"\r\nbind F1 say hi\r\n", "^1Big Boss"},
        NameCase{"none", "bind F1 say hi\r\nseta nameplates 1\r\n", std::nullopt},
        NameCase{"the last one counts", "seta name One\r\nseta name \"Two\"\r\n", "Two"},
        NameCase{"set commands in any case join their words", "SETA NAME Big   Boss\r\n", "Big Boss"},
        NameCase{"set without a value changes nothing", "seta name Ann\r\nset name\r\n", "Ann"},
        NameCase{"the name command takes its first word", "seta name Ann; name Big Boss", "Big"},
        NameCase{"commented out", "seta name Ann\r\n// seta name Bob\r\n/* seta name Cid */\r\n", "Ann"},
        NameCase{"a NUL ends the reading", std::string("seta name Ann\r\n\0seta name Bob\r\n", 31), "Ann"},
        NameCase{"inside a quoted bind it is no setting", "bind F1 \"seta name Bob\"\r\n", std::nullopt},
        NameCase{"an empty name is a name", "seta name \"\"\r\n", ""}),
    [](const testing::TestParamInfo<NameCase>& info) {
        std::string out;
        for (const char* at = info.param.name; *at; ++at)
            out += std::isalnum(static_cast<unsigned char>(*at)) ? *at : '_';
        return out;
    });

class PlayerNameReaderTest : public testing::Test {
protected:
    TempFolder folder;
    std::string path = folder.file("sof2mp.cfg");
    core::PlayerNameReader reader;
};

TEST_F(PlayerNameReaderTest, ReadsTheFileAgainWhenItChanges)
{
    EXPECT_EQ(reader.nameIn(path), std::nullopt);
    writeBytes(path, "seta name Ann\r\n");
    EXPECT_EQ(reader.nameIn(path), "Ann");
    writeBytes(path, "seta name Bobby\r\n");
    EXPECT_EQ(reader.nameIn(path), "Bobby");
}

TEST_F(PlayerNameReaderTest, AFolderSetsNoName)
{
    EXPECT_EQ(reader.nameIn(folder.path().string()), std::nullopt);
}

} // namespace
