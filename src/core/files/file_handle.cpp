/*
 * Wraps one C library descriptor, with a Windows and a POSIX branch behind the same calls.
 * Failures come back as return values: an errno from most calls, its negative from the two that
 * return a byte count. The reading and writing calls do not check fd_ themselves, so one of the
 * opening calls must have answered 0 first. The opening calls and the destructor go through close,
 * which keeps one owner for each descriptor.
 */
#include "core/files/file_handle.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#ifdef _WIN32
#include <stdlib.h>

#include <io.h>
#include <share.h>
#include <winerror.h>
#else
#include <unistd.h>
#endif

namespace core {
namespace {

// Callers take 0 for success, so a failed call that left errno at 0 is reported as EIO.
int lastError() { return errno != 0 ? errno : EIO; }

#ifdef _WIN32
// The C library words a file that another program holds open as "access
// denied"; the system's own code tells that apart from a missing right.
bool heldElsewhere(int fd)
{
    return fd < 0 && (_doserrno == ERROR_SHARING_VIOLATION || _doserrno == ERROR_LOCK_VIOLATION);
}

int openPath(const std::filesystem::path& path, int flags, int mode = 0)
{
    // Cleared first, so that a code left by an earlier call is not taken for this one's.
    _doserrno = 0;
    // Without _O_BINARY the library would translate line ends and the bytes would not pass
    // unchanged; _O_NOINHERIT keeps child processes from holding the file open.
    const int fd = ::_wopen(path.c_str(), flags | _O_BINARY | _O_NOINHERIT, mode);
    if (heldElsewhere(fd))
        errno = EBUSY;
    return fd;
}
#else
int openPath(const std::filesystem::path& path, int flags, int mode = 0)
{
    // O_NONBLOCK: a FIFO fails or opens at once instead of waiting for a
    // partner; regular files ignore it. O_NOCTTY: a terminal never becomes ours.
    return ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
}
#endif

} // namespace

FileHandle::~FileHandle() { close(); }

// The source is left at -1, so its destructor closes nothing.
FileHandle::FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    // Moving a handle onto itself would otherwise close the very descriptor it should keep.
    if (this != &other) {
        close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

int FileHandle::openForReading(const std::filesystem::path& path)
{
    // A descriptor still held would leak once fd_ is overwritten.
    close();
    fd_ = openPath(path, O_RDONLY);
    return fd_ >= 0 ? 0 : lastError();
}

int FileHandle::openForAppending(const std::filesystem::path& path)
{
    close();
#ifdef _WIN32
    fd_ = openPath(path, _O_RDWR | _O_APPEND | _O_CREAT, _S_IREAD | _S_IWRITE);
#else
    fd_ = openPath(path, O_RDWR | O_APPEND | O_CREAT, 0666);
#endif
    return fd_ >= 0 ? 0 : lastError();
}

int FileHandle::createNew(const std::filesystem::path& path, unsigned mode)
{
    close();
#ifdef _WIN32
    // Windows keeps only a read-only mark, so any write bit in `mode` makes the file writable:
    // 0644 does, 0444 does not.
    fd_ = openPath(path, _O_WRONLY | _O_CREAT | _O_EXCL, (mode & 0222) != 0 ? _S_IREAD | _S_IWRITE : _S_IREAD);
#else
    // The mask drops file type bits, so 0100644 becomes 0644; the process's umask then applies.
    fd_ = openPath(path, O_WRONLY | O_CREAT | O_EXCL, static_cast<int>(mode & 07777));
#endif
    return fd_ >= 0 ? 0 : lastError();
}

int FileHandle::close()
{
    if (fd_ < 0)
        return 0;
    const int fd = fd_;
    // Forgotten before the close, so a failed close is not tried again on a number the system may
    // already have given to another file.
    fd_ = -1;
#ifdef _WIN32
    return ::_close(fd) == 0 ? 0 : lastError();
#else
    // After EINTR the descriptor is gone all the same; only real errors count.
    return ::close(fd) == 0 || errno == EINTR ? 0 : lastError();
#endif
}

int FileHandle::facts(FileFacts& out) const
{
#ifdef _WIN32
    struct _stat64 status {};
    if (::_fstat64(fd_, &status) != 0)
        return lastError();
    out.regular = (status.st_mode & _S_IFMT) == _S_IFREG;
    out.directory = (status.st_mode & _S_IFMT) == _S_IFDIR;
    out.readOnly = (status.st_mode & _S_IWRITE) == 0;
#else
    struct stat status {};
    if (::fstat(fd_, &status) != 0)
        return lastError();
    out.regular = S_ISREG(status.st_mode);
    out.directory = S_ISDIR(status.st_mode);
    out.readOnly = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
#endif
    // st_size is signed, and a negative value would turn into a huge unsigned one.
    out.size = status.st_size > 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
    return 0;
}

int FileHandle::writeAll(std::string_view bytes)
{
    while (!bytes.empty()) {
        // _write returns an int, so one call can report at most INT_MAX bytes; longer input takes
        // further rounds.
        const std::size_t chunk = std::min<std::size_t>(bytes.size(), INT_MAX);
#ifdef _WIN32
        const int written = ::_write(fd_, bytes.data(), static_cast<unsigned>(chunk));
#else
        const ssize_t written = ::write(fd_, bytes.data(), chunk);
#endif
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        // A write that makes no progress and reports no error would keep this loop running for
        // ever.
        if (written == 0)
            return EIO;
        // A write may take only part: with 4 of 10 bytes written, the next round offers the last
        // 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

long long FileHandle::readSome(char* buffer, std::size_t size)
{
    const std::size_t chunk = std::min<std::size_t>(size, INT_MAX);
    for (;;) {
#ifdef _WIN32
        const int got = ::_read(fd_, buffer, static_cast<unsigned>(chunk));
#else
        const ssize_t got = ::read(fd_, buffer, chunk);
#endif
        // A count is zero or more and an error is negative, so an errno of 5 comes back as -5 and
        // the two cannot be mixed up.
        if (got >= 0)
            return got;
        if (errno != EINTR)
            return -lastError();
    }
}

long long FileHandle::readFull(char* buffer, std::size_t size)
{
    std::size_t filled = 0;
    while (filled < size) {
        // A read may deliver less than asked before the end of the file; only 0 marks the end.
        // With a size of 10, reads of 4, 4 and 0 give 8.
        const long long got = readSome(buffer + filled, size - filled);
        if (got < 0)
            return got;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    return static_cast<long long>(filled);
}

int FileHandle::readAt(std::uint64_t offset, char* buffer, std::size_t size)
{
#ifdef _WIN32
    // This moves the descriptor's own position, so a later readSome goes on from where this read
    // stopped, not from where it was before.
    if (::_lseeki64(fd_, static_cast<__int64>(offset), SEEK_SET) < 0)
        return lastError();
#else
    if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0)
        return lastError();
#endif
    const long long got = readFull(buffer, size);
    if (got < 0)
        return static_cast<int>(-got);
    return static_cast<std::size_t>(got) == size ? 0 : EIO;
}

int FileHandle::truncate(std::uint64_t size)
{
#ifdef _WIN32
    // _chsize_s returns the error value itself, so lastError is not needed.
    return ::_chsize_s(fd_, static_cast<__int64>(size));
#else
    return ::ftruncate(fd_, static_cast<off_t>(size)) == 0 ? 0 : lastError();
#endif
}

int FileHandle::flushToDisk()
{
#ifdef _WIN32
    return ::_commit(fd_) == 0 ? 0 : lastError();
#else
    return ::fsync(fd_) == 0 ? 0 : lastError();
#endif
}

bool heldByAnotherProgram([[maybe_unused]] const std::filesystem::path& path)
{
#ifdef _WIN32
    // Asking for the file to ourselves alone fails while any other handle is
    // open on it.
    _doserrno = 0;
    const int fd = ::_wsopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYRW);
    if (fd >= 0)
        ::_close(fd);
    // A missing file or a missing right also yields no descriptor, but with other system codes, so
    // both answer false.
    return heldElsewhere(fd);
#else
    return false;
#endif
}

void flushFolderToDisk([[maybe_unused]] const std::filesystem::path& folder)
{
#ifndef _WIN32
    // A rename changes the folder's entries, so the folder itself is what must be flushed. A
    // failure goes unreported, as there is no result to carry it.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

} // namespace core
