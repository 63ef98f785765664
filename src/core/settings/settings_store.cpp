#include "core/settings/settings_store.h"

#include "core/settings/user_folders.h"

namespace core {
namespace {

core::FileError noHomeFolder()
{
    return core::FileError{"dims.dll", "no home folder is set for your user account"};
}

} // namespace

core::SettingsRead readStoredTargets()
{
    const auto location = core::settingsLocation();
    if (!location)
        return core::SettingsRead{{}, noHomeFolder()};
    if (auto error = core::createFolderFor(location->readFrom))
        return core::SettingsRead{{}, error};
    return core::readSettingsFile(location->readFrom);
}

std::optional<core::FileError> storeTargets(const core::TargetList& targets)
{
    const auto location = core::settingsLocation();
    if (!location)
        return noHomeFolder();
    if (auto error = core::createFolderFor(location->file))
        return error;
    return core::writeSettingsFile(location->file, targets);
}

} // namespace core
