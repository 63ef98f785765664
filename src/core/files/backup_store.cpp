/*
 * Keeps copies of files about to be replaced, in one folder per target path, and puts a copy back
 * on request. The folder's name is derived from the path, but the target file inside holds the
 * exact path and decides whose folder it is. Keeping a copy first moves in copies from the earlier
 * flat layout, then claims the folder, copies, and prunes last. Restoring goes through the same
 * steps for the content it overwrites. A copy's time, order and reason are read back from its file
 * name, so writing and parsing of names must change together.
 */
#include "core/files/backup_store.h"

#include "core/files/atomic_file.h"
#include "core/files/content_hash.h"
#include "core/files/file_copy.h"
#include "core/files/file_error.h"
#include "core/files/file_handle.h"
#include "core/files/regular_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <system_error>
#include <tuple>

namespace fs = std::filesystem;

namespace core {
namespace {

// With the hash, the folder name stays near 60 characters, so a copy's full
// path fits Windows' 260 even under a long profile folder.
constexpr std::size_t kReadableNameLimit = 48;
// Beyond this many folders sharing a name and hash, something is wrong with
// the folder; giving up beats looping.
constexpr int kFolderCandidates = 64;
constexpr std::size_t kStampLength = 19; // "2026-12-18 01-23-45"
constexpr char kCopyExtension[] = ".cfg";

// The old flat layout: "<file name>.<16 hex digits>.<10 digits>.<yyyymmddThhmmssZ>".
constexpr std::size_t kEarlierHashDigits = 16;
constexpr std::size_t kEarlierNumberDigits = 10;
// Earlier names were matched with the file name cut at this length; another limit would leave
// copies of longer names unrecognised.
constexpr std::size_t kEarlierNameLimit = 100;
constexpr std::size_t kEarlierStampLength = 16;

// The spelling returned here is what gets hashed, stored and compared, so every lookup must go
// through it. Dots are folded by text alone ("a/../b.cfg" ends in "b.cfg"), without asking the
// disk about links. If no absolute path can be had, the path is used as given.
std::string fullPath(const std::string& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(fs::path(path), error);
    return (error ? fs::path(path) : absolute).lexically_normal().string();
}

bool isSafeCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-'
           || c == '_' || c == '.' || c == '(' || c == ')' || c == '+';
}

// Plain ASCII that every file system takes; anything else, accents
// included, becomes one '-', since the exact path is kept in the folder.
std::string safePart(const std::string& part)
{
    std::string safe;
    for (const char c : part) {
        // Works byte by byte: the two UTF-8 bytes of an accented letter give one '-', and none at
        // all when a '-' already stands before them.
        if (isSafeCharacter(c))
            safe += c;
        else if (safe.empty() || safe.back() != '-')
            safe += '-';
    }
    return safe;
}

// The end of the path, folder by folder, as much as fits: the file's name
// and the folders nearest it are what tell one target from another.
std::string readableName(const std::string& full)
{
    std::vector<std::string> parts;
    std::string part;
    // The added '/' closes the last part, so the file's name is pushed by the same branch as the
    // folders.
    for (const char c : full + '/') {
        if (c == '/' || c == '\\') {
            // A drive ("C:") says little and reads oddly once made safe.
            if (!part.empty() && part.back() != ':')
                parts.push_back(safePart(part));
            part.clear();
        } else {
            part += c;
        }
    }
    std::string name;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (name.empty()) {
            name = it->substr(0, kReadableNameLimit);
            continue;
        }
        // A folder goes in whole or not at all, and the first that does not fit ends the walk, so
        // the name is an unbroken tail of the path. The 1 is for the '_': a folder of 7 before a
        // name of 40 makes exactly 48 and still fits.
        if (it->size() + 1 + name.size() > kReadableNameLimit)
            break;
        name = *it + '_' + name;
    }
    // No hidden folder for a path through ".wine", and no name Windows trims.
    name.erase(0, std::min(name.find_first_not_of(". "), name.size()));
    // A name of nothing but dots and spaces was erased whole above, where min() turns "not found"
    // into the full length.
    return name.empty() ? "file" : name;
}

// The low 32 bits of the hash as eight hex digits, with room for the closing null. Two paths can
// share them, so the hash only narrows the search; folderOf() settles the owner from the target
// file.
std::string shortHash(const std::string& full)
{
    char text[9] = {};
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(contentHash(full) & 0xffffffffu));
    return text;
}

