#pragma once

#include "core/composer/vocabulary.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A stretch of the chat line drawn in one colour: game text, or the name of
// the live value a chat token stands for. A lost stretch is text the player
// wrote that the game never shows: beyond the chat line's limit, or in a
// part of the message the game does not read.
struct ChatRun {
    std::string text;
    Rgb colour;
    bool placeholder = false;
    bool lost = false;
};

bool operator==(const ChatRun& left, const ChatRun& right);

// The game module's eight colours, indexed by (code character - '0') & 7.
inline constexpr std::array<Rgb, 8> kGameColours{{
    {0, 0, 0},
    {255, 26, 26},
    {169, 194, 116},
    {255, 255, 0},
    {76, 76, 255},
    {0, 255, 255},
    {255, 0, 255},
    {255, 255, 255},
}};

// Chat text before any colour code.
inline constexpr Rgb kChatTextColour{255, 255, 255};

// The game's chat buffers hold MAX_SAY_TEXT bytes, the NUL included: the
// server keeps the first MAX_SAY_TEXT - 1 characters of a message, and each
// player's game the first MAX_SAY_TEXT - 1 bytes of the whole line it
// receives, the name and the colour codes included.
inline constexpr std::size_t kMaxSayText = 150;

// Where the player is when the line is said: in a game without teams, or in
// one of a team game's two teams, which colours the name.
enum class Side {
    NoTeams,
    RedTeam,
    BlueTeam,
};

// The name the preview uses while the configuration sets none.
inline constexpr std::string_view kDefaultPlayerName = "Player";

// The colour a colour code's character gives: digits and characters no
// palette label offers take the game's table; the palette's letter codes
// (and Black's blank) take their labels' colours, as the game draws them.
Rgb colourOfCode(char character);

// Game text as the game draws it, added to `runs`, starting in `colour`
// and leaving there the colour in force at its end. A caret and any
// character but a caret form a colour code: both are hidden. "^^" shows the
// first caret. A "#" and a chat token's letter become a placeholder run
// named after its live value. Runs next to each other never share colour
// and kind, and none is empty.
void addGameText(std::vector<ChatRun>& runs, std::string_view text, Rgb& colour, bool lost = false);

// What the game makes of the message of a bind: `said` is its words joined
// by single spaces, as the console reads the bind and then the bound command;
// `unread` is the end of the message the console never reads (from a "//",
// an unclosed "/*", or a ';' or line end that ends the command).
struct SaidMessage {
    std::string said;
    std::string_view unread;
};
SaidMessage saidMessage(std::string_view message);

// The game shows every '%' the server sends as this.
inline constexpr char kPercentArrivesAs = '.';

// The message of a bind says a '%', which every player's game shows as '.'.
bool saysPercent(std::string_view message);

// The chat line every player sees when the player whose `name` setting is
// `nameSetting` says `message`, to everyone or (`teamChat`) to the team, on
// `side`: the server's prefix, C NAME "^7: ^2" to everyone or
// C "(" NAME C ")^7: ^2" to the team, where C is the team's colour code (^1
// red, ^4 blue, ^7 without teams) and NAME the name as cleanName makes it;
// then the message, so it starts green. Every '%' the server sends shows as
// '.'. In a game without teams, team chat reaches no one, not even the
// speaker: the whole message is lost. What the game cuts, and what it never
// reads, follow as lost runs. Nothing when the game says nothing.
std::vector<ChatRun> chatLine(std::string_view nameSetting, std::string_view message, bool teamChat, Side side);

// The line the team sees for a radio call whose text is `text` (the voice
// file's text, as it is: the console never reads it), made like a team chat
// line on `side`.
std::vector<ChatRun> radioLine(std::string_view nameSetting, std::string_view text, Side side);

// The name a Name bind with `message` gives the player: its first word, as
// the server cleans it in a game with or without teams, each '%' shown as
// '.'. What the server cuts
// off the name, the other words, and what the game never reads follow as
// lost runs.
std::vector<ChatRun> newName(std::string_view message, bool teamGame);

} // namespace core
