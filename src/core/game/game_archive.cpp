#include "core/game/game_archive.h"

#include "core/console/console_text.h"
#include "core/files/file_error.h"

#include <unzip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#ifdef _WIN32
#include <filesystem>
#endif

namespace core {

// The archive's bytes, read through minizip's callbacks: a file, or bytes in
// memory. minizip reads the directory a few bytes at a time and seeks before
// each entry, so a file is read in blocks of its own and a seek only moves
// the place to read from. The first failure of the system is kept so that the
// player is told of it rather than of a damaged archive.
struct GameArchive::Source {
    std::FILE* file = nullptr;
    std::string_view bytes;    // the archive in memory, or the block last read of the file
    std::uint64_t bytesAt = 0; // where `bytes` starts in the archive
    std::uint64_t size = 0;
    std::uint64_t at = 0;
    std::vector<char> block;
    int error = 0;

    ~Source()
    {
        if (file)
            std::fclose(file);
    }

    // Takes the size of the open file; false when the system could not.
    bool measure();
    bool seekFile(std::uint64_t offset);
    std::size_t read(char* buffer, std::size_t wanted);
};

namespace {

using Source = GameArchive::Source;

constexpr const char* kDamaged = "it is damaged";
constexpr const char* kPackedOddly = "it is packed in a way the game cannot read";
// About the central directory of a few hundred entries.
constexpr std::size_t kBlock = 64 * 1024;
// Longer than a directory record but for one with a very long name or extra field.
constexpr std::size_t kBehind = 4 * 1024;

} // namespace

bool Source::seekFile(std::uint64_t offset)
{
#ifdef _WIN32
    const int result = _fseeki64(file, static_cast<long long>(offset), SEEK_SET);
#else
    const int result = fseeko(file, static_cast<off_t>(offset), SEEK_SET);
#endif
    if (result != 0 && error == 0)
        error = errno;
    return result == 0;
}

bool Source::measure()
{
#ifdef _WIN32
    const bool atEnd = _fseeki64(file, 0, SEEK_END) == 0;
    const long long end = atEnd ? _ftelli64(file) : -1;
#else
    const bool atEnd = fseeko(file, 0, SEEK_END) == 0;
    const off_t end = atEnd ? ftello(file) : -1;
#endif
    if (end < 0) {
        error = errno != 0 ? errno : EIO;
        return false;
    }
    size = static_cast<std::uint64_t>(end);
    // Blocks of its own replace the stream's buffer.
    std::setvbuf(file, nullptr, _IONBF, 0);
    return true;
}

std::size_t Source::read(char* buffer, std::size_t wanted)
{
    if (at >= size)
        return 0;
    wanted = static_cast<std::size_t>(std::min<std::uint64_t>(wanted, size - at));
    if (file && (at < bytesAt || at + wanted > bytesAt + bytes.size())) {
        if (wanted >= kBlock) {
            // Too large to be worth a copy: straight into the caller's buffer.
            const std::size_t got = seekFile(at) ? std::fread(buffer, 1, wanted, file) : 0;
            if (got < wanted && error == 0)
                error = std::ferror(file) ? (errno != 0 ? errno : EIO) : 0;
            at += got;
            return got;
        }
        // The search for the end record steps back from the end, so a block
        // read going back ends where the bytes wanted end. Going forward,
        // minizip goes back to the start of each directory record it reads,
        // so a block starts a little before the bytes wanted.
        std::uint64_t start = 0;
        if (at < bytesAt)
            start = at + wanted >= kBlock ? at + wanted - kBlock : 0;
        else
            start = at >= kBehind ? at - kBehind : 0;
        block.resize(kBlock);
        const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(kBlock, size - start));
        const std::size_t got = seekFile(start) ? std::fread(block.data(), 1, length, file) : 0;
        if (got < length && error == 0)
            error = std::ferror(file) ? (errno != 0 ? errno : EIO) : 0;
        bytes = std::string_view(block.data(), got);
        bytesAt = start;
        if (got <= at - start)
            return 0;
        wanted = std::min<std::size_t>(wanted, got - static_cast<std::size_t>(at - start));
    }
    std::memcpy(buffer, bytes.data() + (at - bytesAt), wanted);
    at += wanted;
    return wanted;
}

namespace {

Source& sourceOf(voidpf stream) { return *static_cast<Source*>(stream); }

// The archive is opened before minizip is given it, so that a failure to
// open is the system's own.
voidpf ZCALLBACK openSource(voidpf, const void* source, int) { return const_cast<void*>(source); }

uLong ZCALLBACK readSource(voidpf, voidpf stream, void* buffer, uLong size)
{
    return static_cast<uLong>(sourceOf(stream).read(static_cast<char*>(buffer), size));
}

uLong ZCALLBACK writeSource(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK tellSource(voidpf, voidpf stream) { return sourceOf(stream).at; }

long ZCALLBACK seekSource(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    Source& source = sourceOf(stream);
    const std::uint64_t from = origin == ZLIB_FILEFUNC_SEEK_END   ? source.size
                               : origin == ZLIB_FILEFUNC_SEEK_CUR ? source.at
                                                                  : 0;
    if (offset > std::numeric_limits<std::uint64_t>::max() - from)
        return -1;
    source.at = from + offset;
    return 0;
}

// The file is closed with the archive.
int ZCALLBACK closeSource(voidpf, voidpf) { return 0; }

int ZCALLBACK sourceError(voidpf, voidpf stream) { return sourceOf(stream).error != 0 ? 1 : 0; }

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
    if (!source_->file || !source_->measure()) {
        const int error = source_->file ? source_->error : errno;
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
    source_->size = bytes.bytes.size();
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
        directory_.push_back({std::string(name.data(), ::strnlen(name.data(), length)), position.pos_in_zip_directory,
                              position.num_of_file});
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
