// The chat line as the game shows it: which characters, in which colours,
// and where the game cuts.
#include "core/composer/chat_preview.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

using core::ChatRun;
using core::Rgb;

namespace core {
void PrintTo(const ChatRun& run, std::ostream* out)
{
    *out << (run.placeholder ? "<" : "\"") << run.text << (run.placeholder ? ">" : "\"") << " ("
         << int(run.colour.red) << "," << int(run.colour.green) << "," << int(run.colour.blue) << ")"
         << (run.lost ? " lost" : "");
}
} // namespace core

namespace {

// The game's table.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 26, 26};
constexpr Rgb kGreen{169, 194, 116};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kBlue{76, 76, 255};
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kWhite{255, 255, 255};
// The palette's letter codes, as the labels show them.
constexpr Rgb kLabelGreen{0, 255, 0};
constexpr Rgb kLabelOrange{255, 128, 0};
constexpr Rgb kLabelTeal{0, 255, 255};
constexpr Rgb kLabelGray{192, 192, 192};
constexpr Rgb kLabelPurple{128, 0, 128};

ChatRun text(const std::string& characters, Rgb colour)
{
    return {characters, colour, false, false};
}

ChatRun value(const char* name, Rgb colour)
{
    return {name, colour, true, false};
}

ChatRun lost(const std::string& characters, Rgb colour)
{
    return {characters, colour, false, true};
}

std::string testName(const char* name)
{
    std::string out;
    for (const char* at = name; *at; ++at)
        out += std::isalnum(static_cast<unsigned char>(*at)) ? *at : '_';
    return out;
}

struct TextCase {
    const char* name;
    std::string text;
    std::vector<ChatRun> runs;
};

void PrintTo(const TextCase& row, std::ostream* out) { *out << row.name; }

class GameText : public testing::TestWithParam<TextCase> {};

TEST_P(GameText, IsDrawnAsTheGameDrawsIt)
{
    std::vector<ChatRun> runs;
    Rgb colour = kWhite;
    core::addGameText(runs, GetParam().text, colour);
    EXPECT_EQ(runs, GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, GameText,
    testing::Values(
        TextCase{"empty", "", {}},
        TextCase{"plain text is white", "hi there", {text("hi there", kWhite)}},
        TextCase{"digits take the game's table, letter codes their labels",
                 "^1red ^2green ^bOrange ^^7end",
                 {text("red ", kRed), text("green ", kGreen), text("Orange ^", kLabelOrange), text("end", kWhite)}},
        TextCase{"every digit indexes the table by its low three bits",
                 "^0a^3b^4c^5d^6e^8f^9g",
                 {text("a", kBlack), text("b", kYellow), text("c", kBlue), text("d", kCyan), text("e", kMagenta),
                  text("f", kBlack), text("g", kRed)}},
        TextCase{"a code no label offers takes the table's colour, never the colour before it",
                 "^jx^Zy^&z",
                 {text("x", kLabelGreen), text("y", kGreen), text("z", kMagenta)}},
        TextCase{"the palette's other letter codes", "^ax^-y^rz^ w",
                 {text("x", kLabelTeal), text("y", kLabelGray), text("z", kLabelPurple), text("w", kBlack)}},
        TextCase{"codes in a row: the last one counts", "^1^4^jgo", {text("go", kLabelGreen)}},
        TextCase{"a code at the very end shows nothing", "hi ^1", {text("hi ", kWhite)}},
        TextCase{"a lone caret at the very end is shown", "hi ^", {text("hi ^", kWhite)}},
        TextCase{"a caret before a NUL is shown", std::string("a^\0b", 4),
                 {text(std::string("a^\0b", 4), kWhite)}},
        TextCase{"a caret before a caret is shown, and the second may start a code", "^^^1x",
                 {text("^^", kWhite), text("x", kRed)}},
        TextCase{"a token takes the colour before it",
                 "^1a #h ^4b",
                 {text("a ", kRed), value("health", kRed), text(" ", kRed), text("b", kBlue)}},
        TextCase{"tokens next to each other stay apart", "#h#a", {value("health", kWhite), value("armor", kWhite)}},
        TextCase{"token letters keep their case", "#B #b",
                 {value("health bar", kWhite), text(" ", kWhite), value("armor bar", kWhite)}},
        TextCase{"a hash without a token letter is text", "#1 #x #", {text("#1 #x #", kWhite)}}),
    [](const testing::TestParamInfo<TextCase>& info) { return testName(info.param.name); });

TEST(GameTextTokens, EveryTokenButtonsTokenBecomesItsNamedPlaceholder)
{
    for (const core::ChatToken& token : core::kChatTokenTable) {
        std::vector<ChatRun> runs;
        Rgb colour = kWhite;
        core::addGameText(runs, token.token, colour);
        ASSERT_EQ(runs.size(), 3u) << token.token;
        EXPECT_EQ(runs[1], value(std::string(token.previewName).c_str(), kWhite)) << token.token;
    }
}

TEST(GameTextColours, PaletteLetterCodesKeepTheirLabelsColourAndDigitsFollowTheTable)
{
    for (const core::ColourCode& entry : core::kColourTable) {
        const char code = entry.code.back();
        const bool digit = std::isdigit(static_cast<unsigned char>(code));
        EXPECT_EQ(core::colourOfCode(code), digit ? core::kGameColours[code - '0'] : entry.labelColour)
            << entry.code;
    }
}

struct SaidCase {
    const char* name;
    std::string message;
    std::string said;
    std::string unread;
};

void PrintTo(const SaidCase& row, std::ostream* out) { *out << row.name; }

class Said : public testing::TestWithParam<SaidCase> {};

TEST_P(Said, IsWhatTheConsoleMakesOfTheBind)
{
    const core::SaidMessage said = core::saidMessage(GetParam().message);
    EXPECT_EQ(said.said, GetParam().said);
    EXPECT_EQ(std::string(said.unread), GetParam().unread);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, Said,
    testing::Values(
        SaidCase{"runs of blanks collapse and the ends are trimmed", "  gg   wp \t ok ", "gg wp ok", ""},
        SaidCase{"a double slash cuts the message", "see http://x.org now", "see http:", "//x.org now"},
        SaidCase{"a double slash at the start says nothing", "// hi", "", "// hi"},
        SaidCase{"a closed block comment is skipped", "a /* b */ c", "a c", ""},
        SaidCase{"a block comment ends a word", "a/*b*/c", "a c", ""},
        SaidCase{"an unclosed block comment cuts", "a /* b", "a", "/* b"},
        SaidCase{"a semicolon ends the bind and the rest runs as a command", "hi;quit", "hi", ";quit"},
        SaidCase{"a line end ends the bind", "hi\nquit", "hi", "\nquit"},
        SaidCase{"a NUL ends what the game reads", std::string("hi\0quit", 7), "hi", std::string("\0quit", 5)},
        SaidCase{"quotes group and vanish", "\"a  b\" c", "a b c", ""},
        SaidCase{"a quoted semicolon takes effect when the key runs", "\"a;quit\"", "a", ""},
        SaidCase{"bytes from 0x80 on are blanks", "caf\xe9wp", "caf wp", ""},
        SaidCase{"colour codes and tokens are words like any other", " ^1 #h  ^ ", "^1 #h ^", ""}),
    [](const testing::TestParamInfo<SaidCase>& info) { return testName(info.param.name); });

struct LineCase {
    const char* name;
    std::string playerName;
    std::string message;
    bool team;
    std::vector<ChatRun> runs;
};

void PrintTo(const LineCase& row, std::ostream* out) { *out << row.name; }

class ChatLine : public testing::TestWithParam<LineCase> {};

TEST_P(ChatLine, IsTheLineTheGameShows)
{
    EXPECT_EQ(core::chatLine(GetParam().playerName, GetParam().message, GetParam().team), GetParam().runs);
}

const std::string k140(140, 'x');

INSTANTIATE_TEST_SUITE_P(
    Lines, ChatLine,
    testing::Values(
        LineCase{"the name, a white colon and the message", "Player", "hi", false,
                 {text("Player: hi", kWhite)}},
        LineCase{"the name keeps its own codes and the message starts white", "^4Big^1Boss", "^bgo  go", false,
                 {text("Big", kBlue), text("Boss", kRed), text(": ", kWhite), text("go go", kLabelOrange)}},
        LineCase{"the team form brackets the name", "^1Ann", "hi", true,
                 {text("(", kWhite), text("Ann)", kRed), text(": hi", kWhite)}},
        LineCase{"nothing said, nothing shown", "Player", "   ", false, {}},
        LineCase{"a comment is shown as never read", "P", "gg // wp", false,
                 {text("P: gg", kWhite), lost("// wp", kWhite)}},
        LineCase{"the line is cut at 149 characters, codes included", "Player", "^1" + k140, false,
                 // "Player^7: " is 10 characters and "^1" 2: 137 x are shown.
                 {text("Player: ", kWhite), text(std::string(137, 'x'), kRed), lost("xxx", kRed)}},
        LineCase{"a token cut in two shows its hash", "P", std::string(142, 'y') + " #h", false,
                 {text("P: " + std::string(142, 'y') + " #", kWhite), lost("h", kWhite)}},
        LineCase{"a code cut in two shows its caret", "P", std::string(143, 'y') + "^1z", false,
                 {text("P: " + std::string(143, 'y') + "^", kWhite), lost("1z", kWhite)}}),
    [](const testing::TestParamInfo<LineCase>& info) { return testName(info.param.name); });

TEST(ChatLineLimit, IsCountedOverTheWholeLine)
{
    const std::vector<ChatRun> runs = core::chatLine("Player", std::string(200, 'x'), false);
    std::size_t shown = 0;
    for (const ChatRun& run : runs)
        if (!run.lost)
            shown += run.text.size();
    // All but the hidden "^7" of the first 149 characters.
    EXPECT_EQ(shown, core::kChatLineLimit - 2);
    EXPECT_TRUE(runs.back().lost);
}

struct NameCase {
    const char* name;
    std::string message;
    std::vector<ChatRun> runs;
};

void PrintTo(const NameCase& row, std::ostream* out) { *out << row.name; }

class NewName : public testing::TestWithParam<NameCase> {};

TEST_P(NewName, IsTheFirstWord)
{
    EXPECT_EQ(core::newName(GetParam().message), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NewName,
    testing::Values(NameCase{"one word", "Fred", {text("Fred", kWhite)}},
                    NameCase{"the other words are dropped", "Big Boss", {text("Big", kWhite), lost(" Boss", kWhite)}},
                    NameCase{"coloured by its codes", " ^1Big^7Boss  Man",
                             {text("Big", kRed), text("Boss", kWhite), lost(" Man", kWhite)}},
                    NameCase{"no word, no new name", "  ", {}}),
    [](const testing::TestParamInfo<NameCase>& info) { return testName(info.param.name); });

} // namespace
