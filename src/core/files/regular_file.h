#pragma once

#include "core/files/file_error.h"
#include "core/files/file_handle.h"

#include <filesystem>
#include <optional>
#include <string>

namespace core {

// Whether `path` names a folder, links followed; false when it cannot be looked at.
bool isFolder(const std::filesystem::path& path);

// Why a text names no usable file (it is empty, or holds a NUL byte at which
// the system would silently cut it), or nothing.
std::optional<FileError> checkPathText(const std::string& path);

// Why the existing file at `path` (links followed) must not be written: it
// is not a regular file, or its permission bits grant write to nobody. A
// player may make a file read-only on purpose; even a process that could
// write anyway respects that. Nothing when it may be written or is missing.
std::optional<FileError> checkWritable(const std::string& path);

// Whether `path` is a regular file (links followed) holding at least one byte.
bool holdsContent(const std::string& path);

// Opens an existing regular file for reading. Anything else (missing, a
// folder, a FIFO, a device) is refused without being read from.
std::optional<FileError> openForReading(const std::string& path, FileHandle& file);

// Opens a regular file for appending, creating it when missing. Refuses
// what checkWritable refuses; a device is never opened, and a FIFO never
// makes the program wait.
std::optional<FileError> openForAppending(const std::string& path, FileHandle& file);

} // namespace core
