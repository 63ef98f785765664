#pragma once

#include <cstddef>
#include <cstdint>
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

// `exec` hands the whole file to the game's command buffer, which refuses
// text that does not fit its 16,384 bytes: then none of the file runs, not
// even its first line. This follows Quake III 1.32 (Cmd_Exec_f,
// Cbuf_InsertText "overflowed"); SOF2's own engine is not published.
inline constexpr std::uint64_t kCommandBufferBytes = 16384;
// Warned of from here, a margin below the buffer's size.
inline constexpr std::uint64_t kConfigRunLimit = 16000;

enum class ConfigRun {
    Runs,            // the game runs the file, with the appended line
    RunsNone,        // the file is already over the limit
    RunsNoneAppended // the appended line takes it over the limit
};

// Whether the game runs a configuration of `size` bytes once `appended`
// more are added to it.
ConfigRun configRunAfter(std::uint64_t size, std::uint64_t appended);

// The size of the regular file at `path`; nothing for anything else or a
// file that cannot be looked at.
std::optional<std::uint64_t> configSize(const std::string& path);

} // namespace core::console
