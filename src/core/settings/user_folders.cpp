/*
 * Works out where the program's per-user files belong and creates their folders. A lookup runs
 * through applicationFolder, which chooses the variable names, then baseFolder, which takes the
 * variable's value or the home fallback, and join, which adds the last name. The rules see the
 * system only through the UserEnvironment they are given; the overloads without arguments pass
 * currentEnvironment. Lookups create nothing, so createFolderFor has to run before a file is
 * written to a folder that may be missing.
 */
#include "core/settings/user_folders.h"

#include "core/files/file_error.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace core {
namespace {

constexpr const char* kSettingsFileName = "dims.dll";
constexpr const char* kLegacySettingsFile = "c:\\windows\\system32\\dims.dll";

char separator(System system) { return system == System::Windows ? '\\' : '/'; }

// Joins with the system's separator, without doubling one the folder ends in.
std::string join(System system, std::string folder, const std::string& name)
{
    const char sep = separator(system);
    // On Windows either slash counts as an end: "D:\cfg/" and "Quillet" give "D:\cfg/Quillet",
    // while "D:\cfg" gives "D:\cfg\Quillet".
    const bool endsInSeparator =
        !folder.empty() && (folder.back() == sep || (system == System::Windows && folder.back() == '/'));
    if (!endsInSeparator)
        folder += sep;
    return folder + name;
}

// A base folder from `variable`, else `fallback` below the home folder.
// XDG ignores values that are not absolute paths.
std::optional<std::string> baseFolder(const UserEnvironment& environment, const std::string& variable,
                                      const std::string& home, const std::string& fallback)
{
    const std::string value = environment.variable(variable);
    // On Windows any value that is not empty counts; elsewhere XDG_CONFIG_HOME=cfg is passed over,
    // and HOME=/home/u leads to /home/u/.config.
    const bool usable =
        environment.system == System::Windows ? !value.empty() : (!value.empty() && value.front() == '/');
    if (usable)
        return value;
    const std::string homeFolder = environment.variable(home);
    if (homeFolder.empty())
        return std::nullopt;
    return join(environment.system, homeFolder, fallback);
}

// With HOME=/home/u and no XDG variables set, forData gives /home/u/.local/share/quillet, and
// without it the result is /home/u/.config/quillet. Empty when neither the variable nor the home
// folder can be used.
std::optional<std::string> applicationFolder(const UserEnvironment& environment, bool forData)
{
    const System system = environment.system;
    std::optional<std::string> base;
    if (system == System::Windows) {
        base = forData ? baseFolder(environment, "LOCALAPPDATA", "USERPROFILE", "AppData\\Local")
                       : baseFolder(environment, "APPDATA", "USERPROFILE", "AppData\\Roaming");
    } else {
        base = forData ? baseFolder(environment, "XDG_DATA_HOME", "HOME", ".local/share")
                       : baseFolder(environment, "XDG_CONFIG_HOME", "HOME", ".config");
    }
    if (!base)
        return std::nullopt;
    return join(system, *base, system == System::Windows ? "Quillet" : "quillet");
}

} // namespace

UserEnvironment currentEnvironment()
{
    UserEnvironment environment;
#ifdef _WIN32
    environment.system = System::Windows;
#else
    environment.system = System::Posix;
#endif
    environment.variable = [](const std::string& name) {
        // getenv gives null for an unset variable, and a std::string must not be built from null,
        // so it becomes an empty text.
        const char* value = std::getenv(name.c_str());
        return std::string(value ? value : "");
    };
    environment.fileExists = [](const std::string& path) {
        // Only a regular file counts as existing; a failed query reads as absent.
        std::error_code ignored;
        return fs::is_regular_file(fs::path(path), ignored);
    };
    return environment;
}

std::optional<SettingsLocation> settingsLocation(const UserEnvironment& environment)
{
    const std::optional<std::string> folder = applicationFolder(environment, false);
    if (!folder)
        return std::nullopt;
    SettingsLocation location;
    location.file = join(environment.system, *folder, kSettingsFileName);
    // This stands unless the check below finds the older file and no new one.
    location.readFrom = location.file;
    // Keep the list an older version stored in the system folder until the
    // player saves a new one.
    if (environment.system == System::Windows && !environment.fileExists(location.file)
        && environment.fileExists(kLegacySettingsFile))
        location.readFrom = kLegacySettingsFile;
    return location;
}

std::optional<SettingsLocation> settingsLocation() { return settingsLocation(currentEnvironment()); }

std::optional<std::string> lookFile(const UserEnvironment& environment)
{
    const std::optional<std::string> folder = applicationFolder(environment, false);
    if (!folder)
        return std::nullopt;
    return join(environment.system, *folder, "look.txt");
}

std::optional<std::string> lookFile() { return lookFile(currentEnvironment()); }

std::optional<std::string> backupFolder(const UserEnvironment& environment)
{
    const std::optional<std::string> folder = applicationFolder(environment, true);
    if (!folder)
        return std::nullopt;
    return join(environment.system, *folder, "backups");
}

std::optional<std::string> backupFolder() { return backupFolder(currentEnvironment()); }

std::optional<FileError> createFolderFor(const std::string& file)
{
    const fs::path folder = fs::path(file).parent_path();
    // A bare name such as "a.txt" has no parent part, so there is no folder to create.
    if (folder.empty())
        return std::nullopt;
    std::error_code error;
    // Folders that are already there are no error, so this can be called before every read or
    // write.
    fs::create_directories(folder, error);
    if (error)
        return FileError{folder.string(), systemReason(error)};
    return std::nullopt;
}

} // namespace core
