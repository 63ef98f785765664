// The chat line as the game shows it: which characters, in which colours,
// and where the game cuts.
#include "core/composer/chat_preview.h"

#include "support/row_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using core::ChatRun;
using core::Rgb;

namespace core {
// Stands in namespace core because gtest finds PrintTo through the namespace of its argument. A
// lost red run "go" prints as "go" (255,26,26) lost, and a placeholder has angle brackets in place
// of the quotes. The casts to int make the colour parts print as numbers and not as characters.
void PrintTo(const ChatRun& run, std::ostream* out)
{
    *out << (run.placeholder ? "<" : "\"") << run.text << (run.placeholder ? ">" : "\"") << " (" << int(run.colour.red)
         << "," << int(run.colour.green) << "," << int(run.colour.blue) << ")" << (run.lost ? " lost" : "");
}
} // namespace core

namespace {

// The game's table.
constexpr Rgb kBlack{0, 0, 0};
// The eight colours stand in the order of the digits 0 to 7, so ^1 is this one and ^7 is white.
constexpr Rgb kRed{255, 26, 26};
// Not the label green below: ^2 gives this colour and ^j gives the label's, so the two must stay
// apart in the expected runs.
constexpr Rgb kGreen{169, 194, 116};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kBlue{76, 76, 255};
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kWhite{255, 255, 255};
// The palette's letter codes, as the labels show them.
constexpr Rgb kLabelGreen{0, 255, 0};
constexpr Rgb kLabelOrange{255, 128, 0};
// The same value as kCyan, but the row with ^a still proves that the label decides: by its low
// three bits, 'a' (0x61) would be entry 1, red.
constexpr Rgb kLabelTeal{0, 255, 255};
constexpr Rgb kLabelGray{192, 192, 192};
constexpr Rgb kLabelPurple{128, 0, 128};

// A run of literal characters that the game shows; the two flags are placeholder and lost.
ChatRun text(const std::string& characters, Rgb colour) { return {characters, colour, false, false}; }

// A run that stands for a value the game fills in. The name is given without the angle brackets,
// which are added only when a run is printed or drawn.
ChatRun value(const char* name, Rgb colour) { return {name, colour, true, false}; }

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
    // Text before the first code takes this colour, so the rows without a leading code expect
    // white.
    Rgb colour = kWhite;
    core::addGameText(runs, GetParam().text, colour);
    EXPECT_EQ(runs, GetParam().runs);
}

// A code is a caret and the character after it, unless that is another caret, a NUL or the end. In
// "^^7end" the first caret is therefore text and ^7 is a code. A character without a label takes
// its low three bits as the index: '9' (0x39) gives 1, red, and '&' (0x26) gives 6, magenta.
// Neighbouring text of one colour forms a single run, but two placeholders stay separate, as in
// "#h#a".
INSTANTIATE_TEST_SUITE_P(
    Codes, GameText,
    testing::Values(
        TextCase{"empty", "", {}}, TextCase{"plain text is white", "hi there", {text("hi there", kWhite)}},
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
        TextCase{"the palette's other letter codes",
                 "^ax^-y^rz^ w",
                 {text("x", kLabelTeal), text("y", kLabelGray), text("z", kLabelPurple), text("w", kBlack)}},
        TextCase{"codes in a row: the last one counts", "^1^4^jgo", {text("go", kLabelGreen)}},
        TextCase{"a code at the very end shows nothing", "hi ^1", {text("hi ", kWhite)}},
        TextCase{"a lone caret at the very end is shown", "hi ^", {text("hi ^", kWhite)}},
        TextCase{"a caret before a NUL is shown", std::string("a^\0b", 4), {text(std::string("a^\0b", 4), kWhite)}},
        TextCase{"a caret before a caret is shown, and the second may start a code",
                 "^^^1x",
                 {text("^^", kWhite), text("x", kRed)}},
        TextCase{"a token takes the colour before it",
                 "^1a #h ^4b",
                 {text("a ", kRed), value("health", kRed), text(" ", kRed), text("b", kBlue)}},
        TextCase{"tokens next to each other stay apart", "#h#a", {value("health", kWhite), value("armor", kWhite)}},
        TextCase{"token letters keep their case",
                 "#B #b",
                 {value("health bar", kWhite), text(" ", kWhite), value("armor bar", kWhite)}},
        TextCase{"a hash without a token letter is text", "#1 #x #", {text("#1 #x #", kWhite)}}),
    RowName());

