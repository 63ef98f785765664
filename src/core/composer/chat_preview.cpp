#include "core/composer/chat_preview.h"

#include "core/composer/clean_name.h"
#include "core/console/console_text.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <utility>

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

void addUnread(std::vector<ChatRun>& runs, std::string_view unread)
{
    // Never read by the game, so never coloured by it either: shown as written.
    for (char character : unread)
        addCharacter(runs, character, kChatTextColour, true);
}

// Game text as addGameText draws it; chat tokens stand for live values only
// where `tokens` is set: in what the player says, never in a name or a
// radio call's text.
void addText(std::vector<ChatRun>& runs, std::string_view text, Rgb& colour, bool lost, bool tokens)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        const bool hasNext = at + 1 < text.size() && text[at + 1] != '\0';
        if (character == kCodeMark && hasNext && text[at + 1] != kCodeMark) {
            colour = colourOfCode(text[++at]);
            continue;
        }
        if (tokens && character == kTokenMark && hasNext) {
            if (const auto name = tokenName(text[at + 1])) {
                runs.push_back({std::string(*name), colour, true, lost});
                ++at;
                continue;
            }
        }
        addCharacter(runs, character, colour, lost);
    }
}

// The server's prefix for a line from the player named by `nameSetting`.
std::string chatPrefix(std::string_view nameSetting, bool teamChat, Side side)
{
    const bool teamGame = side != Side::NoTeams;
    const std::string name = cleanName(nameSetting, teamGame).name;
    const std::string colour = side == Side::RedTeam ? "^1" : side == Side::BlueTeam ? "^4" : "^7";
    if (teamChat && teamGame)
        return colour + "(" + name + colour + ")^7: ^2";
    return colour + name + "^7: ^2";
}

// Text as every player's game reads it from the server: Quake III's
// MSG_ReadString (and MSG_ReadBigString, for the names in configstrings)
// turns each '%' into '.', against format-string attacks.
std::string asReceived(std::string_view text)
{
    std::string received(text);
    std::replace(received.begin(), received.end(), '%', kPercentArrivesAs);
    return received;
}

// The line a player's game shows for `prefix` followed by `text`. The server
// keeps kMaxSayText - 1 characters of the text, and the game the first
// kMaxSayText - 1 bytes of the whole line; the prefix is never empty, so the
// game's cut always comes first. A chat's text comes from the server; a radio
// call's is read from the player's own voice file, and only its prefix
// travels.
std::vector<ChatRun> receivedLine(const std::string& prefix, std::string_view text, bool chat)
{
    constexpr std::size_t kKept = kMaxSayText - 1;
    std::vector<ChatRun> runs;
    Rgb colour = kChatTextColour;
    std::size_t room = kKept;
    const std::string receivedPrefix = asReceived(prefix);
    const std::string receivedText = chat ? asReceived(text) : std::string(text);
    for (const auto& [part, sent, partTokens] :
         {std::tuple<std::string_view, std::string_view, bool>{receivedPrefix, prefix, false},
          {receivedText, text, chat}}) {
        const std::size_t shown = std::min(room, part.size());
        addText(runs, part.substr(0, shown), colour, false, partTokens);
        // What the game cuts is never received: shown as written.
        addText(runs, sent.substr(shown), colour, true, partTokens);
        room -= shown;
    }
    return runs;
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
    addText(runs, text, colour, lost, true);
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
    const std::string boundText = console::joinWords(bound.begin(), bound.end());

    // The key's command is read again when it runs: a ';' or "//" that quotes
    // carried through the first reading take effect now.
    next = 0;
    console::Words spoken;
    console::splitWords(console::nextCommand(boundText, next), spoken);

    SaidMessage said{console::joinWords(spoken.begin(), spoken.end()), {}};
    said.unread = message.substr(std::min(readUpTo, message.size()));
    return said;
}

bool saysPercent(std::string_view message) { return saidMessage(message).said.find('%') != std::string::npos; }

std::vector<ChatRun> chatLine(std::string_view nameSetting, std::string_view message, bool teamChat, Side side)
{
    const SaidMessage said = saidMessage(message);
    std::vector<ChatRun> runs;
    // The SDK's G_GetChatPrefix turns team chat into chat for everyone only
    // in its own copy of the mode: G_SayTo still sends SAY_TEAM to
    // OnSameTeam players alone, and without teams no one is, not even the
    // speaker. The whole message is lost.
    if (teamChat && side == Side::NoTeams) {
        addUnread(runs, message);
        return runs;
    }
    if (!said.said.empty())
        runs = receivedLine(chatPrefix(nameSetting, teamChat, side), said.said, true);
    addUnread(runs, said.unread);
    return runs;
}

std::vector<ChatRun> radioLine(std::string_view nameSetting, std::string_view text, Side side)
{
    return receivedLine(chatPrefix(nameSetting, true, side), text, false);
}

std::vector<ChatRun> newName(std::string_view message, bool teamGame)
{
    const SaidMessage said = saidMessage(message);
    const std::string_view spoken(said.said);
    const std::size_t firstEnd = std::min(spoken.find(' '), spoken.size());
    const std::string_view first = spoken.substr(0, firstEnd);

    std::vector<ChatRun> runs;
    Rgb colour = kChatTextColour;
    if (!first.empty()) {
        const CleanName clean = cleanName(first, teamGame);
        addText(runs, asReceived(clean.name), colour, false, false);
        addText(runs, first.substr(clean.read), colour, true, false);
    }
    addText(runs, spoken.substr(firstEnd), colour, true, false);
    addUnread(runs, said.unread);
    return runs;
}

bool operator==(const ChatRun& left, const ChatRun& right)
{
    return left.text == right.text && left.colour == right.colour && left.placeholder == right.placeholder
           && left.lost == right.lost;
}

} // namespace core
