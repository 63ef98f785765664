#include "core/composer/bind_composer.h"

#include "core/composer/vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

using core::Selection;

// The row of the option named `objectName`; none for an empty name.
template <typename Table>
std::optional<std::size_t> row(const Table& table, std::string_view objectName)
{
    if (objectName.empty())
        return std::nullopt;
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const auto& option) { return option.objectName == objectName; });
    EXPECT_NE(found, table.end()) << objectName;
    return static_cast<std::size_t>(found - table.begin());
}

struct Click {
    std::string_view key;
    std::string_view kind;
    std::string_view sound;
    std::string text1;
    std::string text3;

    Selection selection() const
    {
        return Selection{row(core::kKeyTable, key), row(core::kKindTable, kind), row(core::kSoundTable, sound),
                         text1, text3};
    }
};

struct ComposeCase {
    const char* name;
    std::vector<Click> clicks; // one Create Bind each, in order
    std::string expected;      // the line of the last one
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const ComposeCase& row, std::ostream* out) { *out << row.name; }

class ComposeBind : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeBind, GivesTheLine)
{
    core::BindComposer composer;
    std::string line;
    for (const Click& click : GetParam().clicks)
        line = composer.compose(click.selection());
    EXPECT_EQ(line, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ComposeBind,
    ::testing::Values(
        ComposeCase{"KeyKindMessage", {{"Option7", "Typ_say", "", "", "hi"}}, "bind KP_Home Say hi"},
        ComposeCase{"SoundIgnoresMessage",
                    {{"Option13", "Typ_vsayteam", "Option24", "", "ignored"}},
                    "bind KP_rightarrow VSay_Team Clear"},
        ComposeCase{"EmptyMessageEndsInOneSpace", {{"Option28", "Typ_sayteam", "", "", ""}}, "bind Home Say_Team "},
        ComposeCase{"EmptyFreeKeyName", {{"Option17", "Typ_name", "", "", "Fred"}}, "bind  Name Fred"},
        ComposeCase{"FreeKeyNameUnchanged", {{"Option17", "Typ_say", "", " MOUSE3 ", "x"}}, "bind  MOUSE3  Say x"},
        ComposeCase{"FreeKeyNameIgnoredForListedKey", {{"Option29", "Typ_say", "", "MOUSE3", "x"}}, "bind Del Say x"},
        ComposeCase{"SoundSpelledAsTheGameDoes", {{"Option8", "Typ_vsayteam", "Option22", "", ""}},
                    "bind KP_End VSay_Team Waitting_Orders"},
        ComposeCase{"SoundReadOnlyWhileVSayTeamSelected",
                    {{"Option8", "Typ_vsayteam", "Option20", "", ""}, {"", "", "Option23", "", ""}},
                    "bind KP_End VSay_Team Need_Backup"},
        ComposeCase{"NoTailYet", {{"Option7", "Typ_vsayteam", "", "", "hi"}}, "bind KP_Home VSay_Team"},
        ComposeCase{"TailCarriesOverToSoundlessVSayTeam",
                    {{"Option7", "Typ_say", "", "", "hi"}, {"Option7", "Typ_vsayteam", "", "", "other"}},
                    "bind KP_Home VSay_Team hi"},
        ComposeCase{"NoKeyYet", {{"", "Typ_say", "", "", "hi"}}, "bind  Say hi"},
        ComposeCase{"NothingSelected", {{"", "", "", "key", "text"}}, "bind "},
        ComposeCase{"KindAndTailCarryOverWithoutKind",
                    {{"Option7", "Typ_say", "", "", "hi"}, {"Option16", "", "Option5", "", "changed"}},
                    "bind KP_Enter Say hi"},
        ComposeCase{"MessageReplacesSound",
                    {{"Option7", "Typ_vsayteam", "Option5", "", ""}, {"Option7", "Typ_name", "Option5", "", "Fred"}},
                    "bind KP_Home Name Fred"},
        ComposeCase{"MessageBytesUnchanged",
                    {{"Option15", "Typ_sayteam", "", "", "hi ^1 \xE9t\xE9 #h "}},
                    "bind KP_Plus Say_Team hi ^1 \xE9t\xE9 #h "}),
    [](const ::testing::TestParamInfo<ComposeCase>& info) { return std::string(info.param.name); });

} // namespace
