#include "core/composer/chat_preview.h"

#include <algorithm>
#include <optional>

namespace core {
namespace {

constexpr char kCodeMark = '^';
constexpr char kTokenMark = '#';

// What the player sees in place of each token, by the letter after "#"
// (the same letters as the chat-token buttons).
struct TokenName {
    char letter;
    std::string_view name;
};

constexpr TokenName kTokenNames[] = {
    {'h', "health"},     {'a', "armor"},     {'t', "killed"},  {'d', "killer"},    {'B', "health bar"},
    {'b', "armor bar"},  {'f', "friend"},    {'p', "primary"}, {'s', "secondary"},
};

std::optional<Rgb> colourOfCode(char character)
{
    const auto entry = std::find_if(kColourTable.begin(), kColourTable.end(),
                                    [character](const ColourCode& row) { return row.code.back() == character; });
    if (entry == kColourTable.end())
        return std::nullopt;
    return entry->colour;
}

std::optional<std::string_view> tokenName(char letter)
{
    for (const TokenName& token : kTokenNames)
        if (token.letter == letter)
            return token.name;
    return std::nullopt;
}

void addText(std::vector<ChatRun>& runs, char character, Rgb colour)
{
    if (runs.empty() || runs.back().placeholder || !(runs.back().colour == colour))
        runs.push_back({{}, colour, false});
    runs.back().text += character;
}

} // namespace

std::vector<ChatRun> chatRuns(std::string_view message)
{
    std::vector<ChatRun> runs;
    Rgb colour = kChatTextColour;
    for (std::size_t at = 0; at < message.size(); ++at) {
        const char character = message[at];
        const bool hasNext = at + 1 < message.size();
        if (character == kCodeMark && hasNext) {
            colour = colourOfCode(message[++at]).value_or(colour);
            continue;
        }
        if (character == kTokenMark && hasNext) {
            if (const auto name = tokenName(message[at + 1])) {
                runs.push_back({std::string(*name), colour, true});
                ++at;
                continue;
            }
        }
        addText(runs, character, colour);
    }
    return runs;
}

bool operator==(const Rgb& left, const Rgb& right)
{
    return left.red == right.red && left.green == right.green && left.blue == right.blue;
}

bool operator==(const ChatRun& left, const ChatRun& right)
{
    return left.text == right.text && left.colour == right.colour && left.placeholder == right.placeholder;
}

} // namespace core