// Creates `folder` and the folders above it that are missing, each one on
// disk before this returns: a new folder's name is only durable once its
// parent is flushed, and a power cut that lost the folder would take the
// copies flushed inside it, after their targets were replaced.
std::error_code createFoldersOnDisk(const fs::path& folder)
{
    std::vector<fs::path> made;
    std::error_code error;
    // The missing folders must be listed before they are created, as nothing tells the new ones
    // apart afterwards. With only "a" present, "a/b/c" lists "a/b/c" and then "a/b", so "a/b" is
    // flushed first and "a" second.
    for (fs::path at = folder; !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
        made.push_back(at);
        // A root is its own parent, so without this stop a missing root, such as an absent drive,
        // would loop for ever.
        if (at == at.parent_path())
            break;
    }
    fs::create_directories(folder, error);
    if (error)
        return error;
    // The deepest first, so each parent is flushed after its child is in it.
    for (const fs::path& each : made)
        flushFolderToDisk(each.has_parent_path() ? each.parent_path() : fs::path("."));
    return {};
}

// Gives nothing when the file is missing or cannot be read. The bytes are returned untrimmed, so a
// newline added by hand would make the folder stop matching its path.
std::optional<std::string> readTargetFile(const fs::path& folder)
{
    FileHandle file;
    const std::string path = (folder / BackupStore::kTargetFileName).string();
    if (openForReading(path, file))
        return std::nullopt;
    FileFacts facts;
    if (file.facts(facts) != 0)
        return std::nullopt;
    std::string content(static_cast<std::size_t>(facts.size), '\0');
    if (file.readAt(0, content.data(), content.size()) != 0)
        return std::nullopt;
    return content;
}

bool isDigits(const std::string& text, std::size_t from, std::size_t count)
{
    // Checked first because the iterators below must not pass the end of the text.
    if (from + count > text.size())
        return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                       text.begin() + static_cast<std::ptrdiff_t>(from + count),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Callers check the range with isDigits() first: stoi throws on text without a number and would
// accept a leading sign or space.
int number(const std::string& text, std::size_t from, std::size_t count) { return std::stoi(text.substr(from, count)); }

// Zero padding keeps the stamp at the fixed length parseCopyName() counts on, and dashes stand in
// the time because Windows allows no ':' in file names.
std::string stamp(const LocalTime& time)
{
    char text[32] = {};
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d-%02d-%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return text;
}

LocalTime localTime(std::time_t moment)
{
    LocalTime time;
    // The program runs on one thread, so localtime's shared buffer is safe.
    if (const std::tm* local = std::localtime(&moment))
        time = {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_hour, local->tm_min, local->tm_sec};
    return time;
}

LocalTime now() { return localTime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())); }

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long long daysFromCivil(int year, int month, int day)
{
    // Years are counted from March, which puts the leap day at the very end. For 1970-01-01 the
    // year becomes 1969, with era 4, year of era 369, day of year 306 and day of era 135080; 4 *
    // 146097 + 135080 - 719468 gives 0.
    year -= month <= 2 ? 1 : 0;
    // Division rounds towards zero, so a negative year is shifted by 399 to round down instead.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::string copyName(const LocalTime& made, int sameSecond, BackupReason reason)
{
    // The first copy in a second carries no number; the next becomes, for example, "2026-12-18
    // 01-23-45 (2) before an undo.cfg".
    std::string name = stamp(made);
    if (sameSecond > 1)
        name += " (" + std::to_string(sameSecond) + ")";
    return name + ' ' + backupReasonWords(reason) + kCopyExtension;
}

// A copy's time, number within its second and reason, from its name.
std::optional<BackupCopy> parseCopyName(const std::string& name)
{
    const std::size_t extension = sizeof kCopyExtension - 1;
    // This length check also covers the fixed positions read below, up to the character right
    // after the stamp.
    if (name.size() < kStampLength + 1 + extension
        || name.compare(name.size() - extension, extension, kCopyExtension) != 0)
        return std::nullopt;
    for (const std::size_t at : {4u, 7u, 13u, 16u})
        if (name[at] != '-')
            return std::nullopt;
    if (name[10] != ' ' || !isDigits(name, 0, 4) || !isDigits(name, 5, 2) || !isDigits(name, 8, 2)
        || !isDigits(name, 11, 2) || !isDigits(name, 14, 2) || !isDigits(name, 17, 2))
        return std::nullopt;
    BackupCopy copy;
    copy.made = {number(name, 0, 4),  number(name, 5, 2),  number(name, 8, 2),
                 number(name, 11, 2), number(name, 14, 2), number(name, 17, 2)};
    std::size_t at = kStampLength;
    if (name.compare(at, 2, " (") == 0) {
        const std::size_t close = name.find(')', at + 2);
        // At most six digits, so number() cannot overflow an int. For " (2)" the space is at 19
        // and the bracket closes at 22, which leaves 22 - 19 - 2 = 1 digit.
        if (close == std::string::npos || close == at + 2 || close - at - 2 > 6
            || !isDigits(name, at + 2, close - at - 2))
            return std::nullopt;
        copy.sameSecond = number(name, at + 2, close - at - 2);
        at = close + 1;
    }
    if (name[at] != ' ')
        return std::nullopt;
    // The space just found at `at` must lie before ".cfg", so this length cannot drop below zero.
    const std::string words = name.substr(at + 1, name.size() - extension - at - 1);
    // Words that match none of these do not refuse the name. Adopted copies, named "reason not
    // recorded", come through here with the reason field left as it was initialised.
    for (const BackupReason reason :
         {BackupReason::ReplacedOnLeaving, BackupReason::BeforeUndo, BackupReason::BeforeRestore})
        if (words == backupReasonWords(reason))
            copy.reason = reason;
    return copy;
}

bool olderThan(const BackupCopy& first, const BackupCopy& second)
{
    // The number within the second is compared as a number, so "(10)" sorts after "(2)", which
    // plain name order would reverse.
    const auto key = [](const BackupCopy& copy) {
        const LocalTime& t = copy.made;
        return std::make_tuple(t.year, t.month, t.day, t.hour, t.minute, t.second, copy.sameSecond);
    };
    return key(first) < key(second);
}

// The copies in a target's folder, oldest first.
std::vector<BackupCopy> copiesIn(const fs::path& folder, const std::string& target)
{
    std::vector<BackupCopy> copies;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        std::error_code ignored;
        if (!entries->is_regular_file(ignored) || isTemporaryFileName(name))
            continue;
        // Files whose names do not parse are passed over, so prune(), which works from this list,
        // never deletes them.
        if (auto copy = parseCopyName(name)) {
            copy->target = target;
            copy->file = entries->path();
            copy->size = entries->file_size(ignored);
            copies.push_back(std::move(*copy));
        }
    }
    std::sort(copies.begin(), copies.end(), olderThan);
    return copies;
}

