#include "core/game/game_archive.h"

#include "core/console/console_text.h"
#include "core/files/file_error.h"

#include <unzip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#ifdef _WIN32
#include <filesystem>
#endif

namespace core {

// The archive's bytes, read through minizip's callbacks: a file, or bytes in
// memory. The first failure of the system is kept so that the player is told
// of it rather than of a damaged archive.
struct GameArchive::Source {
    std::FILE* file = nullptr;
    std::string_view bytes; // when there is no file
    std::uint64_t at = 0;
    int error = 0;

    ~Source()
    {
        if (file)
            std::fclose(file);
    }
};

namespace {

using Source = GameArchive::Source;

constexpr const char* kDamaged = "it is damaged";
constexpr const char* kPackedOddly = "it is packed in a way the game cannot read";

Source& sourceOf(voidpf stream)
{
    return *static_cast<Source*>(stream);
}

// The archive is opened before minizip is given it, so that a failure to
// open is the system's own.
voidpf ZCALLBACK openSource(voidpf, const void* source, int)
{
    return const_cast<void*>(source);
}

uLong ZCALLBACK readSource(voidpf, voidpf stream, void* buffer, uLong size)
{
    Source& source = sourceOf(stream);
    if (source.file) {
        const std::size_t got = std::fread(buffer, 1, size, source.file);
        if (got < size && std::ferror(source.file) && source.error == 0)
            source.error = errno != 0 ? errno : EIO;
        return static_cast<uLong>(got);
    }
    if (source.at >= source.bytes.size())
        return 0;
    const std::size_t got = static_cast<std::size_t>(std::min<std::uint64_t>(size, source.bytes.size() - source.at));
    std::memcpy(buffer, source.bytes.data() + source.at, got);
    source.at += got;
    return static_cast<uLong>(got);
}

uLong ZCALLBACK writeSource(voidpf, voidpf, const void*, uLong)
{
    return 0;
}

ZPOS64_T ZCALLBACK tellSource(voidpf, voidpf stream)
{
    Source& source = sourceOf(stream);
    if (!source.file)
        return source.at;
#ifdef _WIN32
    const long long at = _ftelli64(source.file);
#else
    const off_t at = ftello(source.file);
#endif
    if (at < 0) {
        source.error = errno;
        return static_cast<ZPOS64_T>(-1);
    }
    return static_cast<ZPOS64_T>(at);
}

long ZCALLBACK seekSource(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    Source& source = sourceOf(stream);
    if (offset > static_cast<ZPOS64_T>(std::numeric_limits<std::int64_t>::max()))
        return -1;
    if (source.file) {
        const int whence = origin == ZLIB_FILEFUNC_SEEK_END ? SEEK_END
                         : origin == ZLIB_FILEFUNC_SEEK_CUR ? SEEK_CUR
                                                            : SEEK_SET;
#ifdef _WIN32
        const int result = _fseeki64(source.file, static_cast<long long>(offset), whence);
#else
        const int result = fseeko(source.file, static_cast<off_t>(offset), whence);
#endif
        if (result != 0 && source.error == 0)
            source.error = errno;
        return result == 0 ? 0 : -1;
    }
    const std::uint64_t from = origin == ZLIB_FILEFUNC_SEEK_END ? source.bytes.size()
                             : origin == ZLIB_FILEFUNC_SEEK_CUR ? source.at
                                                                : 0;
    if (offset > std::numeric_limits<std::uint64_t>::max() - from)
        return -1;
    source.at = from + offset;
    return 0;
}

// The file is closed with the archive.
int ZCALLBACK closeSource(voidpf, voidpf)
{
    return 0;
}

int ZCALLBACK sourceError(voidpf, voidpf stream)
{
    return sourceOf(stream).error != 0 ? 1 : 0;
}

// What a minizip result means to the player.
std::string reasonOf(int result, const Source& source)
{
    if (source.error != 0)
        return systemReason(source.error);
    if (result == Z_MEM_ERROR || result == UNZ_INTERNALERROR)
        return systemReason(ENOMEM);
    return kDamaged;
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

ArchiveEntry unreadable(ArchiveEntry entry, std::string reason)
{
    entry.outcome = ArchiveEntry::Outcome::unreadable;
    entry.reason = std::move(reason);
    return entry;
}

} // namespace

GameArchive::GameArchive(const std::string& path) : source_(std::make_unique<Source>())
{
#ifdef _WIN32
    // The system's wide names: a narrow one would go through the code page.
    source_->file = _wfopen(std::filesystem::path(path).c_str(), L"rb");
#else
    source_->file = std::fopen(path.c_str(), "rbe");
#endif
    if (!source_->file) {
        const int error = errno;
        // Gone since the folder was listed: nothing for the game to read.
        opened_ = error == ENOENT ? Opened::notAnArchive : Opened::unreadable;
        reason_ = systemReason(error);
        return;
    }
    open();
}

GameArchive::GameArchive(Bytes bytes) : source_(std::make_unique<Source>())
{
    source_->bytes = bytes.bytes;
    open();
}

GameArchive::~GameArchive()
{
    if (archive_)
        unzClose(archive_);
}

void GameArchive::open()
{
    zlib_filefunc64_def functions{};
    functions.zopen64_file = openSource;
    functions.zread_file = readSource;
    functions.zwrite_file = writeSource;
    functions.ztell64_file = tellSource;
    functions.zseek64_file = seekSource;
    functions.zclose_file = closeSource;
    functions.zerror_file = sourceError;
    functions.opaque = nullptr;
    archive_ = unzOpen2_64(source_.get(), &functions);
    if (archive_ && readDirectory()) {
        opened_ = Opened::yes;
        return;
    }
    if (!archive_)
        fail(UNZ_BADZIPFILE);
}

// Reads the names and places of the entries once, so that each look is a
// walk through memory; a directory that cannot be read is no archive.
bool GameArchive::readDirectory()
{
    unz_global_info64 global;
    int result = unzGetGlobalInfo64(archive_, &global);
    if (result == UNZ_OK && global.number_entry == 0)
        return true;
    if (result == UNZ_OK)
        result = unzGoToFirstFile(archive_);
    // A name's length is two bytes in the directory.
    std::vector<char> name(std::numeric_limits<std::uint16_t>::max() + 1);
    while (result == UNZ_OK) {
        unz_file_info64 info;
        result = unzGetCurrentFileInfo64(archive_, &info, name.data(), name.size(), nullptr, 0, nullptr, 0);
        unz64_file_pos position{};
        if (result == UNZ_OK)
            result = unzGetFilePos64(archive_, &position);
        if (result != UNZ_OK)
            break;
        // The game keeps names as C strings: a NUL ends one.
        const std::size_t length = std::min<std::size_t>(info.size_filename, name.size());
        directory_.push_back({std::string(name.data(), ::strnlen(name.data(), length)),
                              position.pos_in_zip_directory, position.num_of_file});
        result = unzGoToNextFile(archive_);
    }
    if (result == UNZ_END_OF_LIST_OF_FILE)
        return true;
    fail(result);
    return false;
}

void GameArchive::fail(int result)
{
    directory_.clear();
    opened_ = source_->error != 0 ? Opened::unreadable : Opened::notAnArchive;
    reason_ = reasonOf(result, *source_);
}

ArchiveEntry GameArchive::find(std::string_view name, std::uint64_t limit) const
{
    ArchiveEntry entry;
    if (opened_ != Opened::yes)
        return entry;

    // The game chains the entries of a name so that the last one is found first.
    const auto found = std::find_if(directory_.rbegin(), directory_.rend(),
                                    [&](const DirectoryEntry& each) { return sameFileName(each.name, name); });
    if (found == directory_.rend())
        return entry;

    source_->error = 0;
    unz64_file_pos position{found->record, found->number};
    unz_file_info64 info;
    int result = unzGoToFilePos64(archive_, &position);
    if (result == UNZ_OK)
        result = unzGetCurrentFileInfo64(archive_, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    if (result != UNZ_OK)
        return unreadable(entry, reasonOf(result, *source_));
    entry.size = info.uncompressed_size;
    if (entry.size >= limit) {
        entry.outcome = ArchiveEntry::Outcome::tooLarge;
        return entry;
    }
    // Encrypted, or packed other than stored or deflated.
    if ((info.flag & 1) != 0 || (info.compression_method != 0 && info.compression_method != Z_DEFLATED))
        return unreadable(entry, kPackedOddly);

    result = unzOpenCurrentFile(archive_);
    if (result != UNZ_OK)
        return unreadable(entry, reasonOf(result, *source_));
    std::string bytes(static_cast<std::size_t>(entry.size), '\0');
    std::size_t done = 0;
    int got = 0;
    while (done < bytes.size()) {
        const auto chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        got = unzReadCurrentFile(archive_, &bytes[done], chunk);
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    // Closing checks the CRC once every byte has been read.
    const int closed = unzCloseCurrentFile(archive_);
    if (got < 0)
        return unreadable(entry, reasonOf(got, *source_));
    if (done != bytes.size() || closed != UNZ_OK)
        return unreadable(entry, reasonOf(closed, *source_));
    entry.outcome = ArchiveEntry::Outcome::read;
    entry.bytes = std::move(bytes);
    return entry;
}

} // namespace core
