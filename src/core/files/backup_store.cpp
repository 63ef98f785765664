#include "core/files/backup_store.h"

#include "core/files/content_hash.h"

#include "core/files/atomic_file.h"
#include "core/files/file_error.h"
#include "core/files/file_copy.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace core {
namespace {

constexpr std::size_t kNumberDigits = 10;
// Keeps backup names well inside the limits of file systems.
constexpr std::size_t kReadableNameLimit = 100;

std::string fullPath(const std::string& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(fs::path(path), error);
    return (error ? fs::path(path) : absolute).lexically_normal().string();
}

std::string utcTimeStamp()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char text[32] = {};
    // The program runs on one thread, so gmtime's shared buffer is safe.
    if (const std::tm* utc = std::gmtime(&now))
        std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", utc);
    return text;
}

std::string padded(std::uint64_t number)
{
    std::ostringstream out;
    out << std::setw(kNumberDigits) << std::setfill('0') << number;
    return out.str();
}

// The running number of a backup name after `prefix`, if it is one.
std::optional<std::uint64_t> runningNumber(const std::string& name, const std::string& prefix)
{
    if (name.size() <= prefix.size() + kNumberDigits || name.compare(0, prefix.size(), prefix) != 0
        || name[prefix.size() + kNumberDigits] != '.')
        return std::nullopt;
    std::uint64_t number = 0;
    for (std::size_t i = prefix.size(); i < prefix.size() + kNumberDigits; ++i) {
        if (name[i] < '0' || name[i] > '9')
            return std::nullopt;
        number = number * 10 + static_cast<std::uint64_t>(name[i] - '0');
    }
    return number;
}

} // namespace

BackupStore::BackupStore(fs::path folder) : folder_(std::move(folder)) {}

std::string BackupStore::namePrefix(const std::string& path) const
{
    const std::string full = fullPath(path);
    std::string readable = fs::path(full).filename().string().substr(0, kReadableNameLimit);
    std::ostringstream prefix;
    prefix << readable << '.' << std::hex << std::setw(16) << std::setfill('0') << contentHash(full) << '.';
    return prefix.str();
}

std::vector<fs::path> BackupStore::backupsOf(const std::string& path) const
{
    const std::string prefix = namePrefix(path);
    std::vector<std::pair<std::uint64_t, fs::path>> found;
    std::error_code error;
    fs::directory_iterator entries(folder_, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (auto number = runningNumber(name, prefix))
            found.emplace_back(*number, entries->path());
    }
    std::sort(found.begin(), found.end());
    std::vector<fs::path> backups;
    for (auto& entry : found)
        backups.push_back(std::move(entry.second));
    return backups;
}

std::optional<FileError> BackupStore::keep(const std::string& path)
{
    const auto noBackup = [&path, this](const std::string& why) {
        return FileError{path, "no backup of it could be kept in " + folder_.string() + " (" + why
                         + "), so it was left as it was"};
    };

    std::error_code error;
    fs::create_directories(folder_, error);
    if (error)
        return noBackup(systemReason(error));

    const std::vector<fs::path> existing = backupsOf(path);
    std::uint64_t next = 1;
    if (!existing.empty())
        next = runningNumber(existing.back().filename().string(), namePrefix(path)).value_or(0) + 1;
    const fs::path backup = folder_ / (namePrefix(path) + padded(next) + '.' + utcTimeStamp());

    if (auto failure = copyFile(path, backup.string()))
        return noBackup(failure->reason);
    prune(path);
    return std::nullopt;
}

void BackupStore::removeLeftovers() const
{
    removeLeftoverTemporaries(folder_);
}

void BackupStore::prune(const std::string& path) const
{
    const std::vector<fs::path> backups = backupsOf(path);
    if (backups.size() <= kKeptPerFile)
        return;
    for (std::size_t i = 0; i + kKeptPerFile < backups.size(); ++i) {
        std::error_code ignored;
        fs::remove(backups[i], ignored);
    }
}

} // namespace core
