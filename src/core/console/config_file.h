#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace core::console {

// A configuration is read this far at most for display.
inline constexpr std::size_t kConfigReadLimit = 4 * 1024 * 1024;

// The text of the configuration file at `path`, read for display only: a
// regular file is opened without ever waiting (a FIFO or device gives
// nothing), and only its first kConfigReadLimit bytes count, cut back to
// whole lines when the file is longer, since a command cut in the middle
// would read as something it is not. Nothing when the file is missing or
// cannot be read.
std::optional<std::string> readConfigHead(const std::string& path);

} // namespace core::console