TEST(GameTextTokens, EveryTokenButtonsTokenBecomesItsNamedPlaceholder)
{
    for (const core::ChatToken& token : core::kChatTokenTable) {
        std::vector<ChatRun> runs;
        Rgb colour = kWhite;
        core::addGameText(runs, token.token, colour);
        // Three runs are the text before the value, the value and the text after it. This has to
        // be an ASSERT, since runs[1] below would be read out of range if no token had been
        // recognised.
        ASSERT_EQ(runs.size(), 3u) << token.token;
        EXPECT_EQ(runs[1], value(std::string(token.previewName).c_str(), kWhite)) << token.token;
    }
}

TEST(GameTextColours, PaletteLetterCodesKeepTheirLabelsColourAndDigitsFollowTheTable)
{
    for (const core::ColourCode& entry : core::kColourTable) {
        // The code's last character is the one that picks the colour; what stands before it is not
        // needed here.
        const char code = entry.code.back();
        // isdigit is undefined for a negative char other than EOF, hence the cast.
        const bool digit = std::isdigit(static_cast<unsigned char>(code));
        // A digit is checked against the game's own table and not against its label, so a label
        // colour that differs from the game's does not count for digits.
        EXPECT_EQ(core::colourOfCode(code), digit ? core::kGameColours[code - '0'] : entry.labelColour) << entry.code;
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
    testing::Values(SaidCase{"runs of blanks collapse and the ends are trimmed", "  gg   wp \t ok ", "gg wp ok", ""},
                    SaidCase{"a double slash cuts the message", "see http://x.org now", "see http:", "//x.org now"},
                    SaidCase{"a double slash at the start says nothing", "// hi", "", "// hi"},
                    SaidCase{"a closed block comment is skipped", "a /* b */ c", "a c", ""},
                    SaidCase{"a block comment ends a word", "a/*b*/c", "a c", ""},
                    SaidCase{"an unclosed block comment cuts", "a /* b", "a", "/* b"},
                    SaidCase{"a semicolon ends the bind and the rest runs as a command", "hi;quit", "hi", ";quit"},
                    SaidCase{"a line end ends the bind", "hi\nquit", "hi", "\nquit"},
                    SaidCase{"a NUL ends what the game reads", std::string("hi\0quit", 7), "hi",
                             std::string("\0quit", 5)},
                    SaidCase{"quotes group and vanish", "\"a  b\" c", "a b c", ""},
                    SaidCase{"a quoted semicolon takes effect when the key runs", "\"a;quit\"", "a", ""},
                    SaidCase{"bytes from 0x80 on are blanks", "caf\xe9wp", "caf wp", ""},
                    SaidCase{"colour codes and tokens are words like any other", " ^1 #h  ^ ", "^1 #h ^", ""}),
    RowName());

// Only a '%' the game reads is told of: one past a comment never arrives.
TEST(SaysPercent, OnlyWhatTheGameReads)
{
    EXPECT_TRUE(core::saysPercent("50% off"));
    EXPECT_TRUE(core::saysPercent("%"));
    EXPECT_FALSE(core::saysPercent("50 off // 100%"));
    EXPECT_FALSE(core::saysPercent("no percent"));
}

// A line as "what is drawn" and one colour letter per character drawn: w
// white, r red, g green, b blue, y yellow, o the Orange label; upper case
// where the game shows it, lower case where it is lost. A placeholder is
// drawn as <name>.
struct Drawn {
    std::string text;
    std::string colours;
};

// gtest's EXPECT_EQ needs this operator, as Drawn does not get one by itself.
bool operator==(const Drawn& left, const Drawn& right)
{
    return left.text == right.text && left.colours == right.colours;
}

// Puts text and colours under each other, so a wrong letter can be found by its column.
void PrintTo(const Drawn& line, std::ostream* out) { *out << "\n  " << line.text << "\n  " << line.colours; }

char letterOf(Rgb colour)
{
    // Only the colours that the line and name cases use have a letter; a new case in another
    // colour needs an entry here.
    const std::pair<Rgb, char> letters[] = {{kWhite, 'w'}, {kRed, 'r'},    {kGreen, 'g'},
                                            {kBlue, 'b'},  {kYellow, 'y'}, {kLabelOrange, 'o'}};
    for (const auto& [rgb, letter] : letters)
        if (rgb == colour)
            return letter;
    // No expected row contains '?', so a colour without a letter makes the comparison fail instead
    // of passing unseen. toupper leaves it as it is.
    return '?';
}

// Flattens runs into the two strings of a Drawn. How the text was split into runs is lost on
// purpose: two runs of one colour compare equal to a single one.
Drawn drawn(const std::vector<ChatRun>& runs)
{
    Drawn line;
    for (const ChatRun& run : runs) {
        // The brackets get colour letters too, so "<health>" takes 8 letters and not 6.
        const std::string text = run.placeholder ? "<" + run.text + ">" : run.text;
        const char letter = letterOf(run.colour);
        line.text += text;
        // One letter is added per byte, which keeps both strings equally long; the letter's case
        // carries the lost flag.
        line.colours.append(text.size(), run.lost ? letter : char(std::toupper(letter)));
    }
    return line;
}

std::string times(std::size_t count, char letter) { return std::string(count, letter); }

// Chooses the function under test: Radio goes to radioLine, the other two to chatLine and differ
// only in its team flag.
enum class Form { ToAll, ToTeam, Radio };

struct LineCase {
    const char* name;
    std::string nameSetting;
    std::string message;
    Form form;
    // The side decides about the name: without teams it keeps its own colour codes, on a team it
    // takes the team's colour.
    core::Side side;
    Drawn line;
};

void PrintTo(const LineCase& row, std::ostream* out) { *out << row.name; }

class ChatLine : public testing::TestWithParam<LineCase> {};

TEST_P(ChatLine, IsTheLineTheGameShows)
{
    const LineCase& row = GetParam();
    const bool toTeam = row.form == Form::ToTeam;
    // radioLine takes no team flag, since a radio call is a team line in any case.
    const std::vector<ChatRun> runs = row.form == Form::Radio
                                          ? core::radioLine(row.nameSetting, row.message, row.side)
                                          : core::chatLine(row.nameSetting, row.message, toTeam, row.side);
    EXPECT_EQ(drawn(runs), row.line);
}

using core::Side;
// Longer than the room any prefix in these cases leaves, so part of it is lost each time.
const std::string k140(140, 'x');

// The room for a message is 149 bytes less the prefix with its hidden codes. "^7P^7: ^2" takes 9
// and leaves 140, so 139 letters and one more byte fit: of "%%" the first arrives as a dot and the
// second is cut and stays as written. "^1(Ann^1)^7: ^2" takes 15 and leaves 134, hence 6 lost
// letters in the last case. Codes in the message use up room as well, although they draw nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, ChatLine,
    testing::Values(
        LineCase{"say without teams: a white name and colon, a green message",
                 "Player",
                 "hi",
                 Form::ToAll,
                 Side::NoTeams,
                 {"Player: hi", "WWWWWWWWGG"}},
        LineCase{"say on the red team colours the name",
                 "Player",
                 "hi",
                 Form::ToAll,
                 Side::RedTeam,
                 {"Player: hi", "RRRRRRWWGG"}},
        LineCase{"team chat brackets the name in the team's colour",
                 "Ann",
                 "gg",
                 Form::ToTeam,
                 Side::BlueTeam,
                 {"(Ann): gg", "BBBBBWWGG"}},
        LineCase{"team chat without teams reaches no one", "Ann", "gg", Form::ToTeam, Side::NoTeams, {"gg", "ww"}},
        LineCase{"every % arrives as a dot, in the name too",
                 "100%",
                 "50% off",
                 Form::ToAll,
                 Side::NoTeams,
                 {"100.: 50. off", "WWWWWWGGGGGGG"}},
        LineCase{"a % the game cuts stays as written",
                 "P",
                 std::string(139, 'y') + "%%",
                 Form::ToAll,
                 Side::NoTeams,
                 {"P: " + std::string(139, 'y') + ".%", "WWW" + times(140, 'G') + "g"}},
        LineCase{"a radio call's text is the player's own: its % stays",
                 "A%",
                 "50%",
                 Form::Radio,
                 Side::RedTeam,
                 {"(A.): 50%", "RRRRWWGGG"}},
        LineCase{"without teams the name keeps its codes, and the message its own",
                 "^4Big^1Boss",
                 "^3go  go",
                 Form::ToAll,
                 Side::NoTeams,
                 {"BigBoss: go go", "BBBRRRRWWYYYYY"}},
        LineCase{"a team game drops every code of the name",
                 "^4Big^1Boss",
                 "^bhi",
                 Form::ToTeam,
                 Side::RedTeam,
                 {"(BigBoss): hi", "RRRRRRRRRWWOO"}},
        LineCase{"a caret pair survives a team game and the code after it counts",
                 "^^4Ann",
                 "hi",
                 Form::ToAll,
                 Side::RedTeam,
                 {"^Ann: hi", "RBBBWWGG"}},
        LineCase{"codes meaning black leave the name",
                 "^0Dark^8Knight",
                 "x",
                 Form::ToAll,
                 Side::NoTeams,
                 {"DarkKnight: x", times(12, 'W') + "G"}},
        LineCase{"a name of blanks is unnamed",
                 "   ",
                 "x",
                 Form::ToAll,
                 Side::NoTeams,
                 {"UnnamedPlayer: x", times(15, 'W') + "G"}},
        LineCase{"tokens stand for values in the message, never in the name",
                 "#h",
                 "#h",
                 Form::ToAll,
                 Side::NoTeams,
                 {"#h: <health>", "WWWW" + times(8, 'G')}},
        LineCase{"nothing said, nothing shown", "Player", "   ", Form::ToAll, Side::NoTeams, {"", ""}},
        LineCase{"a comment is shown as never read",
                 "P",
                 "gg // wp",
                 Form::ToAll,
                 Side::NoTeams,
                 {"P: gg// wp", "WWWGGwwwww"}},
        // "^7Player^7: ^2" takes 14 of the 149 bytes.
        LineCase{"the line is cut at 149 bytes, the prefix counted",
                 "Player",
                 k140,
                 Form::ToAll,
                 Side::NoTeams,
                 {"Player: " + k140, times(8, 'W') + times(135, 'G') + times(5, 'g')}},
        // "^1(Player^1)^7: ^2" takes 18.
        LineCase{"the team prefix takes more of the line",
                 "Player",
                 k140,
                 Form::ToTeam,
                 Side::RedTeam,
                 {"(Player): " + k140, times(8, 'R') + "WW" + times(131, 'G') + times(9, 'g')}},
        LineCase{"the message's codes count too",
                 "Player",
                 "^1" + k140,
                 Form::ToAll,
                 Side::NoTeams,
                 {"Player: " + k140, times(8, 'W') + times(133, 'R') + times(7, 'r')}},
        LineCase{"a code cut in two shows its caret",
                 "P",
                 std::string(139, 'y') + "^1z",
                 Form::ToAll,
                 Side::NoTeams,
                 {"P: " + std::string(139, 'y') + "^1z", "WWW" + times(140, 'G') + "gg"}},
        LineCase{"a token cut in two shows its hash",
                 "P",
                 std::string(138, 'y') + " #h",
                 Form::ToAll,
                 Side::NoTeams,
                 {"P: " + std::string(138, 'y') + " #h", "WWW" + times(140, 'G') + "g"}},
        LineCase{"a radio call is a team line with its text as it is",
                 "Ann",
                 "Go! #h // ^1x",
                 Form::Radio,
                 Side::BlueTeam,
                 {"(Ann): Go! #h // x", "BBBBBWW" + times(10, 'G') + "R"}},
        LineCase{"a radio call is cut like a chat line",
                 "Ann",
                 k140,
                 Form::Radio,
                 Side::RedTeam,
                 {"(Ann): " + k140, "RRRRRWW" + times(134, 'G') + times(6, 'g')}}),
    RowName());

