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

} // namespace platform
