// The console reader against the game's own reading of console text: where
// commands end, how they split into words, and what a NUL or a long line does.
#include "core/console/console_text.h"

#include "core/console/settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Commands = std::vector<std::vector<std::string>>;

// Runs the reader over the whole text and collects what the callback receives, so a test can
// compare the number of commands, their order and the words of each in one EXPECT_EQ. Both levels
// matter: {{"a"}, {"b"}} is two commands, {{"a", "b"}} is one command of two words.
Commands commandsOf(std::string_view text)
{
    Commands commands;
    // The words are copied into strings of the list's own, so the comparison does not depend on
    // anything the callback was lent during the walk.
    core::console::forEachCommand(
        text, [&](const core::console::Words& words) { commands.emplace_back(words.begin(), words.end()); });
    return commands;
}

// One text and the commands it must give. The text is a std::string because a row may hold a NUL,
// which needs an explicit length to get past the literal's constructor.
struct ReadCase {
    const char* name;
    std::string text;
    Commands commands;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the row's namespace. The
// tests are numbered rather than named, and this is what puts the row's description in a failure
// message.
void PrintTo(const ReadCase& row, std::ostream* out) { *out << row.name; }

class ConsoleReading : public testing::TestWithParam<ReadCase> {};

TEST_P(ConsoleReading, SplitsAsTheGameDoes) { EXPECT_EQ(commandsOf(GetParam().text), GetParam().commands); }

// With "say " in front this makes a line of 1034 characters. The expected cut comes after 1023:
// "say " and 1019 x's. The x at index 1019 is lost, and the 10 from index 1020 start a new
// command.
const std::string kLong(1030, 'x');

// Two rows depend on how literals are written. The blanks row is split into pieces because a hex
// escape takes every hex digit after it: "\x01b" would be one character, not a control byte and a
// b. The NUL row gives its length, 17, so that "\nquit" really is in the text and its absence from
// the result means something. In the row of exactly the limit, 4 + 1019 = 1023 characters, the
// character after the cut is the line end itself, so no word loses anything.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConsoleReading,
    testing::Values(
        ReadCase{"line ends of every kind", "a 1\r\nb 2\nc 3\rd", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d"}}},
        ReadCase{"a semicolon outside quotes", "say hi;quit", {{"say", "hi"}, {"quit"}}},
        ReadCase{"a semicolon inside quotes", "bind x \"say a; kill\"; echo", {{"bind", "x", "say a; kill"}, {"echo"}}},
        ReadCase{"quotes group with no escape", "say \"a \\\" b", {{"say", "a \\", "b"}}},
        ReadCase{"an unclosed quote runs to the line end", "say \"a; b\nc", {{"say", "a; b"}, {"c"}}},
        ReadCase{"a quote ends a bare word", "say ab\"c d\"e", {{"say", "ab", "c d", "e"}}},
        ReadCase{"blanks: tabs, controls and high bytes",
                 "say\ta\x01"
                 "b\xe9"
                 "c",
                 {{"say", "a", "b", "c"}}},
        ReadCase{"high bytes kept inside quotes", "say \"caf\xe9\"", {{"say", "caf\xe9"}}},
        ReadCase{"a line comment ends the command", "say hi // bye\nquit", {{"say", "hi"}, {"quit"}}},
        ReadCase{"a comment does not hide a later semicolon", "// note; quit", {{"quit"}}},
        ReadCase{"a quote in a comment hides the semicolon", "// it\"s; quit\nkill", {{"kill"}}},
        ReadCase{"a comment right after a word", "say hi//there", {{"say", "hi"}}},
        ReadCase{"a block comment is skipped", "say /* not this */ that", {{"say", "that"}}},
        ReadCase{"a block comment ends a word", "say a/*x*/b", {{"say", "a", "b"}}},
        ReadCase{"\"/*/\" is a whole comment", "say /*/ b", {{"say", "b"}}},
        ReadCase{"an unclosed block comment ends the command", "say a /* b\nc", {{"say", "a"}, {"c"}}},
        ReadCase{"a block comment stays on its line", "/* a\nb */ c", {{"b", "*/", "c"}}},
        ReadCase{"a NUL ends the text", std::string("say a\nsay b\0\nquit", 17), {{"say", "a"}, {"say", "b"}}},
        ReadCase{"empty commands are skipped", ";;\r\n  ; \"\"", {{""}}},
        ReadCase{"a long line is cut, loses a character and goes on",
                 "say " + kLong + "\nquit",
                 {{"say", kLong.substr(0, 1019)}, {kLong.substr(1020)}, {"quit"}}},
        ReadCase{"a line of exactly the limit is whole",
                 "say " + std::string(1019, 'y') + "\nquit",
                 {{"say", std::string(1019, 'y')}, {"quit"}}}));

// Here each command comes back as one text, with outer blanks and quotes gone. Such a text no
// longer shows where a quoted word ended: "say a; b" read again would split at its semicolon.
TEST(CommandsIn, GivesEachCommandAsTheGameRunsIt)
{
    using List = std::vector<std::string>;
    EXPECT_EQ(core::console::commandsIn("say_team ^1go;  +attack"), (List{"say_team ^1go", "+attack"}));
    // The blank command between the semicolons gives no entry, and the comment hides only "x",
    // because the semicolon after it still ends the command.
    EXPECT_EQ(core::console::commandsIn("say \"a; b\"; ; weapnext // x; kill"), (List{"say a; b", "weapnext", "kill"}));
    // The length 12 counts the bytes after the NUL. Without it the string would stop at "say a"
    // and the test would pass whatever the reader did with a NUL.
    EXPECT_EQ(core::console::commandsIn(std::string("say a\0; kill", 12)), List{"say a"});
}

struct SettingCase {
    const char* name;
    std::string config;
    // No value means the config leaves the setting unset; an empty string means it was set to
    // nothing. The rows expect the two to be told apart.
    std::optional<std::string> value;
};

void PrintTo(const SettingCase& row, std::ostream* out) { *out << row.name; }

class SettingValue : public testing::TestWithParam<SettingCase> {};

TEST_P(SettingValue, IsWhatTheGameEndsUpWith)
{
    EXPECT_EQ(core::console::settingValue(GetParam().config, "name"), GetParam().value);
}

// The rows treat a config as commands run in order, where a later one can replace, forget or fail
// to change the value. So "seta name one" followed by the refused "seta name Big Boss" leaves
// "one", while "set name Big   Boss" joins its words with single spaces. Command and setting names
// match in any case, but only as whole names: neither "names" nor "nam" counts.
INSTANTIATE_TEST_SUITE_P(
    Configs, SettingValue,
    testing::Values(SettingCase{"the game's own line", "seta name \"^1Big ^7Boss\"\r\n", "^1Big ^7Boss"},
                    SettingCase{"not set at all", "seta sensitivity \"5\"\r\nbind n \"name x\"\r\n", std::nullopt},
                    SettingCase{"the last one counts", "seta name a\nSETA NAME b\nseta name c;seta Name d\n", "d"},
                    SettingCase{"set joins its words", "set name Big   Boss", "Big Boss"},
                    SettingCase{"seta with two words is refused", "seta name one\nseta name Big Boss", "one"},
                    SettingCase{"the bare form takes the first word", "name Big Boss", "Big"},
                    SettingCase{"a setting whose name starts the same", "seta names x\nseta nam y", std::nullopt},
                    SettingCase{"reset forgets it", "seta name x\nreset name", std::nullopt},
                    SettingCase{"cvar_restart forgets it", "seta name x\ncvar_restart\n", std::nullopt},
                    SettingCase{"in a comment", "// seta name x\n/* seta name y */", std::nullopt},
                    SettingCase{"after a NUL", std::string("seta name a\n\0seta name b\n", 25), "a"},
                    SettingCase{"an empty name", "seta name \"\"", ""},
                    SettingCase{"set without a value changes nothing", "seta name Ann\r\nset name\r\n", "Ann"},
                    SettingCase{"a semicolon ends the command", "seta name Ann; name Big Boss", "Big"},
                    SettingCase{"inside a quoted bind it is no setting", "bind F1 \"seta name Bob\"\r\n",
                                std::nullopt}));

} // namespace
