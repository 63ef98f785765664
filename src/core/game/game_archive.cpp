#include "core/game/game_archive.h"

#include "core/console/console_text.h"
#include "core/files/file_error.h"

#include <zip.h>

#include <cerrno>

#ifdef _WIN32
#include <filesystem>
#endif

namespace core {
namespace {

constexpr const char* kDamaged = "it is damaged";

// libzip's error in the player's words.
std::string reasonOf(const zip_error_t* error)
{
    if (zip_error_system_type(error) == ZIP_ET_SYS)
        return systemReason(zip_error_code_system(error));
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_MEMORY:
        return systemReason(ENOMEM);
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
        return "it is packed in a way the game cannot read";
    default:
        return kDamaged;
    }
}

// A fault of the system rather than of the archive's bytes.
bool isSystemFault(const zip_error_t* error)
{
    return zip_error_system_type(error) == ZIP_ET_SYS || zip_error_code_zip(error) == ZIP_ER_MEMORY;
}

// The game's file system compares names this way: ASCII letters in either
// case, and '\' and ':' as '/'.
char folded(char character)
{
    if (character == '\\' || character == ':')
        return '/';
    return console::upperLetter(character);
}

bool sameFileName(std::string_view left, std::string_view right)
{
    if (left.size() != right.size())
        return false;
    for (std::size_t at = 0; at < left.size(); ++at)
        if (folded(left[at]) != folded(right[at]))
            return false;
    return true;
}

ArchiveEntry unreadable(ArchiveEntry entry, const zip_error_t* error)
{
    entry.outcome = ArchiveEntry::Outcome::unreadable;
    entry.reason = reasonOf(error);
    return entry;
}

} // namespace

GameArchive::GameArchive(const std::string& path)
{
    zip_error_t error;
    zip_error_init(&error);
#ifdef _WIN32
    // The system's wide names: libzip would take a narrow one for UTF-8.
    zip_source_t* source = zip_source_win32w_create(std::filesystem::path(path).c_str(), 0, 0, &error);
#else
    zip_source_t* source = zip_source_file_create(path.c_str(), 0, 0, &error);
#endif
    if (source) {
        open(source);
    } else {
        opened_ = isSystemFault(&error) ? Opened::unreadable : Opened::notAnArchive;
        reason_ = reasonOf(&error);
    }
    zip_error_fini(&error);
}

GameArchive::GameArchive(zip_source* source)
{
    open(source);
}

GameArchive::~GameArchive()
{
    if (archive_)
        zip_discard(archive_);
}

void GameArchive::open(zip_source* source)
{
    zip_error_t error;
    zip_error_init(&error);
    archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (archive_) {
        opened_ = Opened::yes;
    } else {
        zip_source_free(source);
        opened_ = isSystemFault(&error) ? Opened::unreadable : Opened::notAnArchive;
        reason_ = reasonOf(&error);
    }
    zip_error_fini(&error);
}

ArchiveEntry GameArchive::find(std::string_view name, std::uint64_t limit) const
{
    ArchiveEntry entry;
    if (!archive_)
        return entry;

    // The game chains the entries of a name so that the last one is found first.
    zip_int64_t found = -1;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* entryName = zip_get_name(archive_, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW);
        if (entryName && sameFileName(entryName, name))
            found = index;
    }
    if (found < 0)
        return entry;

    const auto index = static_cast<zip_uint64_t>(found);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0)
        return unreadable(entry, zip_get_error(archive_));
    entry.size = stat.size;
    if (entry.size >= limit) {
        entry.outcome = ArchiveEntry::Outcome::tooLarge;
        return entry;
    }

    zip_file_t* file = zip_fopen_index(archive_, index, 0);
    if (!file)
        return unreadable(entry, zip_get_error(archive_));
    std::string bytes(static_cast<std::size_t>(entry.size), '\0');
    std::size_t done = 0;
    zip_int64_t got = 0;
    while (done < bytes.size() && (got = zip_fread(file, &bytes[done], bytes.size() - done)) > 0)
        done += static_cast<std::size_t>(got);
    // Reading on to the end is what makes libzip check the entry's CRC.
    char beyond = 0;
    if (got >= 0)
        got = zip_fread(file, &beyond, 1);
    if (got != 0 || done != bytes.size()) {
        // An error, or more or fewer bytes than the directory promised.
        entry.outcome = ArchiveEntry::Outcome::unreadable;
        entry.reason = got < 0 ? reasonOf(zip_file_get_error(file)) : kDamaged;
        zip_fclose(file);
        return entry;
    }
    zip_fclose(file);
    entry.outcome = ArchiveEntry::Outcome::read;
    entry.bytes = std::move(bytes);
    return entry;
}

} // namespace core
