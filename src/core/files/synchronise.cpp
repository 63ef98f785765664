#include "core/files/synchronise.h"

#include "core/files/backup_store.h"
#include "core/files/file_copy.h"
#include "core/files/regular_file.h"
#include "core/settings/target_files.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace core {
namespace {

constexpr char kMadeThisRunReason[] =
    "it was missing or empty when Quillet started, so it holds only the binds added since, not your settings";
constexpr char kEmptyReason[] = "it is empty";

bool exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(fs::path(path), error);
}

// Why the first file must not be spread over the others, or nothing: a copy
// of a file that is not the player's configuration would destroy theirs.
std::optional<FileError> masterRefusal(const std::string& master, bool heldContentAtStart)
{
    if (!master.empty() && !isFullPath(master))
        return FileError{master, kNotFullPathReason};
    FileHandle file;
    if (auto failure = openForReading(master, file))
        return failure;
    FileFacts facts;
    if (const int error = file.facts(facts))
        return fileError(master, error);
    if (!heldContentAtStart)
        return FileError{master, kMadeThisRunReason};
    if (facts.size == 0)
        return FileError{master, kEmptyReason};
    return std::nullopt;
}

// Each destination in turn: checked, backed up unless it already holds the
// master's bytes, then replaced. Configuration files are a few kilobytes, so
// the flushes are the cost; doing the destinations one by one keeps one
// temporary file at a time.
std::optional<FileError> copyOver(const std::string& master, const std::string& destination, BackupStore& backups)
{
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

// The master itself and any second name of a file are not destinations.
std::vector<TargetFile> destinationsOf(const TargetList& targets)
{
    std::vector<TargetFile> destinations = distinctTargets(targets);
    if (!destinations.empty() && destinations.front().slot == 0)
        destinations.erase(destinations.begin());
    return destinations;
}

} // namespace

FileErrors synchroniseTargets(const TargetList& targets, BackupStore& backups, bool firstHeldContentAtStart)
{
    // The first slot's own faults are the master's refusal, below.
    FileErrors failures = namesNotFullPaths(targets, 1);
    const std::vector<TargetFile> destinations = destinationsOf(targets);
    if (destinations.empty())
        return failures;

    if (auto refused = masterRefusal(targets.addrs, firstHeldContentAtStart))
        return {*refused};
    backups.removeLeftovers();

    for (const TargetFile& destination : destinations)
        if (auto failure = copyOver(targets.addrs, destination.path, backups))
            failures.push_back(std::move(*failure));
    return failures;
}

std::vector<std::string> filesLeavingReplaces(const TargetList& targets, bool firstHeldContentAtStart)
{
    std::vector<std::string> replaced;
    const std::vector<TargetFile> destinations = destinationsOf(targets);
    if (destinations.empty() || masterRefusal(targets.addrs, firstHeldContentAtStart))
        return replaced;
    for (const TargetFile& destination : destinations)
        if (exists(destination.path) && !sameContent(targets.addrs, destination.path).value_or(false))
            replaced.push_back(destination.path);
    return replaced;
}

} // namespace core
