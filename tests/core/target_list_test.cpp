/*
 * Checks the list of seven target names in memory, then the check that judges such a list against
 * the disk. The second half needs real files in a temporary folder, since its answers depend on
 * what exists there.
 */
#include "core/settings/target_list.h"

#include "core/settings/target_check.h"
#include "support/temp_folder_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

TEST(TargetList, TextsRoundTripInSlotOrder)
{
    const core::TargetList::Texts texts{"a", "b", "c", "d", "e", "f", "g"};
    const core::TargetList list = core::TargetList::fromTexts(texts);
    EXPECT_EQ(list.addrs, "a");
    EXPECT_EQ(list.filef, "g");
    EXPECT_EQ(list.texts(), texts);
    // others() leaves out slot 0, so its index is one less than the slot: others()[5] is slot 6.
    EXPECT_EQ(list.others()[0], "b");
    EXPECT_EQ(list.others()[5], "g");
}

class CheckTargets : public TempFolderTest {};

// Before a list is stored: a file whose folder is missing, and a name that
// is a folder, are named; empty slots, existing and new files are not.
TEST_F(CheckTargets, NamesMissingFoldersAndFolders)
{
    std::filesystem::create_directories(root() / "game" / "mp");
    write(path("game/mp/sof2mp.cfg"), "");
    const core::TargetList::Texts texts{path("game/mp/sof2mp.cfg"),  path("game/mp/new.cfg"), "",
                                        path("gone/mp/sof2mp.cfg"),  path("game/mp"),         "sof2mp.cfg",
                                        path("game/mp/sof2mp.cfg/x")};

    const core::TargetCheck check = core::checkTargets(texts);

    // game/mp/sof2mp.cfg/x counts as having no folder because its parent is a file. The bare name
    // in slot 5 is in neither list, and names come in slot order.
    EXPECT_EQ(check.missingFolder,
              (std::vector<std::string>{path("gone/mp/sof2mp.cfg"), path("game/mp/sof2mp.cfg/x")}));
    EXPECT_EQ(check.folders, std::vector<std::string>{path("game/mp")});
    EXPECT_FALSE(check.allUsable());
    EXPECT_TRUE(core::checkTargets({path("game/mp/sof2mp.cfg"), "", "", "", "", "", ""}).allUsable());
}
