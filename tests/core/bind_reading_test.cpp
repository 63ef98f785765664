/*
 * Reads bind lines back into the choices of the main window and checks both the choices and the
 * round trip. A line goes through bindingsIn, which yields the key and its command; readBind turns
 * these into a selection, with a reason when the window cannot show the bind. The second test
 * composes a new line from that selection, reads it the same way and expects the same key, kind,
 * sound and spoken words. The row index constants and the box limit have to agree with the
 * vocabulary tables and with readBind.
 */
#include "core/composer/bind_reading.h"

#include "core/composer/bind_composer.h"
#include "core/composer/chat_preview.h"
#include "core/composer/key_binding.h"
#include "core/composer/vocabulary.h"
#include "core/console/key_names.h"
#include "support/row_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Row numbers in core::kKindTable. Unlike the words used in the composer's tests, they depend on
// the table's order and must be changed along with it.
constexpr std::size_t kName = 0, kSay = 1, kSayTeam = 2, kVSayTeam = 3;
// A key without a row of its own reads as row 14 with its name in typedKeyName, as F5 does. Home,
// row 4, is written as a bare number in its case.
constexpr std::size_t kKpHome = 0, kOther = 14;
constexpr std::size_t kAffirmative = 0, kBeCarefull = 6;

// When unshown is set, the selection still holds what could be read: a radio call that is not
// known keeps its kind, while several commands leave kind and sound empty. detail holds the
// offending piece where there is one, such as "seta" or the refused character.
struct Case {
    const char* name;
    std::string bindLine; // as the file holds it
    std::size_t key;
    std::optional<std::size_t> kind;
    std::optional<std::size_t> sound;
    std::string message;
    std::optional<core::Unshown> unshown;
    std::string detail;
};

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

// What the key of the line does, as the Keys window reads it from the file.
std::string commandOf(const std::string& bindLine)
{
    const auto bindings = core::bindingsIn(bindLine);
    // This only records a failure and goes on, so the line below must still cope with an empty
    // result; calling begin()-> on it would be undefined.
    EXPECT_EQ(bindings.size(), 1u) << bindLine;
    return bindings.empty() ? std::string() : bindings.begin()->second;
}

// The name comes from the key that was parsed and not from the spelling in the line, so KP_HOME in
// capitals still finds its key option. A wrong number of bindings is reported by commandOf, which
// both tests call on the same line.
std::string keyNameOf(const std::string& bindLine)
{
    const auto bindings = core::bindingsIn(bindLine);
    return bindings.empty() ? std::string() : core::console::nameOfKey(bindings.begin()->first);
}

class ReadBind : public testing::TestWithParam<Case> {};

TEST_P(ReadBind, GivesTheChoicesThatMakeTheBind)
{
    const Case& row = GetParam();
    const core::BindReading reading = core::readBind(keyNameOf(row.bindLine), commandOf(row.bindLine));
    EXPECT_EQ(reading.selection.key, row.key);
    // Only the free key row carries a typed name; for a listed key the field must be empty, or the
    // name would be given twice.
    EXPECT_EQ(reading.selection.typedKeyName, row.key == kOther ? keyNameOf(row.bindLine) : std::string());
    EXPECT_EQ(reading.selection.kind, row.kind);
    EXPECT_EQ(reading.selection.sound, row.sound);
    EXPECT_EQ(reading.selection.message, row.message);
    EXPECT_EQ(reading.unshown, row.unshown);
    EXPECT_EQ(reading.detail, row.detail);
}

// Create Bind on the choices read back binds the key to what it did.
TEST_P(ReadBind, ComposedAgainDoesWhatTheBindDid)
{
    const Case& row = GetParam();
    // A bind the window cannot show gives an incomplete or refused selection, so composing it
    // again would prove nothing.
    if (row.unshown)
        GTEST_SKIP() << "not shown in the main window";
    const std::string key = keyNameOf(row.bindLine);
    const core::BindReading reading = core::readBind(key, commandOf(row.bindLine));
    if (const std::optional<core::BindGap> gap = core::gapIn(reading.selection)) {
        // A bind that says nothing is shown, and Create Bind asks for words.
        EXPECT_EQ(*gap, core::BindGap::NoMessage);
        // The row "a message of nothing" ends here: its selection has a key and a kind but no
        // words, and NoMessage is the one gap allowed for a bind that is shown.
        EXPECT_EQ(core::saidMessage(reading.selection.message).said, "");
        GTEST_SKIP() << "nothing to say";
    }
    // Starts without state, so the line can only come from the selection just read and not from a
    // tail left by an earlier compose.
    core::BindComposer composer;
    const std::string line = composer.compose(reading.selection);
    const core::BindReading again = core::readBind(keyNameOf(line), commandOf(line));
    // Compares the parsed keys and not their names, so a different spelling of the same key in the
    // new line passes.
    EXPECT_EQ(core::bindingsIn(line).begin()->first, core::bindingsIn(row.bindLine).begin()->first) << line;
    EXPECT_EQ(again.selection.kind, reading.selection.kind) << line;
    EXPECT_EQ(again.selection.sound, reading.selection.sound) << line;
    // The console reads the message again as it reads the bind: what it says stays.
    EXPECT_EQ(core::saidMessage(again.selection.message).said, core::saidMessage(reading.selection.message).said)
        << line;
    EXPECT_FALSE(again.unshown) << line;
}

