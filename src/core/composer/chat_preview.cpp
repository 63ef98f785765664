#include "core/composer/chat_preview.h"

#include <algorithm>
#include <optional>

namespace core {
namespace {

constexpr char kCodeMark = '^';
constexpr char kTokenMark = '#';

std::optional<Rgb> colourOfCode(char character)
{
    const auto entry = std::find_if(kColourTable.begin(), kColourTable.end(),
                                    [character](const ColourCode& row) { return row.code.back() == character; });
    if (entry == kColourTable.end())
        return std::nullopt;
    return entry->labelColour;
}

std::optional<std::string_view> tokenName(char letter)
{
    for (const ChatToken& token : kChatTokenTable)
        if (token.letter() == letter)
            return token.previewName;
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

bool operator==(const ChatRun& left, const ChatRun& right)
{
    return left.text == right.text && left.colour == right.colour && left.placeholder == right.placeholder;
}

} // namespace core
