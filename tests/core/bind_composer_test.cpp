/*
 * Runs tables of selections through BindComposer, gapIn and keyOf and compares the results with
 * exact strings and enum values. The rows name table entries by their words, and Click turns those
 * words into the row indices a Selection holds, so reordering a vocabulary table does not disturb
 * them. BindComposer has state: what one compose call leaves out may be filled from an earlier
 * one, so the order of clicks is part of a compose row. gapIn and keyOf are free functions given a
 * single selection, so their rows hold one click.
 */
#include "core/composer/bind_composer.h"

#include "core/composer/vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using core::Selection;

// The row whose token, without its leading space, is `word`; none for an
// empty word. "Other" is the free key name.
template <typename Table, typename TokenOf>
std::optional<std::size_t> row(const Table& table, std::string_view word, TokenOf tokenOf)
{
    // An empty word is how a row says that nothing is selected in that list, so it must give no
    // index rather than be looked up and reported as unknown.
    if (word.empty())
        return std::nullopt;
    const auto found = std::find_if(table.begin(), table.end(), [&](const auto& option) {
        // This view is a local copy, so dropping its leading space below leaves the table's token
        // as it is. A token " Say" would match the word "Say"; only one space is dropped.
        std::string_view token = tokenOf(option);
        if (!token.empty() && token.front() == ' ')
            token.remove_prefix(1);
        return token == word;
    });
    // A misspelt word fails the test but does not stop it: the index returned is then the table's
    // size, one past the last row. ASSERT_NE cannot be used here, since it returns without a value
    // and this function returns one.
    EXPECT_NE(found, table.end()) << word;
    return static_cast<std::size_t>(found - table.begin());
}

// The row for a typed key is found by its flag and not by its token, so "Other" in a case works
// whatever that row's token holds.
std::string_view keyToken(const core::KeyOption& key) { return key.typedByPlayer ? "Other" : key.token; }

std::string_view kindToken(const core::KindOption& kind) { return kind.token; }

std::string_view soundToken(std::string_view sound) { return sound; }

// Filled by position in the tables below: key, kind, sound, the free key name, then the message.
// The first three are views, so they must be given text that outlives the case; the string
// literals used here last for the whole program.
struct Click {
    std::string_view key;
    std::string_view kind;
    std::string_view sound;
    std::string text1;
    std::string text3;

    Selection selection() const
    {
        // The braces follow the member order of Selection. The two texts are passed on even when
        // the chosen key or kind makes no use of them, which lets the rows check that they are
        // ignored.
        return Selection{row(core::kKeyTable, key, keyToken), row(core::kKindTable, kind, kindToken),
                         row(core::kSoundTable, sound, soundToken), text1, text3};
    }
};

// Expected lines are compared byte for byte, spaces included: with no key chosen, "bind  Say hi"
// has two spaces after bind, and with nothing chosen the line is "bind " with one.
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
    // One composer serves all clicks of a row, because the carry-over between clicks is what
    // several rows test. It is new for each row, so nothing leaks from one row into the next.
    core::BindComposer composer;
    std::string line;
    // Earlier lines are overwritten unchecked; those clicks only set up the composer's state.
    for (const Click& click : GetParam().clicks)
        line = composer.compose(click.selection());
    EXPECT_EQ(line, GetParam().expected);
}

