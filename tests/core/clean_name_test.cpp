// The name the server makes of the player's name setting.
#include "core/composer/clean_name.h"

#include "support/row_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace {

struct CleanCase {
    const char* name;
    // This is a std::string because the NUL row needs its length given: 7 bytes, with the NUL at
    // index 3.
    std::string setting;
    bool teamGame;
    std::string cleaned;
    // Bytes of the setting used up, not the length of the cleaned name: "^0  Ann" uses 7 bytes for
    // a name of 3. A lone caret at the end is not among them, so "Ann^" gives 3.
    std::size_t read;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the raw
// bytes, which can hold tabs or a NUL.
void PrintTo(const CleanCase& row, std::ostream* out) { *out << row.name; }

class CleanName : public testing::TestWithParam<CleanCase> {};

TEST_P(CleanName, IsTheNameTheServerKeeps)
{
    const core::CleanName clean = core::cleanName(GetParam().setting, GetParam().teamGame);
    EXPECT_EQ(clean.name, GetParam().cleaned);
    EXPECT_EQ(clean.read, GetParam().read);
}

// The lengths sit around the 35-byte limit: 33 leaves room for one two-byte code, 34 leaves a
// single byte that no code fits into, 35 fills it and 40 runs past it.
const std::string x33(33, 'x');
const std::string x34(34, 'x');
const std::string x35(35, 'x');
const std::string x40(40, 'x');

// Some rules show only in the longer rows. A kept code does not restart the count of blanks: in "a
// ^1  b" two blanks stand before the code and one after it, so the fourth goes. A code that would
// make 36 bytes ends the name, and the y after it is lost although one byte was free. A caret pair
// is outside the limit, so a name can reach 37 bytes.
INSTANTIATE_TEST_SUITE_P(
    Settings, CleanName,
    testing::Values(CleanCase{"a plain name", "Ann", false, "Ann", 3},
                    CleanCase{"leading blanks go", "   Ann", false, "Ann", 6},
                    CleanCase{"blanks after a dropped black code still lead", "^0  Ann", false, "Ann", 7},
                    CleanCase{"a blank after a kept code is inside the name", "^1 Ann", false, "^1 Ann", 6},
                    CleanCase{"a fourth blank in a row goes", "a    b", false, "a   b", 6},
                    CleanCase{"a colour code does not end a row of blanks", "a  ^1  b", false, "a  ^1 b", 8},
                    CleanCase{"tabs are not counted as blanks", "a\t\t\t\tb", false, "a\t\t\t\tb", 6},
                    CleanCase{"trailing blanks and tabs go", "Ann \t ", false, "Ann", 6},
                    CleanCase{"every code meaning black goes", "^0a^8b^hc^pd^xe", false, "abcde", 15},
                    CleanCase{"other codes stay without teams", "^1a^jb^-c", false, "^1a^jb^-c", 9},
                    CleanCase{"a team game drops every code", "^1a^jb^-c", true, "abc", 9},
                    CleanCase{"a caret pair stays, even in a team game", "a^^1b", true, "a^^1b", 5},
                    CleanCase{"a caret at the end goes", "Ann^", false, "Ann", 3},
                    // The game trims the blank off a caret-and-tab pair and keeps the caret.
                    CleanCase{"a caret whose tab is trimmed stays", "Ann^\t", false, "Ann^", 5},
                    CleanCase{"a NUL ends the name", std::string("Ann\0Bob", 7), false, "Ann", 3},
                    CleanCase{"an empty name is unnamed", "", false, "UnnamedPlayer", 0},
                    CleanCase{"blanks alone are unnamed", "   ", false, "UnnamedPlayer", 3},
                    CleanCase{"codes alone are unnamed", "^1^2", false, "UnnamedPlayer", 4},
                    CleanCase{"a caret pair alone is unnamed", "^^", false, "UnnamedPlayer", 2},
                    CleanCase{"a black name is unnamed", "^0", false, "UnnamedPlayer", 2},
                    // Trailing blanks go after the characters were counted.
                    CleanCase{"a code with a blank after it is a name", "^1 ", false, "^1", 3},
                    CleanCase{"at most 35 bytes", x40, false, x35, 35},
                    CleanCase{"a code counts two bytes", "^1" + x40, false, "^1" + x33, 35},
                    CleanCase{"a code that no longer fits ends the name", x34 + "^1y", false, x34, 34},
                    CleanCase{"a dropped code costs nothing", "^0" + x40, false, x35, 37},
                    CleanCase{"a caret pair is copied without being counted", "^^" + x40, false, "^^" + x35, 37}),
    RowName());

} // namespace
