#pragma once

#include <string>
#include <system_error>
#include <vector>

namespace core {

// A file operation that did not happen, in words the player can read:
// which file, and the system's reason.
struct FileError {
    std::string path;
    std::string reason;

    bool operator==(const FileError& other) const { return path == other.path && reason == other.reason; }
};

using FileErrors = std::vector<FileError>;

// The reason given for a file the player made read-only, wherever it is refused.
inline constexpr char kReadOnlyReason[] = "the file is read-only";

// Why a name in the list is not written to.
inline constexpr char kNotNamedReason[] = "no file is named";
inline constexpr char kNotFullPathReason[] =
    "it is not a full path, so which folder it is in is unknown; name the folder too under File > Options";

// The reason a file is not replaced when no backup of it can be kept.
inline constexpr char kNoBackupFolderReason[] =
    "no home folder is set for your account, so there is nowhere to keep backups";

// Why a file operation failed, in words a player can act on: the common
// errno values in plain words, any other in the system's own.
std::string systemReason(int error);
std::string systemReason(const std::error_code& error);

// The player's words for a system error on `path`.
FileError fileError(const std::string& path, int error);

} // namespace core
