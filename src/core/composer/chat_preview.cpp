#include "core/composer/chat_preview.h"

#include "core/console/console_text.h"

#include <algorithm>
#include <optional>

namespace core {
namespace {

constexpr char kCodeMark = '^';
constexpr char kTokenMark = '#';

std::optional<std::string_view> tokenName(char letter)
{
    for (const ChatToken& token : kChatTokenTable)
        if (token.letter() == letter)
            return token.previewName;
    return std::nullopt;
}

void addCharacter(std::vector<ChatRun>& runs, char character, Rgb colour, bool lost)
{
    if (runs.empty() || runs.back().placeholder || runs.back().lost != lost || !(runs.back().colour == colour))
        runs.push_back({{}, colour, false, lost});
    runs.back().text += character;
}

std::string joined(const std::vector<std::string_view>& list, std::size_t from = 0)
{
    std::string text;
    for (std::size_t at = from; at < list.size(); ++at) {
        if (at > from)
            text += ' ';
        text += list[at];
    }
    return text;
}

void addUnread(std::vector<ChatRun>& runs, std::string_view unread)
{
    // Never read by the game, so never coloured by it either: shown as written.
    for (char character : unread)
        addCharacter(runs, character, kChatTextColour, true);
}

} // namespace

Rgb colourOfCode(char character)
{
    const bool digit = character >= '0' && character <= '9';
    if (!digit) {
        const auto label = std::find_if(kColourTable.begin(), kColourTable.end(),
                                        [character](const ColourCode& row) { return row.code.back() == character; });
        if (label != kColourTable.end())
            return label->labelColour;
    }
    // Only the low three bits count, so signed and unsigned bytes agree.
    return kGameColours[static_cast<unsigned char>(character - '0') & 7];
}

void addGameText(std::vector<ChatRun>& runs, std::string_view text, Rgb& colour, bool lost)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        const bool hasNext = at + 1 < text.size() && text[at + 1] != '\0';
        if (character == kCodeMark && hasNext && text[at + 1] != kCodeMark) {
            colour = colourOfCode(text[++at]);
            continue;
        }
        if (character == kTokenMark && hasNext) {
            if (const auto name = tokenName(text[at + 1])) {
                runs.push_back({std::string(*name), colour, true, lost});
                ++at;
                continue;
            }
        }
        addCharacter(runs, character, colour, lost);
    }
}

SaidMessage saidMessage(std::string_view message)
{
    // The bind's line: the command ends at a ';' or a line end, and its words
    // are joined by single spaces into the command the key runs.
    const std::string_view visible = console::visiblePart(message);
    std::size_t next = 0;
    const std::string_view command = console::nextCommand(visible, next);
    console::Words bound;
    const std::size_t readUpTo = console::splitWords(command, bound);
    const std::string boundText = joined(bound);

    // The key's command is read again when it runs: a ';' or "//" that quotes
    // carried through the first reading take effect now.
    next = 0;
    console::Words spoken;
    console::splitWords(console::nextCommand(boundText, next), spoken);

    SaidMessage said{joined(spoken), {}};
    said.unread = message.substr(std::min(readUpTo, message.size()));
    return said;
}

std::vector<ChatRun> chatLine(std::string_view playerName, std::string_view message, bool team)
{
    const SaidMessage said = saidMessage(message);
    std::vector<ChatRun> runs;
    if (!said.said.empty()) {
        const std::string name(playerName);
        const std::string line = (team ? "(" + name + ")" : name) + "^7: " + said.said;
        const std::string_view whole(line);
        Rgb colour = kChatTextColour;
        addGameText(runs, whole.substr(0, kChatLineLimit), colour);
        if (whole.size() > kChatLineLimit)
            addGameText(runs, whole.substr(kChatLineLimit), colour, true);
    }
    addUnread(runs, said.unread);
    return runs;
}

std::vector<ChatRun> newName(std::string_view message)
{
    const SaidMessage said = saidMessage(message);
    const std::string_view spoken(said.said);
    const std::size_t firstEnd = std::min(spoken.find(' '), spoken.size());

    std::vector<ChatRun> runs;
    Rgb colour = kChatTextColour;
    addGameText(runs, spoken.substr(0, firstEnd), colour);
    addGameText(runs, spoken.substr(firstEnd), colour, true);
    addUnread(runs, said.unread);
    return runs;
}

bool operator==(const ChatRun& left, const ChatRun& right)
{
    return left.text == right.text && left.colour == right.colour && left.placeholder == right.placeholder
           && left.lost == right.lost;
}

} // namespace core
