/*
 * Answers registry calls from a search of the file system instead of stored data. A caller opens
 * the one known key, reads its value through the handle it got, and closes it. The search runs
 * anew at each read, and since nothing is held open, closing has no work to do.
 */
#include "platform/core/registry_standin.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace platform {

using core::Registry;

namespace {

constexpr char kInfoKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kPathValue[] = "PATH";
constexpr Registry::Key kInfoKeyHandle = 1;

// Key and value names are compared without regard to case, as the registry does.
bool sameName(const std::string& a, const char* b)
{
    // The lengths are compared first, so std::equal never reads past the end of b. The casts
    // matter because std::tolower is undefined for negative char values.
    return a.size() == std::strlen(b) && std::equal(a.begin(), a.end(), b, [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool isStartableProgram(const std::string& path)
{
    // With an error code, an unreadable path counts as no program instead of throwing. Folders
    // also carry the execute bit, hence the test for a regular file.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

} // namespace

StandInRegistry::StandInRegistry(std::string searchPath, std::vector<std::string> programs, ProgramTest isProgram)
    : searchPath_(std::move(searchPath)), programs_(std::move(programs)), isProgram_(std::move(isProgram))
{
}

StandInRegistry StandInRegistry::fromEnvironment()
{
    const char* path = std::getenv("PATH");
    return StandInRegistry(path ? path : "", {"kinfocenter", "hardinfo2", "hardinfo", "lshw-gtk"},
                           isStartableProgram);
}

std::string StandInRegistry::findProgram() const
{
    // Preference outweighs folder order: with "/a:/b", kinfocenter in /b is chosen over hardinfo2
    // in /a.
    for (const std::string& program : programs_) {
        std::istringstream folders(searchPath_);
        std::string folder;
        while (std::getline(folders, folder, ':')) {
            // The value names a full path; empty or relative entries would depend on the working folder.
            if (!std::filesystem::path(folder).is_absolute())
                continue;
            const std::string candidate = (std::filesystem::path(folder) / program).string();
            if (isProgram_(candidate))
                return candidate;
        }
    }
    return {};
}

Registry::Status StandInRegistry::openKey(Root root, const std::string& path, AccessMask access, Key& key)
{
    if (root != kLocalMachine || !sameName(path, kInfoKey))
        return kFileNotFound;
    // Any access bit beyond reading is refused.
    if ((access & ~kKeyRead) != 0)
        return kAccessDenied;
    key = kInfoKeyHandle;
    return kSuccess;
}

Registry::Status StandInRegistry::queryValue(Key key, const std::string& name, ValueType& type, unsigned char* data,
                                             std::uint32_t& size)
{
    if (key != kInfoKeyHandle || !sameName(name, kPathValue))
        return kFileNotFound;
    const std::string program = findProgram();
    if (program.empty())
        return kFileNotFound;

    // Stored as the system stores text: with its closing NUL.
    const std::size_t needed = program.size() + 1;
    // size comes in as the buffer's capacity and goes out as the length needed.
    // "/usr/bin/hardinfo" has 17 characters and needs 18, so a capacity of 10 returns kMoreData
    // with size 18, leaving data and type untouched.
    if (needed > size) {
        size = static_cast<std::uint32_t>(needed);
        return kMoreData;
    }
    std::memcpy(data, program.c_str(), needed);
    type = kText;
    size = static_cast<std::uint32_t>(needed);
    return kSuccess;
}

void StandInRegistry::closeKey(Key)
{
}

} // namespace platform

std::unique_ptr<core::Registry> core::systemRegistry()
{
    return std::make_unique<platform::StandInRegistry>(platform::StandInRegistry::fromEnvironment());
}