// The number a new copy made at `made` takes within its second.
int nextInSecond(const std::vector<BackupCopy>& copies, const LocalTime& made)
{
    // One above the highest number in use, not the count: with 1 and 3 present the next is 4, so a
    // gap left by pruning is not filled and the order stays true.
    int next = 1;
    for (const BackupCopy& copy : copies)
        if (copy.made == made)
            next = std::max(next, copy.sameSecond + 1);
    return next;
}

struct EarlierCopy {
    std::uint64_t number;
    fs::path file;
    LocalTime made;
};

// The earlier layout's prefix for `full`: its file name and its path's hash.
std::string earlierPrefix(const std::string& full)
{
    std::ostringstream prefix;
    // The width applies only to the next value written, so setw must stay ahead of the hash with
    // no other number between them.
    prefix << fs::path(full).filename().string().substr(0, kEarlierNameLimit) << '.' << std::hex
           << std::setw(kEarlierHashDigits) << std::setfill('0') << contentHash(full) << '.';
    return prefix.str();
}

// Its running number and its UTC stamp turned into local time.
std::optional<EarlierCopy> parseEarlierName(const fs::path& file, const std::string& prefix)
{
    const std::string name = file.filename().string();
    const std::size_t numberAt = prefix.size();
    const std::size_t stampAt = numberAt + kEarlierNumberDigits + 1;
    if (name.size() != stampAt + kEarlierStampLength || name.compare(0, prefix.size(), prefix) != 0
        || !isDigits(name, numberAt, kEarlierNumberDigits) || name[stampAt - 1] != '.' || !isDigits(name, stampAt, 8)
        || name[stampAt + 8] != 'T' || !isDigits(name, stampAt + 9, 6) || name[stampAt + 15] != 'Z')
        return std::nullopt;
    // The stamp is in UTC, while mktime would read it as local time, so the seconds are worked out
    // by hand: "19700102T000001Z" is 1 * 86400 + 1 = 86401.
    const long long days =
        daysFromCivil(number(name, stampAt, 4), number(name, stampAt + 4, 2), number(name, stampAt + 6, 2));
    const long long seconds = days * 86400 + number(name, stampAt + 9, 2) * 3600LL
                              + number(name, stampAt + 11, 2) * 60LL + number(name, stampAt + 13, 2);
    return EarlierCopy{std::stoull(name.substr(numberAt, kEarlierNumberDigits)), file,
                       localTime(static_cast<std::time_t>(seconds))};
}

} // namespace

