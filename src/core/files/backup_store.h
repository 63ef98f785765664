#pragma once

#include "core/files/file_error.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace core {

// Why a copy was kept. Unknown is for copies an earlier version kept, which
// did not record it.
enum class BackupReason { ReplacedOnLeaving, BeforeUndo, BeforeRestore, Unknown };

// The words a copy's name carries for its reason ("replaced on leaving").
std::string backupReasonWords(BackupReason reason);

// A moment on the local clock, as a copy's name gives it.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const LocalTime& other) const;
};

struct BackupCopy {
    std::string target;         // the full path the copy was kept of
    std::filesystem::path file; // the copy itself
    LocalTime made;
    int sameSecond = 1; // orders copies made in one second
    BackupReason reason = BackupReason::Unknown;
    std::uintmax_t size = 0;
};

// One target with its copies, newest first.
struct BackupTarget {
    std::string path;
    std::filesystem::path folder;
    std::vector<BackupCopy> copies;
};

// Keeps earlier contents of the target files, so that a copy over a target
// (say from a mistyped first path) can always be undone.
//
// The layout is meant to be read by a person: one folder per target, named
// by the end of its path made safe for every file system, with a short hash
// of the full path so two targets never share one; in it "target path.txt"
// holds the full path exactly, and each copy is named by the local time it
// was made and why: "2026-12-18 01-23-45 replaced on leaving.cfg", with
// " (2)" after the time for a second copy in the same second.
class BackupStore {
public:
    static constexpr std::size_t kKeptPerFile = 20;
    static constexpr char kTargetFileName[] = "target path.txt";

    // The folder is created when the first copy is made.
    explicit BackupStore(std::filesystem::path folder);

    // Copies the present content of the regular file at `path` into its
    // folder, on disk before this returns, then removes the oldest copies
    // beyond kKeptPerFile, never the new one nor `spared`. A failure names
    // `path` and says why no copy could be made.
    std::optional<FileError> keep(const std::string& path, BackupReason reason,
                                  const std::filesystem::path& spared = {});

    // Removes the temporary files of copies a killed run left half-made.
    // Each copy has a name of its own, so no later copy would replace them.
    void removeLeftovers() const;

    // Moves the copies an earlier version kept flat in the folder
    // ("sof2mp.cfg.<hash>.<number>.<stamp>") into the folders of those of
    // `targets` they were kept of, with their time and an unknown reason.
    // Copies of no target given stay where they are.
    void adoptEarlierCopies(const std::vector<std::string>& targets);

    // Every target with copies in the folder, by path, each with its copies
    // newest first.
    std::vector<BackupTarget> list() const;

    // The copies kept for `path`, oldest first.
    std::vector<std::filesystem::path> backupsOf(const std::string& path) const;

    // The folder the copies of `path` go to, whether or not it exists yet.
    std::filesystem::path folderOf(const std::string& path) const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::optional<std::filesystem::path> existingFolderOf(const std::string& fullPath) const;
    std::optional<FileError> claimFolder(const std::string& fullPath, std::filesystem::path& folder) const;
    void prune(const std::filesystem::path& folder, const std::filesystem::path& kept,
               const std::filesystem::path& spared) const;

    std::filesystem::path folder_;
};

// Puts `copy` back over its target: first keeps a copy of what the target
// holds (when it exists and differs), then replaces it atomically. Refused,
// with the target untouched, when the copy cannot be read or the target's
// folder is missing.
std::optional<FileError> restoreBackup(const BackupCopy& copy, BackupStore& store);

} // namespace core
