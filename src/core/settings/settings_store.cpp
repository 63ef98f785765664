/*
 * Reads and stores the target list at the place settingsLocation picks, or gives an error before
 * touching the disk when it picks none.
 */
#include "core/settings/settings_store.h"

#include "core/settings/user_folders.h"

namespace core {
namespace {

FileError noHomeFolder() { return FileError{"dims.dll", "no home folder is set for your user account"}; }

} // namespace

core::SettingsRead readStoredTargets()
{
    const auto location = settingsLocation();
    if (!location)
        return core::SettingsRead{{}, noHomeFolder()};
    if (auto error = createFolderFor(location->readFrom))
        return core::SettingsRead{{}, error};
    return core::readSettingsFile(location->readFrom);
}

std::optional<FileError> storeTargets(const core::TargetList& targets)
{
    const auto location = settingsLocation();
    if (!location)
        return noHomeFolder();
    // Reading may use the older Windows file, but storing goes to `file`, which later reads then
    // prefer.
    if (auto error = createFolderFor(location->file))
        return error;
    return core::writeSettingsFile(location->file, targets);
}

} // namespace core