// teamGame decides whether the name's colour codes count. shown also holds the words and bytes
// that are dropped, as lost text in lower case.
struct NameCase {
    const char* name;
    std::string message;
    bool teamGame;
    Drawn shown;
};

void PrintTo(const NameCase& row, std::ostream* out) { *out << row.name; }

class NewName : public testing::TestWithParam<NameCase> {};

TEST_P(NewName, IsTheFirstWordAsTheServerCleansIt)
{
    // newName gets the whole message and not just its first word, because the remaining words are
    // part of the expected result.
    EXPECT_EQ(drawn(core::newName(GetParam().message, GetParam().teamGame)), GetParam().shown);
}

// " ^1Big^7Boss  Man" is one word up to the blank: BigBoss is shown, red then white, and " Man" is
// lost, with its two blanks drawn as one. In a team game the same name is all white. The cut falls
// after 35 bytes, so 40 letters give 35 shown and 5 lost. "^0" is a word that loses its code and
// ends up as UnnamedPlayer, while a message of blanks has no word and gives no runs to draw.
INSTANTIATE_TEST_SUITE_P(
    Names, NewName,
    testing::Values(
        NameCase{"one word", "Fred", false, {"Fred", "WWWW"}},
        NameCase{"the other words are dropped", "Big Boss", false, {"Big Boss", "WWWwwwww"}},
        NameCase{"coloured by its codes without teams", " ^1Big^7Boss  Man", false, {"BigBoss Man", "RRRWWWWwwww"}},
        NameCase{"without its codes in a team game", " ^1Big^7Boss  Man", true, {"BigBoss Man", "WWWWWWWwwww"}},
        NameCase{"codes meaning black leave it", "^0Sha^8dow", false, {"Shadow", "WWWWWW"}},
        NameCase{"nothing left is unnamed", "^0", false, {"UnnamedPlayer", times(13, 'W')}},
        NameCase{
            "cut after 35 bytes", std::string(40, 'n'), false, {std::string(40, 'n'), times(35, 'W') + times(5, 'w')}},
        NameCase{"tokens are no values in a name", "#h", false, {"#h", "WW"}},
        NameCase{"a % arrives as a dot", "100%", false, {"100.", "WWWW"}},
        NameCase{"no word, no new name", "  ", false, {"", ""}}),
    RowName());

} // namespace
