#include "core/composer/chat_preview.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <vector>

using core::ChatRun;
using core::Rgb;

namespace core {
void PrintTo(const ChatRun& run, std::ostream* out)
{
    *out << (run.placeholder ? "<" : "\"") << run.text << (run.placeholder ? ">" : "\"") << " (" << int(run.colour.red)
         << "," << int(run.colour.green) << "," << int(run.colour.blue) << ")";
}
} // namespace core

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kDarkBlue{0, 0, 128};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kTeal{0, 255, 255};
constexpr Rgb kGray{192, 192, 192};

ChatRun text(const char* words, Rgb colour)
{
    return {words, colour, false};
}

ChatRun value(const char* name, Rgb colour)
{
    return {name, colour, true};
}

struct Case {
    const char* name;
    const char* message;
    std::vector<ChatRun> runs;
};

void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

class ChatRuns : public testing::TestWithParam<Case> {};

TEST_P(ChatRuns, ShowTheMessageAsTheGameDoes)
{
    EXPECT_EQ(core::chatRuns(GetParam().message), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ChatRuns,
    testing::Values(
        Case{"empty", "", {}},
        Case{"plain text is white", "hi there", {text("hi there", kWhite)}},
        Case{"a code recolours what follows and is hidden", "hi ^1go", {text("hi ", kWhite), text("go", kRed)}},
        Case{"codes in a row: the last one counts", "^1^4^jgo", {text("go", kGreen)}},
        Case{"codes as the labels add them", "hi ^1 ^4x", {text("hi ", kWhite), text(" ", kRed), text("x", kDarkBlue)}},
        Case{"a code at the very end shows nothing", "hi ^1", {text("hi ", kWhite)}},
        Case{"a lone caret at the very end is shown", "hi ^", {text("hi ^", kWhite)}},
        Case{"Black's code is caret and blank", "a ^ b", {text("a ", kWhite), text("b", kBlack)}},
        Case{"an unlisted code keeps the colour and is hidden", "^1a^9b^Zc", {text("abc", kRed)}},
        Case{"a caret code hides a second caret", "^^1", {text("1", kWhite)}},
        Case{"gray and teal come from the dash and a", "^-x^ay", {text("x", kGray), text("y", kTeal)}},
        Case{"a token between colours takes the colour before it",
             "^1a #h ^4b",
             {text("a ", kRed), value("health", kRed), text(" ", kRed), text("b", kDarkBlue)}},
        Case{"tokens next to each other stay apart", "#h#a", {value("health", kWhite), value("armor", kWhite)}},
        Case{"token letters keep their case", " #B  #b ",
             {text(" ", kWhite), value("health bar", kWhite), text("  ", kWhite), value("armor bar", kWhite),
              text(" ", kWhite)}},
        Case{"a hash without a token letter is text", "#1 #x #", {text("#1 #x #", kWhite)}}),
    [](const testing::TestParamInfo<Case>& info) {
        std::string name;
        for (const char* at = info.param.name; *at; ++at)
            name += std::isalnum(static_cast<unsigned char>(*at)) ? *at : '_';
        return name;
    });

TEST(ChatRunsTokens, EveryTokenButtonsTokenBecomesANamedPlaceholder)
{
    for (const core::ChatToken& token : core::kChatTokenTable) {
        const std::vector<ChatRun> runs = core::chatRuns(token.token);
        ASSERT_EQ(runs.size(), 3u) << token.token;
        EXPECT_TRUE(runs[1].placeholder) << token.token;
        EXPECT_FALSE(runs[1].text.empty()) << token.token;
    }
}

TEST(ChatRunsColours, EveryLabelsCodeGivesTheLabelsColour)
{
    for (const core::ColourCode& entry : core::kColourTable) {
        const std::vector<ChatRun> runs = core::chatRuns(std::string(entry.code) + "x");
        EXPECT_EQ(runs.back().colour, entry.labelColour) << entry.code;
        EXPECT_EQ(runs.back().text.back(), 'x') << entry.code;
    }
}

} // namespace
