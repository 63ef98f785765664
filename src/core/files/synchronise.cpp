#include "core/files/synchronise.h"

#include "core/files/atomic_file.h"
#include "core/files/backup_store.h"
#include "core/files/file_copy.h"
#include "core/files/regular_file.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace core {
namespace {

// Copying a file over itself would empty it: any spelling, link or hard
// link of the master is the master.
bool isSameFile(const std::string& first, const std::string& second)
{
    std::error_code error;
    return fs::equivalent(fs::path(first), fs::path(second), error) && !error;
}

bool exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(fs::path(path), error);
}

// What comes before a destination's copy: the checks and the backup.
// `needed` stays false, and nothing is reported, when the destination holds
// the master's bytes already.
std::optional<FileError> prepareCopyOver(const std::string& master, const std::string& destination,
                                         BackupStore& backups, FolderFlush folderFlush, bool& needed)
{
    needed = false;
    if (auto refused = checkWritable(destination))
        return refused;
    if (exists(destination)) {
        // Equal already: no rewrite, and no backup crowding out older ones.
        if (sameContent(master, destination).value_or(false))
            return std::nullopt;
        if (auto failure = backups.keep(destination, folderFlush))
            return failure;
    }
    needed = true;
    return std::nullopt;
}

std::optional<FileError> copyOver(const std::string& master, const std::string& destination,
                                  BackupStore& backups)
{
    if (isSameFile(master, destination))
        return std::nullopt;
    bool needed = false;
    if (auto failure = prepareCopyOver(master, destination, backups, FolderFlush::Now, needed))
        return failure;
    return needed ? copyFile(master, destination) : std::nullopt;
}

#ifdef __linux__
// A destination whose copy is to be written, then flushed and renamed.
struct PlannedCopy {
    std::size_t slot;
    std::unique_ptr<AtomicFileWriter> writer;
};

// Each copy flushed as soon as it is written makes the disk stop and start
// six times, and a small backup flushed behind a large copy waits for that
// copy to reach the disk first. So the destinations go in three rounds: every
// backup is kept (flushed while the disk is idle, their folder once), then
// every copy is written to its temporary file, its write-back started as it
// goes, so the disk works on all of them while the later ones are copied;
// then each is flushed and renamed, finding little left to wait for, and each
// folder is flushed once for all its renames. Only the third round replaces a
// destination, and only after its backup is on disk. Outcomes land in
// `outcomes` by slot.
void copyOverAll(const std::string& master, const std::vector<std::string>& destinations, BackupStore& backups,
                 std::vector<std::optional<FileError>>& outcomes)
{
    std::vector<PlannedCopy> planned;
    std::vector<std::size_t> later;
    for (std::size_t slot = 0; slot < destinations.size(); ++slot) {
        const std::string& destination = destinations[slot];
        if (isSameFile(master, destination))
            continue;
        auto writer = std::make_unique<AtomicFileWriter>(destination);
        // Another slot naming a file already planned (spelled otherwise,
        // through a symbolic link, as a hard link) must wait: its writer
        // would take the planned copy's temporary file for a leftover and
        // remove it, and the file, still different, would be backed up
        // twice. It is looked at once that copy is in place, as it was when
        // each destination was done in turn.
        if (std::any_of(planned.begin(), planned.end(), [&](const PlannedCopy& copy) {
                return copy.writer->resolvedTarget() == writer->resolvedTarget()
                    || isSameFile(copy.writer->resolvedTarget().string(), writer->resolvedTarget().string());
            })) {
            later.push_back(slot);
            continue;
        }
        bool needed = false;
        outcomes[slot] = prepareCopyOver(master, destination, backups, FolderFlush::ByCaller, needed);
        if (needed)
            planned.push_back({slot, std::move(writer)});
    }
    // One flush makes every backup's name last, before anything is replaced.
    if (!planned.empty())
        backups.flushFolder();

    for (PlannedCopy& copy : planned) {
        outcomes[copy.slot] = writeCopy(master, *copy.writer);
        if (outcomes[copy.slot])
            copy.writer.reset(); // its temporary goes at once
    }
    std::vector<fs::path> renamedIn;
    for (PlannedCopy& copy : planned) {
        if (!copy.writer)
            continue;
        outcomes[copy.slot] = copy.writer->commit(FolderFlush::ByCaller);
        const fs::path folder = copy.writer->resolvedTarget().parent_path();
        if (std::find(renamedIn.begin(), renamedIn.end(), folder) == renamedIn.end())
            renamedIn.push_back(folder);
        copy.writer.reset();
    }
    for (const fs::path& folder : renamedIn)
        flushFolderToDisk(folder);

    for (const std::size_t slot : later)
        outcomes[slot] = copyOver(master, destinations[slot], backups);
}
#else
// Without a way to start the write-back early, waiting copies gain nothing:
// each destination is done in turn.
void copyOverAll(const std::string& master, const std::vector<std::string>& destinations, BackupStore& backups,
                 std::vector<std::optional<FileError>>& outcomes)
{
    for (std::size_t slot = 0; slot < destinations.size(); ++slot)
        outcomes[slot] = copyOver(master, destinations[slot], backups);
}
#endif

} // namespace

FileErrors synchroniseTargets(const TargetList& targets, BackupStore& backups)
{
    std::vector<std::string> destinations;
    for (const std::string& slot : targets.others())
        if (!slot.empty())
            destinations.push_back(slot);
    if (destinations.empty())
        return {};

    // A master that cannot be read must not empty or touch any copy.
    FileHandle master;
    if (auto failure = openForReading(targets.addrs, master))
        return {*failure};
    master.close();
    backups.removeLeftovers();

    // Failures are listed in the order of the slots, whichever round they came from.
    std::vector<std::optional<FileError>> outcomes(destinations.size());
    copyOverAll(targets.addrs, destinations, backups, outcomes);
    FileErrors failures;
    for (auto& outcome : outcomes)
        if (outcome)
            failures.push_back(std::move(*outcome));
    return failures;
}

} // namespace core
