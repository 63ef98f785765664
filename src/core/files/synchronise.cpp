#include "core/files/synchronise.h"

#include "core/files/backup_store.h"
#include "core/files/file_copy.h"
#include "core/files/regular_file.h"

#include <filesystem>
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

// Each destination in turn: checked, backed up unless it already holds the
// master's bytes, then replaced. Configuration files are a few kilobytes, so
// the flushes are the cost; doing the destinations one by one keeps one
// temporary file at a time and lets a slot naming a file an earlier slot
// replaced find it equal.
std::optional<FileError> copyOver(const std::string& master, const std::string& destination,
                                  BackupStore& backups)
{
    if (isSameFile(master, destination))
        return std::nullopt;
    if (auto refused = checkWritable(destination))
        return refused;
    if (exists(destination)) {
        // Equal already: no rewrite, and no backup crowding out older ones.
        // One that cannot be read is not known to be equal: its backup
        // fails and says why.
        if (sameContent(master, destination).value_or(false))
            return std::nullopt;
        if (auto failure = backups.keep(destination, BackupReason::ReplacedOnLeaving))
            return failure;
    }
    return copyFile(master, destination);
}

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

    FileErrors failures;
    for (const std::string& destination : destinations)
        if (auto failure = copyOver(targets.addrs, destination, backups))
            failures.push_back(std::move(*failure));
    return failures;
}

} // namespace core