// These words are part of the copies' file names and parseCopyName() compares against them, so
// rewording one makes existing copies lose their reason.
std::string backupReasonWords(BackupReason reason)
{
    switch (reason) {
    case BackupReason::ReplacedOnLeaving:
        return "replaced on leaving";
    case BackupReason::BeforeUndo:
        return "before an undo";
    case BackupReason::BeforeRestore:
        return "before a restore";
    case BackupReason::Unknown:
        break;
    }
    return "reason not recorded";
}

bool LocalTime::operator==(const LocalTime& other) const
{
    return year == other.year && month == other.month && day == other.day && hour == other.hour
           && minute == other.minute && second == other.second;
}

BackupStore::BackupStore(fs::path folder) : folder_(std::move(folder)) {}

// Only looks and creates nothing: the result is either the folder that already belongs to the path
// or one it may take. Paths that share a name and hash are told apart by "-2", "-3" and so on.
fs::path BackupStore::folderOf(const std::string& path) const
{
    const std::string full = fullPath(path);
    const std::string base = readableName(full) + ' ' + shortHash(full);
    for (int candidate = 1; candidate <= kFolderCandidates; ++candidate) {
        const fs::path folder = folder_ / (candidate == 1 ? base : base + '-' + std::to_string(candidate));
        std::error_code error;
        if (!fs::exists(folder, error))
            return folder;
        // A folder whose target file a killed run never wrote is free to take.
        const std::optional<std::string> target = readTargetFile(folder);
        if (!target || *target == full)
            return folder;
    }
    return folder_ / (base + "-full");
}

std::optional<fs::path> BackupStore::existingFolderOf(const std::string& full) const
{
    const fs::path folder = folderOf(full);
    // folderOf() may also answer with a folder that is absent or unclaimed, so ownership is
    // checked again here.
    if (readTargetFile(folder) == full)
        return folder;
    return std::nullopt;
}

// The folder is made first and its target file written last, atomically. A run killed between the
// two leaves a folder without an owner, which folderOf() offers again.
std::optional<FileError> BackupStore::claimFolder(const std::string& full, fs::path& folder) const
{
    folder = folderOf(full);
    if (const std::error_code error = createFoldersOnDisk(folder))
        return FileError{folder.string(), systemReason(error)};
    if (readTargetFile(folder) == full)
        return std::nullopt;
    return replaceFileContent((folder / kTargetFileName).string(), full);
}

std::optional<FileError> BackupStore::keep(const std::string& path, BackupReason reason, const fs::path& spared)
{
    const auto noBackup = [&path, this](const std::string& why) {
        return FileError{path, "no backup of it could be kept in " + folder_.string() + " (" + why
                                   + "), so it was left as it was"};
    };

    // A file that cannot be read leaves no folder behind for it.
    FileHandle source;
    if (auto failure = openForReading(path, source))
        return noBackup(failure->reason);
    // The open was only a check; copyFile() below works from the path.
    source.close();

    if (const std::error_code error = createFoldersOnDisk(folder_))
        return noBackup(systemReason(error));
    const std::string full = fullPath(path);
    // Copies an earlier version kept count towards the limit from now on.
    adoptEarlierCopies({full});
    fs::path folder;
    if (auto failure = claimFolder(full, folder))
        return noBackup(failure->reason);

    const LocalTime made = now();
    // The folder is read after the adoption above, so a copy just moved in from the same second is
    // counted and the new name differs from it.
    const fs::path copy = folder / copyName(made, nextInSecond(copiesIn(folder, full), made), reason);
    if (auto failure = copyFile(path, copy.string()))
        return noBackup(failure->reason);
    // Pruning comes after the copy has succeeded, so a failed backup never costs an older one.
    prune(folder, copy, spared);
    return std::nullopt;
}

// Looks in the store's own folder and in those directly inside it, no deeper. No target name is
// passed, so every temporary file there goes.
void BackupStore::removeLeftovers() const
{
    removeLeftoverTemporaries(folder_);
    std::error_code error;
    fs::directory_iterator entries(folder_, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        std::error_code ignored;
        if (entries->is_directory(ignored))
            removeLeftoverTemporaries(entries->path());
    }
}

