#pragma once

#include "core/files/file_error.h"

#include <optional>
#include <string>

namespace core {

// Replaces the file at `target` with a byte-for-byte copy of the regular
// file at `source`, atomically, streamed in pieces so the size of the file
// does not matter. The failure names the file that failed.
std::optional<FileError> copyFile(const std::string& source, const std::string& target);

// Whether two regular files hold the same bytes; nothing when either
// cannot be read.
std::optional<bool> sameContent(const std::string& first, const std::string& second);

} // namespace core