// TailCarriesOverToSoundlessVSayTeam shows the carry-over: the first click leaves the tail "hi",
// the second picks VSay_Team without a sound, its message "other" is not read, and the line ends
// in the old "hi". In SoundReadOnlyWhileVSayTeamSelected the second click has no kind, so its
// sound is not read and key, kind and sound all stay. The case names become test names, which
// gtest wants unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Lines, ComposeBind,
    ::testing::Values(
        ComposeCase{"KeyKindMessage", {{"KP_Home", "Say", "", "", "hi"}}, "bind KP_Home Say hi"},
        ComposeCase{"SoundIgnoresMessage",
                    {{"KP_rightarrow", "VSay_Team", "Clear", "", "ignored"}},
                    "bind KP_rightarrow VSay_Team Clear"},
        ComposeCase{"EmptyMessageEndsInOneSpace", {{"Home", "Say_Team", "", "", ""}}, "bind Home Say_Team "},
        ComposeCase{"EmptyFreeKeyName", {{"Other", "Name", "", "", "Fred"}}, "bind  Name Fred"},
        ComposeCase{"FreeKeyNameUnchanged", {{"Other", "Say", "", " MOUSE3 ", "x"}}, "bind  MOUSE3  Say x"},
        ComposeCase{"OneUpperCaseLetterGoesInAsTheGameSendsIt", {{"Other", "Say", "", "A", "x"}}, "bind a Say x"},
        ComposeCase{"LongerNamesKeepTheirCase", {{"Other", "Say", "", "MWHEELUP", "x"}}, "bind MWHEELUP Say x"},
        ComposeCase{"FreeKeyNameIgnoredForListedKey", {{"Del", "Say", "", "MOUSE3", "x"}}, "bind Del Say x"},
        ComposeCase{"SoundSpelledAsTheGameDoes",
                    {{"KP_End", "VSay_Team", "Waitting_Orders", "", ""}},
                    "bind KP_End VSay_Team Waitting_Orders"},
        ComposeCase{"SoundReadOnlyWhileVSayTeamSelected",
                    {{"KP_End", "VSay_Team", "Need_Backup", "", ""}, {"", "", "Be_Carefull", "", ""}},
                    "bind KP_End VSay_Team Need_Backup"},
        ComposeCase{"NoTailYet", {{"KP_Home", "VSay_Team", "", "", "hi"}}, "bind KP_Home VSay_Team"},
        ComposeCase{"TailCarriesOverToSoundlessVSayTeam",
                    {{"KP_Home", "Say", "", "", "hi"}, {"KP_Home", "VSay_Team", "", "", "other"}},
                    "bind KP_Home VSay_Team hi"},
        ComposeCase{"NoKeyYet", {{"", "Say", "", "", "hi"}}, "bind  Say hi"},
        ComposeCase{"NothingSelected", {{"", "", "", "key", "text"}}, "bind "},
        ComposeCase{"KindAndTailCarryOverWithoutKind",
                    {{"KP_Home", "Say", "", "", "hi"}, {"KP_Enter", "", "Affirmative", "", "changed"}},
                    "bind KP_Enter Say hi"},
        ComposeCase{"MessageReplacesSound",
                    {{"KP_Home", "VSay_Team", "Affirmative", "", ""}, {"KP_Home", "Name", "Affirmative", "", "Fred"}},
                    "bind KP_Home Name Fred"},
        ComposeCase{"MessageBytesUnchanged",
                    {{"KP_Plus", "Say_Team", "", "", "hi ^1 \xE9t\xE9 #h "}},
                    "bind KP_Plus Say_Team hi ^1 \xE9t\xE9 #h "}),
    [](const ::testing::TestParamInfo<ComposeCase>& info) { return std::string(info.param.name); });

// An empty gap means that the selection is complete and its line does what was chosen.
struct GapCase {
    const char* name;
    Click click;
    std::optional<core::BindGap> gap;
};

void PrintTo(const GapCase& row, std::ostream* out) { *out << row.name; }

class GapIn : public ::testing::TestWithParam<GapCase> {};

TEST_P(GapIn, FindsWhatWouldMakeTheLineDoSomethingElse)
{
    // No composer takes part, so a gap is judged on this selection alone, even where compose would
    // fill it from an earlier click.
    EXPECT_EQ(core::gapIn(GetParam().click.selection()), GetParam().gap);
}

using core::BindGap;

