#pragma once

#include "core/files/file_error.h"

#include <optional>
#include <string>

namespace core {

// Whether the player chose the high-contrast look, as the file at `path`
// says; anything but the one word (no file, another text) is the usual look.
bool readHighContrast(const std::string& path);

// Writes the choice to `path` atomically, creating its folder when missing.
std::optional<FileError> storeHighContrast(const std::string& path, bool highContrast);

} // namespace core
