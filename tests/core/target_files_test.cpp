#include "core/settings/target_files.h"

#include "core/settings/target_check.h"
#include "support/temp_folder_test.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

using core::System;
using core::TargetList;

namespace {

// Which names are full paths, on each system, whatever system runs the test.
struct NameCase {
    const char* name;
    System system;
    bool full;
};

void PrintTo(const NameCase& row, std::ostream* out) { *out << '"' << row.name << '"'; }

class FullPath : public ::testing::TestWithParam<NameCase> {};

TEST_P(FullPath, OnlyAFullPathIsATarget)
{
    EXPECT_EQ(core::isFullPath(GetParam().name, GetParam().system), GetParam().full);
}

const NameCase kNameCases[] = {
    {"sof2mp.cfg", System::Posix, false},
    {"base/mp/sof2mp.cfg", System::Posix, false},
    {"./sof2mp.cfg", System::Posix, false},
    {"~/sof2mp.cfg", System::Posix, false},
    {"# my SOF2 configs", System::Posix, false},
    {" /home/ann/sof2mp.cfg", System::Posix, false},
    {"", System::Posix, false},
    {"/home/ann/sof2mp.cfg", System::Posix, true},
    {"/home/ann/sof2mp.cfg ", System::Posix, true},
    {"C:\\Games\\sof2mp.cfg", System::Posix, false},
    {"sof2mp.cfg", System::Windows, false},
    {"base\\mp\\sof2mp.cfg", System::Windows, false},
    {"C:sof2mp.cfg", System::Windows, false},
    {"\\Games\\sof2mp.cfg", System::Windows, false},
    {"/Games/sof2mp.cfg", System::Windows, false},
    {"C:\\Games\\sof2mp.cfg", System::Windows, true},
    {"c:/Games/sof2mp.cfg", System::Windows, true},
    {"\\\\server\\share\\sof2mp.cfg", System::Windows, true},
    {"\\\\?\\C:\\Games\\sof2mp.cfg", System::Windows, true},
};

INSTANTIATE_TEST_SUITE_P(Table, FullPath, ::testing::ValuesIn(kNameCases));

class TargetFiles : public TempFolderTest {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(path("game/mp"));
        write(path("game/mp/sof2mp.cfg"), "seta name Ann\r\n");
    }
};

// Every way of naming one file is one target, kept in the slot that named
// it first; other files, and files not there yet, stay targets of their own.
TEST_F(TargetFiles, NamesOfOneFileAreOneTarget)
{
    const std::string real = path("game/mp/sof2mp.cfg");
    std::filesystem::create_hard_link(real, path("game/hard.cfg"));
    TargetList::Texts texts{real,
                            path("game/mp/../mp/./sof2mp.cfg"),
                            path("game//mp//sof2mp.cfg"),
                            path("game/hard.cfg"),
                            path("game/new.cfg"),
                            path("game/./new.cfg"),
                            "sof2mp.cfg"};
#ifndef _WIN32
    ASSERT_EQ(::symlink("mp/sof2mp.cfg", path("game/link.cfg").c_str()), 0);
    texts[2] = path("game/link.cfg");
#endif

    const std::vector<core::TargetFile> files = core::distinctTargets(TargetList::fromTexts(texts));

    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].slot, 0u);
    EXPECT_EQ(files[0].path, real);
    EXPECT_EQ(files[1].slot, 4u);
    EXPECT_EQ(files[1].path, path("game/new.cfg"));
}

// A stored line that is not a full path (a bare name, a comment the player
// wrote) is never used: it is emptied and reported, the others kept.
TEST_F(TargetFiles, LinesThatAreNotFullPathsAreLeftOutAndNamed)
{
    const TargetList stored =
        TargetList::fromTexts({"# my SOF2 configs", path("game/mp/sof2mp.cfg"), "", "sof2mp.cfg", "", "", ""});

    const core::TargetsInForce inForce = core::targetsInForce(stored);

    EXPECT_EQ(inForce.targets.texts(), (TargetList::Texts{"", path("game/mp/sof2mp.cfg"), "", "", "", "", ""}));
    ASSERT_EQ(inForce.leftOut.size(), 2u);
    EXPECT_EQ(inForce.leftOut[0].slot, 0u);
    EXPECT_EQ(inForce.leftOut[0].text, "# my SOF2 configs");
    EXPECT_EQ(inForce.leftOut[1].slot, 3u);
    EXPECT_EQ(inForce.leftOut[1].text, "sof2mp.cfg");
}

// Before a list is stored: what is refused and what is asked about, box by box.
TEST_F(TargetFiles, CheckRefusesBareNamesAndAsksAboutTheRest)
{
    write(path("game/mp/autoexec.cfg"), "");
    // Windows drops a trailing blank: in a folder of its own, that name is no second name of box 1's file.
    std::filesystem::create_directories(path("other"));
    const TargetList::Texts texts{path("game/mp/sof2mp.cfg"),
                                  "sof2mp.cfg",
                                  path("game/mp/autoexec.cfg"),
                                  path("game/mp/../mp/sof2mp.cfg"),
                                  path("other/SOF2MP.CFG "),
                                  path("gone/mp/sof2mp.cfg"),
                                  path("game/mp")};

    const core::TargetCheck check = core::checkTargets(texts);

    EXPECT_TRUE(check.refused());
    EXPECT_EQ(check.notFullPath, std::vector<std::size_t>{1});
    EXPECT_EQ(check.notSof2mpCfg, std::vector<std::size_t>{2});
    EXPECT_EQ(check.sameFile, (std::vector<std::pair<std::size_t, std::size_t>>{{3, 0}}));
    EXPECT_EQ(check.blanksAround, std::vector<std::size_t>{4});
    EXPECT_EQ(check.missingFolder, std::vector<std::string>{path("gone/mp/sof2mp.cfg")});
    EXPECT_EQ(check.folders, std::vector<std::string>{path("game/mp")});
}

TEST_F(TargetFiles, CheckPassesAListOfDistinctConfigFiles)
{
    std::filesystem::create_directories(path("other/mp"));
    const core::TargetCheck check =
        core::checkTargets({path("game/mp/sof2mp.cfg"), "", path("other/mp/SoF2MP.cfg"), "", "", "", ""});
    EXPECT_TRUE(check.allUsable());
}

} // namespace
