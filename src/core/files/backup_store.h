#pragma once

#include "core/files/file_error.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace core {

// Keeps earlier contents of the target files in one folder, so that a copy
// over a target (say from a mistyped first path) can always be undone.
//
// A copy is named by the file's name, a hash of its full path (six files all
// called sof2mp.cfg in different folders never mix), a running number and
// the time: "sof2mp.cfg.<hash>.<number>.<yyyymmddThhmmssZ>". The running
// number orders the copies even when the clock is set back.
class BackupStore {
public:
    static constexpr std::size_t kKeptPerFile = 10;

    // The folder is created when the first copy is made.
    explicit BackupStore(std::filesystem::path folder);

    // Copies the present content of the regular file at `path` into the
    // folder, on disk before this returns, then removes all but the newest
    // kKeptPerFile copies of it. A failure names `path` and says why no copy
    // could be made.
    std::optional<FileError> keep(const std::string& path);

    // Removes the temporary files of copies a killed run left half-made.
    // Each copy has a name of its own, so no later copy would replace them.
    void removeLeftovers() const;

    // The copies kept for `path`, oldest first.
    std::vector<std::filesystem::path> backupsOf(const std::string& path) const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::string namePrefix(const std::string& path) const;
    void prune(const std::string& path) const;

    std::filesystem::path folder_;
};

} // namespace core
