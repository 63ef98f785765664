/*
 * Checks which boxes of a seven-text target list receive the config files a search found. Each
 * test hands fillEmptySlots the boxes and the found files, then checks the plan it returns:
 * placements, a count of files already named, and lists of indexes for files that got no box.
 * Where boxes are compared, filled() first carries out the placements on a copy, so the tests see
 * the final texts.
 */
#include "core/finder/slot_filling.h"

#include "support/made_up_home.h"

#include <gtest/gtest.h>

#include <ostream>

using finder::FoundConfig;
using Texts = core::TargetList::Texts;

namespace {

// The boxes after placing the files as told.
Texts filled(Texts boxes, const std::vector<FoundConfig>& found, const finder::SlotFilling& filling)
{
    // Both numbers are indexes: slot into the boxes, found into the list given to fillEmptySlots.
    // That same list, in the same order, must be passed here.
    for (const finder::Placement& placement : filling.placed)
        boxes[placement.slot] = found[placement.found].path;
    return boxes;
}

struct FillCase {
    const char* name;
    Texts boxes;
    std::vector<std::string> found;
    Texts after;
    std::size_t alreadyNamed;
    // Compared with the size of noRoom only; which files were left over is checked in a later
    // test.
    std::size_t leftOver;

    friend void PrintTo(const FillCase& row, std::ostream* out) { *out << row.name; }
};

class FillEmptySlots : public testing::TestWithParam<FillCase> {};

TEST_P(FillEmptySlots, FirstEmptyBoxFirstWithFilesNoBoxNames)
{
    const FillCase& row = GetParam();
    std::vector<FoundConfig> found;
    // With false and no further paths, no file is a VirtualStore copy or hidden by one, so hidden
    // must stay empty.
    for (const std::string& path : row.found)
        found.push_back({path, false});

    const finder::SlotFilling filling = finder::fillEmptySlots(row.boxes, found);

    EXPECT_EQ(filled(row.boxes, found, filling), row.after);
    EXPECT_EQ(filling.alreadyNamed, row.alreadyNamed);
    EXPECT_EQ(filling.noRoom.size(), row.leftOver);
    EXPECT_TRUE(filling.hidden.empty());
}

// In NoBoxLeft, boxes 5 and 6 are empty, so /a and /b go there, while /c and /d make leftOver 2.
// In NamedFilesLeftOut, box 0 already holds /b, so it counts as named, and /a and /c take boxes 1
// and 2.
INSTANTIATE_TEST_SUITE_P(
    Boxes, FillEmptySlots,
    testing::Values(
        FillCase{"AllEmpty", {}, {"/a", "/b", "/c"}, {"/a", "/b", "/c", "", "", "", ""}, 0, 0},
        FillCase{"AroundFilledBoxes",
                 {"", "/mine", "", "/other", "", "", ""},
                 {"/a", "/b", "/c"},
                 {"/a", "/mine", "/b", "/other", "/c", "", ""},
                 0,
                 0},
        FillCase{"NamedFilesLeftOut",
                 {"/b", "", "", "", "", "", ""},
                 {"/a", "/b", "/c"},
                 {"/b", "/a", "/c", "", "", "", ""},
                 1,
                 0},
        FillCase{"ABlankIsNoEmptyBox", {" ", "", "", "", "", "", ""}, {"/a"}, {" ", "/a", "", "", "", "", ""}, 0, 0},
        FillCase{"NoBoxLeft",
                 {"/1", "/2", "/3", "/4", "/5", "", ""},
                 {"/a", "/b", "/c", "/d"},
                 {"/1", "/2", "/3", "/4", "/5", "/a", "/b"},
                 0,
                 2},
        FillCase{"EveryBoxFilled",
                 {"/1", "/2", "/3", "/4", "/5", "/6", "/7"},
                 {"/a"},
                 {"/1", "/2", "/3", "/4", "/5", "/6", "/7"},
                 0,
                 1}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

// The game reads the VirtualStore copy: the original it hides goes in no
// box, and is told apart from the files left out for want of a box.
TEST(FillEmptySlots, AnOriginalAVirtualStoreCopyHidesIsLeftOut)
{
    // The third field of the second entry is the path of the copy that hides it. With two boxes
    // free, index 1 must use neither: /a at index 2 gets the last one and /b at index 3 finds no
    // room.
    const std::vector<FoundConfig> found{
        {"/store/sof2mp.cfg", true}, {"/pf/sof2mp.cfg", false, "/store/sof2mp.cfg"}, {"/a", false}, {"/b", false}};
    const Texts boxes{"/1", "/2", "/3", "/4", "/5", "", ""};

    const finder::SlotFilling filling = finder::fillEmptySlots(boxes, found);

    EXPECT_EQ(filled(boxes, found, filling), (Texts{"/1", "/2", "/3", "/4", "/5", "/store/sof2mp.cfg", "/a"}));
    EXPECT_EQ(filling.hidden, std::vector<std::size_t>{1});
    EXPECT_EQ(filling.noRoom, std::vector<std::size_t>{3});
}

// Under Wine the game reads the original: the VirtualStore copy goes in no box.
TEST(FillEmptySlots, AWineVirtualStoreCopyIsLeftOut)
{
    // Here the copy's fourth field names its original. The copy comes first in the list, yet box 1
    // must go to the original at index 1.
    const std::vector<FoundConfig> found{{"/pfx/store/sof2mp.cfg", true, "", "/pfx/pf/sof2mp.cfg"},
                                         {"/pfx/pf/sof2mp.cfg", false}};
    const Texts boxes{"/1", "", "", "", "", "", ""};

    const finder::SlotFilling filling = finder::fillEmptySlots(boxes, found);

    EXPECT_EQ(filled(boxes, found, filling), (Texts{"/1", "/pfx/pf/sof2mp.cfg", "", "", "", "", ""}));
    EXPECT_EQ(filling.unreadCopies, std::vector<std::size_t>{0});
    EXPECT_TRUE(filling.hidden.empty());
}

// Symbolic links, as POSIX systems have them.
#ifndef _WIN32
TEST(FillEmptySlots, AFileNamedByAnotherPathIsNamed)
{
    // The box reaches the file through the link and the search result through the real folder. The
    // two texts differ, so comparing them alone would place the same file twice.
    MadeUpHome home;
    const std::string config = home.install(".local/share/Steam/steamapps/common/SOF2");
    home.makeFolder(".steam");
    home.link(".steam/steam", ".local/share/Steam");
    const Texts boxes{home.at(".steam/steam/steamapps/common/SOF2/base/mp/sof2mp.cfg")};

    const finder::SlotFilling filling = finder::fillEmptySlots(boxes, {{config, false}});

    EXPECT_TRUE(filling.placed.empty());
    EXPECT_EQ(filling.alreadyNamed, 1u);
}
#endif

} // namespace
