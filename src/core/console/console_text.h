#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Console text read the way the game's console reads it: a configuration
// file it executes, or the command a key is bound to.
namespace core::console {

// The game copies each command into a buffer of 1024 bytes: a longer one is
// cut after 1023 characters, the next character is lost, and the rest of the
// line is read as a command of its own.
inline constexpr std::size_t kMaxCommandLine = 1023;

using Words = std::vector<std::string_view>;

// The part of `text` the game sees: it is a C string, so a NUL ends it.
std::string_view visiblePart(std::string_view text);

// The command that starts at `at`, and moves `at` past it and its end mark.
// A command ends at a line end (CR or LF) or at a ';' outside quotes; the
// quotes are counted from the start of the command, whatever they are in.
std::string_view nextCommand(std::string_view text, std::size_t& at);

// Splits one command into words: blanks (bytes up to the space, and bytes
// from 0x80 on) separate them; a double quote groups everything up to the
// next one, with no escape; "//" ends the command and "/* ... */" is
// skipped. The words view into `command`. Returns where the reading ended:
// at a "//" or a "/*" with no end, else the size of `command`.
std::size_t splitWords(std::string_view command, Words& words);

// Calls `run(words)` for each command of `text` that holds any word, in
// order, as the game would run them.
template <typename Run> void forEachCommand(std::string_view text, Run&& run)
{
    const std::string_view visible = visiblePart(text);
    Words words;
    for (std::size_t at = 0; at < visible.size();) {
        splitWords(nextCommand(visible, at), words);
        if (!words.empty())
            run(static_cast<const Words&>(words));
    }
}

// The words from `first` to `last` joined by single spaces, as the game
// rebuilds a command or a value from its words.
std::string joinWords(Words::const_iterator first, Words::const_iterator last);

// Each command of `text` that holds any word, in the order the game runs
// them, as its words joined by single spaces.
std::vector<std::string> commandsIn(std::string_view text);

// Compares two names as the game does: ASCII letters without regard to case,
// every other byte as it is.
bool sameName(std::string_view left, std::string_view right);

// An ASCII letter in upper case, every other byte as it is: how the game
// folds case when it compares names.
char upperLetter(char character);

} // namespace core::console
