/*
 * Replaces a file's content in one step: the bytes go to a hidden file in the same folder, which a
 * rename then puts over the target. A writer is used in the order open, write as often as needed,
 * commit; replaceFileContent runs all three. The descriptor and the temporary path are the state
 * they share. Whatever of these is still held when the writer dies is given up by discard, so an
 * early return leaves the target as it was.
 */
#include "platform/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr std::string_view kTemporaryMarker = ".quillet-";
constexpr std::size_t kRandomLength = 6;

std::string randomSuffix()
{
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 generator{std::random_device{}()};
    // Both ends of the distribution are included and sizeof counts the closing NUL: 62 characters
    // give a sizeof of 63 and a highest index of 61.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(kAlphabet) - 2);
    std::string suffix;
    for (std::size_t i = 0; i < kRandomLength; ++i)
        suffix += kAlphabet[pick(generator)];
    return suffix;
}

bool isAlphanumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Follows symbolic links so the rename replaces the file itself, not the link.
fs::path resolveLinks(const fs::path& target)
{
    // The weak form accepts a path whose last parts do not exist yet, so a new file can be named
    // too.
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(target, error);
    return error ? target : resolved;
}

#ifdef _WIN32
int openExclusive(const fs::path& path)
{
    // Binary mode keeps the C runtime from turning each line feed into CR LF.
    return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
int writeSome(int fd, const char* data, std::size_t size)
{
    return ::_write(fd, data, static_cast<unsigned>(size));
}
int flushToDisk(int fd) { return ::_commit(fd); }
int closeFile(int fd) { return ::_close(fd); }
#else
int openExclusive(const fs::path& path)
{
    // O_EXCL makes a name already taken fail with EEXIST, which open() relies on to try another.
    // The umask narrows 0666.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
ssize_t writeSome(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }
int flushToDisk(int fd) { return ::fsync(fd); }
int closeFile(int fd) { return ::close(fd); }
#endif

} // namespace

std::string systemReason(int error)
{
    return std::generic_category().message(error);
}

bool isTemporaryFileName(std::string_view fileName)
{
    // The leading dot, at least one character of the target's name, the marker and the random
    // part: 1 + 1 + 9 + 6 = 17. In ".a.quillet-Ab3xY9", just that long, the marker starts at 17 -
    // 6 - 9 = 2.
    const std::size_t minimum = 1 + 1 + kTemporaryMarker.size() + kRandomLength;
    if (fileName.size() < minimum || fileName.front() != '.')
        return false;
    const std::size_t markerAt = fileName.size() - kRandomLength - kTemporaryMarker.size();
    if (fileName.substr(markerAt, kTemporaryMarker.size()) != kTemporaryMarker)
        return false;
    for (char c : fileName.substr(fileName.size() - kRandomLength))
        if (!isAlphanumeric(c))
            return false;
    return true;
}

AtomicFileWriter::AtomicFileWriter(std::string targetPath)
    : target_(std::move(targetPath)), resolved_(resolveLinks(fs::path(target_)))
{
}

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
}

FileError AtomicFileWriter::errorFromErrno(int error) const
{
    // Reports the path as the caller gave it, not the one its links lead to.
    return FileError{target_, systemReason(error)};
}

std::optional<FileError> AtomicFileWriter::open()
{
    // Opening again first drops the unfinished temporary file of an earlier open.
    discard();
    const fs::path folder = resolved_.parent_path();
    const std::string name = resolved_.filename().string();
    for (int attempt = 0; attempt < 16; ++attempt) {
        // Kept beside the target, because a rename cannot cross file systems.
        fs::path candidate = folder / ("." + name + std::string(kTemporaryMarker) + randomSuffix());
        fd_ = openExclusive(candidate);
        if (fd_ >= 0) {
            temporary_ = std::move(candidate);
            return std::nullopt;
        }
        // Only a name clash is worth another try; any other error would come back with every name.
        if (errno != EEXIST)
            return errorFromErrno(errno);
    }
    return errorFromErrno(EEXIST);
}

std::optional<FileError> AtomicFileWriter::write(std::string_view bytes)
{
    if (fd_ < 0)
        return errorFromErrno(EBADF);
    // One call may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the
    // remaining 6. Empty input writes nothing and succeeds.
    while (!bytes.empty()) {
        const auto written = writeSome(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errorFromErrno(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

std::optional<FileError> AtomicFileWriter::commit()
{
    if (fd_ < 0)
        return errorFromErrno(EBADF);

    std::error_code statusError;
    const fs::file_status existing = fs::status(resolved_, statusError);
    // The rename brings the temporary file's own mode along, so the existing file's permissions
    // are copied first. A target that does not exist yet keeps the mode given at creation.
    if (!statusError && fs::exists(existing)) {
        std::error_code permissionError;
        fs::permissions(temporary_, existing.permissions(), fs::perm_options::replace, permissionError);
        if (permissionError)
            return FileError{target_, permissionError.message()};
    }

    // The data must be on disk before the rename, or a crash could leave the target's name on an
    // incomplete file.
    if (flushToDisk(fd_) != 0)
        return errorFromErrno(errno);
    // Forgotten before closing, so that discard never closes the same number twice, even when the
    // close fails.
    const int fd = fd_;
    fd_ = -1;
    if (closeFile(fd) != 0)
        return errorFromErrno(errno);

    std::error_code renameError;
    fs::rename(temporary_, resolved_, renameError);
    if (renameError)
        return FileError{target_, renameError.message()};
    // The temporary name is gone now; on the failures above it stays set, so that discard removes
    // the file.
    temporary_.clear();
    return std::nullopt;
}

void AtomicFileWriter::discard()
{
    if (fd_ >= 0) {
        // Closed before removal, since Windows does not delete a file opened this way while it is
        // open.
        closeFile(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        std::error_code ignored;
        fs::remove(temporary_, ignored);
        temporary_.clear();
    }
}

std::optional<FileError> replaceFileContent(const std::string& targetPath, std::string_view content)
{
    AtomicFileWriter writer(targetPath);
    if (auto error = writer.open())
        return error;
    if (auto error = writer.write(content))
        return error;
    return writer.commit();
}

} // namespace platform
