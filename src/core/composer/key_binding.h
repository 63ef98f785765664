#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The game's configuration is read this far at most when looking a key up.
inline constexpr std::size_t kBindingReadLimit = 4 * 1024 * 1024;

// What `key` does once the game has run `config`: the command of the last
// bind of the key, its words joined by one space, or nothing when no bind is
// left. The text is read the way the game's console reads it: a command ends
// at a line end or at a ";" outside quotes, words are separated by blanks, a
// quoted word runs to the next quote, and "//" starts a comment. Key names
// and command words compare without regard to case. An unbind or unbindall
// after the bind, or a bind to an empty command, leaves the key unbound.
std::optional<std::string> bindingIn(std::string_view config, std::string_view key);

// The same for the file at `path`, read for display only: a regular file is
// opened without ever waiting (a FIFO or device gives nothing), only its first
// kBindingReadLimit bytes count, and a file that is missing or cannot be read
// gives nothing.
std::optional<std::string> bindingInFile(const std::string& path, std::string_view key);

} // namespace core
