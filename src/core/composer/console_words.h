#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Console text split the way the game's console splits it, for the chat line
// and the player's name.
namespace core::console_words {

// The part of `text` the game reads: it is a C string, so a NUL ends it.
std::string_view beforeNul(std::string_view text);

// Where the command that starts `text` ends: at a line end or at a ';'
// outside double quotes; the size of `text` when it runs to the end.
std::size_t commandEnd(std::string_view text);

// The words of one command: blanks (bytes up to the space, and from 0x80 on)
// separate them, a double quote groups everything up to the next one (there
// is no escape), "//" ends the reading and "/* ... */" is skipped. Where the
// reading ended early, at a "//" or at a "/*" with no end, goes to
// `readUpTo`; otherwise the size of `command`.
std::vector<std::string_view> words(std::string_view command, std::size_t* readUpTo = nullptr);

} // namespace core::console_words