// Can be called again at no harm: a moved copy no longer lies in the flat folder, and one that
// could not be moved is tried again on the next call.
void BackupStore::adoptEarlierCopies(const std::vector<std::string>& targets)
{
    for (const std::string& target : targets) {
        if (target.empty())
            continue;
        const std::string full = fullPath(target);
        const std::string prefix = earlierPrefix(full);
        std::vector<EarlierCopy> earlier;
        std::error_code error;
        fs::directory_iterator entries(folder_, error);
        for (; !error && entries != fs::directory_iterator(); entries.increment(error))
            if (auto copy = parseEarlierName(entries->path(), prefix))
                earlier.push_back(std::move(*copy));
        if (earlier.empty())
            continue;
        // Sorted by running number so that copies from the same second are moved, and so numbered,
        // in the order they were made.
        std::sort(earlier.begin(), earlier.end(),
                  [](const EarlierCopy& a, const EarlierCopy& b) { return a.number < b.number; });

        fs::path folder;
        // When the folder cannot be claimed, the copies stay under their earlier names.
        if (claimFolder(full, folder))
            continue;
        for (const EarlierCopy& copy : earlier) {
            // Read anew for each copy, because the one moved just before may have taken a number
            // in the same second, and a rename can replace an existing file.
            const std::vector<BackupCopy> present = copiesIn(folder, full);
            const fs::path moved =
                folder / copyName(copy.made, nextInSecond(present, copy.made), BackupReason::Unknown);
            // A rename in one folder tree: the copy is under one name or the other, never lost.
            std::error_code ignored;
            fs::rename(copy.file, moved, ignored);
        }
    }
}

std::vector<BackupTarget> BackupStore::list() const
{
    std::vector<BackupTarget> targets;
    std::error_code error;
    fs::directory_iterator entries(folder_, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        std::error_code ignored;
        if (!entries->is_directory(ignored))
            continue;
        const std::optional<std::string> target = readTargetFile(entries->path());
        if (!target)
            continue;
        std::vector<BackupCopy> copies = copiesIn(entries->path(), *target);
        if (copies.empty())
            continue;
        // Newest first here, whereas backupsOf() keeps the oldest first order of copiesIn().
        std::reverse(copies.begin(), copies.end());
        targets.push_back({*target, entries->path(), std::move(copies)});
    }
    std::sort(targets.begin(), targets.end(),
              [](const BackupTarget& a, const BackupTarget& b) { return a.path < b.path; });
    return targets;
}

std::vector<fs::path> BackupStore::backupsOf(const std::string& path) const
{
    std::vector<fs::path> files;
    const std::string full = fullPath(path);
    if (const std::optional<fs::path> folder = existingFolderOf(full))
        for (const BackupCopy& copy : copiesIn(*folder, full))
            files.push_back(copy.file);
    return files;
}

void BackupStore::prune(const fs::path& folder, const fs::path& kept, const fs::path& spared) const
{
    // Only the files matter here, so the copies are given no target.
    std::vector<BackupCopy> copies = copiesIn(folder, {});
    // A clock set back makes the new copy look oldest: it stays all the same.
    std::size_t surplus = copies.size() > kKeptPerFile ? copies.size() - kKeptPerFile : 0;
    for (const BackupCopy& copy : copies) {
        if (surplus == 0)
            break;
        // A skipped copy does not lower the surplus, so the next oldest goes in its place. With
        // two copies too many and the oldest spared, the second and third oldest are removed.
        if (copy.file == kept || copy.file == spared)
            continue;
        std::error_code ignored;
        // Only a removal that worked counts; after a failure the next copy is tried.
        if (fs::remove(copy.file, ignored))
            --surplus;
    }
}

// Whatever can refuse the restore is checked before the target is touched, and its present content
// is kept first unless it already equals the copy.
std::optional<FileError> restoreBackup(const BackupCopy& copy, BackupStore& store)
{
    if (copy.target.empty())
        return FileError{copy.file.string(), "it is not known which file it is a copy of"};
    FileHandle source;
    if (auto failure = openForReading(copy.file.string(), source))
        return failure;
    source.close();
    if (!isFolder(fs::path(copy.target).parent_path()))
        return FileError{copy.target, "its folder does not exist"};
    if (auto refused = checkWritable(copy.target))
        return refused;

    std::error_code error;
    // A comparison that fails counts as a difference, so in doubt a backup is made. Equal content
    // is not kept again, which spares older copies from being pruned for nothing.
    if (fs::exists(fs::path(copy.target), error) && !sameContent(copy.file.string(), copy.target).value_or(false))
        if (auto failure = store.keep(copy.target, BackupReason::BeforeRestore, copy.file))
            return failure;
    return copyFile(copy.file.string(), copy.target);
}

} // namespace core