using core::Unshown;
// 132 characters are the most the message box holds. The two strings sit on either side of that
// limit: k132 is shown, k133 gives MessageTooLong, though its message is still returned whole.
const std::string k132(132, 'x');
const std::string k133(133, 'x');

// Messages come back as written, codes and tokens included. Quotes around a part of the command
// vanish and the words after them are joined on, so "^1low #h ^3#a" followed by now gives one
// message. Blanks inside quotes stay, as in "wait   here"; composed again without quotes they
// would shrink to one, which is why the round trip compares what is said and not the raw message.
INSTANTIATE_TEST_SUITE_P(
    Binds, ReadBind,
    testing::Values(
        Case{"say quoted", "bind F5 \"say ^1go go\"", kOther, kSay, {}, "^1go go", {}, ""},
        Case{"say unquoted", "bind F5 say ^1go go", kOther, kSay, {}, "^1go go", {}, ""},
        Case{"say_team in capitals on a key option",
             "bind KP_HOME \"SAY_TEAM back #h\"",
             kKpHome,
             kSayTeam,
             {},
             "back #h",
             {},
             ""},
        Case{"name", "bind n \"name ^4Ann^7\"", kOther, kName, {}, "^4Ann^7", {}, ""},
        Case{"colour codes and tokens as written",
             "bind F6 say_team \"^1low #h ^3#a\" now",
             kOther,
             kSayTeam,
             {},
             "^1low #h ^3#a now",
             {},
             ""},
        Case{"blanks inside quotes kept", "bind F6 \"say  wait   here\"", kOther, kSay, {}, "wait   here", {}, ""},
        Case{"a comment in the message as written",
             "bind F6 \"say see http://x\"",
             kOther,
             kSay,
             {},
             "see http://x",
             {},
             ""},
        Case{"a message of nothing", "bind F6 say", kOther, kSay, {}, "", {}, ""},
        Case{"the longest message the box holds", "bind F6 \"say " + k132 + "\"", kOther, kSay, {}, k132, {}, ""},
        Case{"radio quoted", "bind MOUSE4 \"vsay_team affirmative\"", kOther, kVSayTeam, kAffirmative, "", {}, ""},
        Case{"radio id in other case", "bind Home VSAY_TEAM be_CAREFULL", 4, kVSayTeam, kBeCarefull, "", {}, ""},
        Case{"several commands",
             "bind F7 \"say hi; vsay_team affirmative\"",
             kOther,
             {},
             {},
             "",
             Unshown::SeveralCommands,
             ""},
        Case{"another command", "bind TAB \"+scores\"", kOther, {}, {}, "", Unshown::AnotherCommand, "+scores"},
        Case{"say as a setting", "bind F8 \"seta say hi\"", kOther, {}, {}, "", Unshown::AnotherCommand, "seta"},
        Case{"a radio call not among the ten",
             "bind F9 \"vsay_team hello\"",
             kOther,
             kVSayTeam,
             {},
             "",
             Unshown::RadioCallUnknown,
             ""},
        Case{"a radio call of two words",
             "bind F9 \"vsay_team clear now\"",
             kOther,
             kVSayTeam,
             {},
             "",
             Unshown::RadioCallNotOneWord,
             ""},
        Case{"no radio call", "bind F9 vsay_team", kOther, kVSayTeam, {}, "", Unshown::RadioCallNotOneWord, ""},
        Case{"a tab the box refuses",
             "bind F10 \"say a\tb\"",
             kOther,
             kSay,
             {},
             "a\tb",
             Unshown::MessageCharacter,
             "\t"},
        Case{"a byte beyond ASCII",
             "bind F10 \"say caf\xe9!\"",
             kOther,
             kSay,
             {},
             "caf\xe9!",
             Unshown::MessageCharacter,
             "\xe9"},
        Case{"longer than the box",
             "bind F10 \"say " + k133 + "\"",
             kOther,
             kSay,
             {},
             k133,
             Unshown::MessageTooLong,
             ""}),
    RowName());

TEST(ReadBindRadio, KeepsTheCallAsWritten)
{
    // radioCall keeps the player's spelling, both for a call that has no row in the table and for
    // one that was matched without regard to case.
    EXPECT_EQ(core::readBind("F9", "vsay_team hello").radioCall, "hello");
    EXPECT_EQ(core::readBind("F9", "vsay_team AFFIRMATIVE").radioCall, "AFFIRMATIVE");
}

} // namespace
