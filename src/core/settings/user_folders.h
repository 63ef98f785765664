#pragma once

#include "core/files/file_error.h"

#include <functional>
#include <optional>
#include <string>

namespace core {

enum class System { Posix, Windows };

// What the folder rules look at, so that both systems' rules can be tested on
// either: the system, its environment (an unset variable reads as empty) and
// whether a file exists.
struct UserEnvironment {
    System system = System::Posix;
    std::function<std::string(const std::string& name)> variable;
    std::function<bool(const std::string& path)> fileExists;
};

// The running system's environment.
UserEnvironment currentEnvironment();

struct SettingsLocation {
    std::string file;     // where the target list is written
    std::string readFrom; // `file`, or the older system-wide file while only that one exists
};

// The settings file "dims.dll": $XDG_CONFIG_HOME/quillet (XDG: ~/.config when
// unset or not absolute), or %APPDATA%\Quillet on Windows, because a standard
// user cannot create files in the system folder that older versions used.
// Empty when the environment names no home folder.
std::optional<SettingsLocation> settingsLocation(const UserEnvironment& environment);
std::optional<SettingsLocation> settingsLocation();

// The file that remembers the windows' look, "look.txt" beside the settings
// file (never inside it: older versions read every line of dims.dll as a
// target). Empty when the environment names no home folder.
std::optional<std::string> lookFile(const UserEnvironment& environment);
std::optional<std::string> lookFile();

// Where copies of the target files are kept before they are overwritten:
// $XDG_DATA_HOME/quillet/backups (~/.local/share), or %LOCALAPPDATA%\Quillet\backups.
// Empty when the environment names no home folder.
std::optional<std::string> backupFolder(const UserEnvironment& environment);
std::optional<std::string> backupFolder();

// Creates the folder that will hold `file`, with its parents, when missing.
std::optional<FileError> createFolderFor(const std::string& file);

} // namespace core
