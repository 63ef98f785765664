#pragma once

#include <string>
#include <vector>

namespace platform {

// A file operation that did not happen, in words the player can read:
// which file, and the system's reason.
struct FileError {
    std::string path;
    std::string reason;

    bool operator==(const FileError& other) const
    {
        return path == other.path && reason == other.reason;
    }
};

using FileErrors = std::vector<FileError>;

// The system's words for an errno value.
std::string systemReason(int error);

// The player's words for a system error on `path`.
FileError fileError(const std::string& path, int error);

} // namespace platform
