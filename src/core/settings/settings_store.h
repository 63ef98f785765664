#pragma once

#include "core/files/file_error.h"
#include "core/settings/settings_file.h"
#include "core/settings/target_list.h"

#include <optional>

namespace core {

// The target list in the player's settings file, wherever this system keeps
// it; the folder is created on first use.
core::SettingsRead readStoredTargets();
std::optional<FileError> storeTargets(const core::TargetList& targets);

} // namespace core