// When several things are missing, the order is kind, then key, then message or sound: an entirely
// empty selection gives NoKind, and Say without key or message gives NoKey. A message counts by
// what it says, so blanks or "// me" give NoMessage while " ^1" passes. A free key name must be
// one plain word: "/" passes, but "//" would start a comment. With the listed key Del, the "a b"
// in the box is not looked at.
INSTANTIATE_TEST_SUITE_P(
    Selections, GapIn,
    ::testing::Values(
        GapCase{"WholeMessageBind", {"KP_Home", "Say", "", "", "hi"}, std::nullopt},
        GapCase{"WholeSoundBind", {"Home", "VSay_Team", "Clear", "", ""}, std::nullopt},
        GapCase{"EmptyTeamMessage", {"Home", "Say_Team", "", "", ""}, BindGap::NoMessage},
        GapCase{"SayOfBlanks", {"Home", "Say", "", "", " \t "}, BindGap::NoMessage},
        GapCase{"NameOfOnlyAComment", {"Home", "Name", "", "", "// me"}, BindGap::NoMessage},
        GapCase{"ACodeAloneIsSaid", {"Home", "Say", "", "", " ^1"}, std::nullopt},
        GapCase{"SoundKindNeedsNoMessage", {"Home", "VSay_Team", "Clear", "", "  "}, std::nullopt},
        GapCase{"KeyComesBeforeMessage", {"", "Say", "", "", ""}, BindGap::NoKey},
        GapCase{"NoKind", {"KP_Home", "", "", "", "hi"}, BindGap::NoKind},
        GapCase{"NoKey", {"", "Say", "", "", "hi"}, BindGap::NoKey},
        GapCase{"NothingAtAll", {"", "", "", "", ""}, BindGap::NoKind},
        GapCase{"OtherWithEmptyBox", {"Other", "Say", "", "", "x"}, BindGap::NoKeyName},
        GapCase{"OtherKeyWithABlank", {"Other", "Say", "", "a b", "x"}, BindGap::KeyNameNotOneWord},
        GapCase{"OtherKeyWithALeadingBlank", {"Other", "Say", "", " F5", "x"}, BindGap::KeyNameNotOneWord},
        GapCase{"OtherKeyWithATab", {"Other", "Say", "", "F\t5", "x"}, BindGap::KeyNameNotOneWord},
        GapCase{"OtherKeyWithASemicolon", {"Other", "Say", "", "F1;quit", "x"}, BindGap::KeyNameNotOneWord},
        GapCase{"OtherKeyWithAQuote", {"Other", "Say", "", "\"F1\"", "x"}, BindGap::KeyNameNotOneWord},
        GapCase{"OtherKeyBeyondPlainCharacters", {"Other", "Say", "", "\xE9", "x"}, BindGap::KeyNameNotOneWord},
        GapCase{"OtherKeyWithADelete", {"Other", "Say", "", "F\x7F", "x"}, BindGap::KeyNameNotOneWord},
        GapCase{"OtherKeyThatStartsAComment", {"Other", "Say", "", "//", "x"}, BindGap::KeyNameNotOneWord},
        GapCase{"OtherKeyThatStartsABlockComment", {"Other", "Say", "", "/*", "x"}, BindGap::KeyNameNotOneWord},
        GapCase{"OtherKeySlashIsAKey", {"Other", "Say", "", "/", "x"}, std::nullopt},
        GapCase{"OtherKeyByNumber", {"Other", "Say", "", "0xa1", "x"}, std::nullopt},
        GapCase{"OtherBoxIgnoredForListedKey", {"Del", "Say", "", "a b", "x"}, std::nullopt},
        GapCase{"SoundKindWithoutSound", {"KP_Home", "VSay_Team", "", "", "hi"}, BindGap::NoSound},
        GapCase{"KeyComesBeforeSound", {"", "VSay_Team", "", "", ""}, BindGap::NoKey}),
    [](const ::testing::TestParamInfo<GapCase>& info) { return std::string(info.param.name); });

// An empty key stands for no usable key: none selected, an empty box, or a typed name that is not
// one word.
struct KeyCase {
    const char* name;
    Click click;
    std::optional<std::string> key;
};

void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }

class KeyOf : public ::testing::TestWithParam<KeyCase> {};

// The key the live note speaks of is the one the line would bind, whatever
// else is still missing.
TEST_P(KeyOf, IsTheKeyTheLineWouldBind) { EXPECT_EQ(core::keyOf(GetParam().click.selection()), GetParam().key); }

// The first row has no kind and still gives KP_Home, so keyOf does not wait for a complete
// selection. A single typed capital comes back as the line would hold it, "Q" as "q", while "F5"
// stays as typed. With no key selected, the "F5" left in the box does not count.
INSTANTIATE_TEST_SUITE_P(Selections, KeyOf,
                         ::testing::Values(KeyCase{"ListedKeyWithoutKind", {"KP_Home", "", "", "", ""}, "KP_Home"},
                                           KeyCase{"TypedKey", {"Other", "Say", "", "F5", ""}, "F5"},
                                           KeyCase{"TypedCapitalAsSent", {"Other", "", "", "Q", ""}, "q"},
                                           KeyCase{"NoKey", {"", "Say", "", "F5", ""}, std::nullopt},
                                           KeyCase{"EmptyBox", {"Other", "Say", "", "", ""}, std::nullopt},
                                           KeyCase{"NotOneWord", {"Other", "Say", "", "a b", ""}, std::nullopt}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

} // namespace
