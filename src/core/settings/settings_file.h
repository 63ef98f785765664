#pragma once

#include "core/files/file_error.h"
#include "core/settings/target_list.h"

#include <optional>
#include <string>

namespace core {

struct SettingsRead {
    TargetList targets; // seven empty texts when the read failed
    std::optional<FileError> error;
};

// Reads the target list; a missing file is created empty first.
SettingsRead readSettingsFile(const std::string& path);

// The seven texts held by the bytes of a settings file (the line rule is
// described in settings_file.cpp). Never fails: any bytes give seven texts.
TargetList parseSettingsText(const std::string& content);

// Replaces the file with the seven texts, each ended by CR LF, atomically.
std::optional<FileError> writeSettingsFile(const std::string& path, const TargetList& targets);

} // namespace core
