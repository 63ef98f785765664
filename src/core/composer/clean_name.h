#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// The server keeps a player's name in a buffer of MAX_NETNAME bytes, its
// NUL included.
inline constexpr std::size_t kMaxNetname = 36;

// The name the server gives a player whose name would otherwise be empty.
inline constexpr std::string_view kUnnamedPlayer = "UnnamedPlayer";

// The name the server makes of a `name` setting, and how much of the
// setting it read: what follows `read` was cut off at the length limit.
struct CleanName {
    std::string name;
    std::size_t read = 0;
};

// Cleans `setting` as the server does when a player's settings change:
// leading blanks are dropped, a fourth blank in a row and each one after it
// are dropped, colour codes meaning black are dropped, and so is every colour
// code in a game with teams (`teamGame`). The name holds at most
// kMaxNetname - 1 bytes, a colour code whole or not at all, but "^^" is
// copied without being counted, as the server does. Trailing blanks and tabs
// go; a name left empty, or holding only colour codes, becomes kUnnamedPlayer.
CleanName cleanName(std::string_view setting, bool teamGame);

} // namespace core
