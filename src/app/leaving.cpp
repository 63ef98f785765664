/*
 * Carries out the copying of the first target over the others and gathers whatever failed into one
 * message; a run without failures shows nothing.
 */
#include "app/leaving.h"

#include "core/files/backup_store.h"
#include "core/files/synchronise.h"
#include "core/settings/user_folders.h"
#include "ui/services/player_messages.h"

#include <algorithm>

namespace app {
namespace {

core::FileErrors copyFirstOverOthers(const core::TargetList& targets, bool firstHeldContentAtStart)
{
    const auto others = targets.others();
    // With every other slot empty there is nothing to copy, so a missing backup folder is not
    // reported either.
    if (std::all_of(others.begin(), others.end(), [](const std::string& path) { return path.empty(); }))
        return {};
    const std::optional<std::string> folder = core::backupFolder();
    // Without a backup folder no copy is tried, as the replaced content could not be kept.
    if (!folder)
        return {core::FileError{targets.addrs, core::kNoBackupFolderReason}};
    core::BackupStore backups(*folder);
    return core::synchroniseTargets(targets, backups, firstHeldContentAtStart);
}

} // namespace

void synchroniseTargets(const core::TargetList& targets, bool firstHeldContentAtStart, QWidget* parent)
{
    const core::FileErrors failures = copyFirstOverOthers(targets, firstHeldContentAtStart);
    if (failures.empty())
        return;
    ui::player::tell(parent, ui::player::copiesNotMadeMessage(targets.addrs, failures, core::backupFolder()));
}

} // namespace app
