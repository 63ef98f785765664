#include "core/files/atomic_file.h"

#include "core/files/file_error.h"

#include <cerrno>
#include <random>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace core {
namespace {

constexpr std::string_view kTemporaryMarker = ".quillet-";
constexpr std::size_t kRandomLength = 6;
// More hops than this is a loop of links; the system gives up at 40 too.
constexpr int kMaximumLinkHops = 40;
constexpr unsigned kNewFileMode = 0666;

std::string randomSuffix()
{
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(kAlphabet) - 2);
    std::string suffix;
    for (std::size_t i = 0; i < kRandomLength; ++i)
        suffix += kAlphabet[pick(generator)];
    return suffix;
}

bool isAlphanumeric(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Follows symbolic links so the rename replaces the file itself, not the
// link. The last link is followed by hand because a dangling one must lead
// to the file it names, not be replaced by a regular file.
fs::path resolveLinks(fs::path target)
{
    std::error_code error;
    for (int hop = 0; hop < kMaximumLinkHops && fs::is_symlink(target, error); ++hop) {
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    fs::path resolved = fs::weakly_canonical(target, error);
    return error ? target : resolved;
}

// Windows will not rename over a read-only file, and a temporary given the
// target's read-only attribute could not be removed again: such a target is
// refused before anything is written, and again just before the rename.
bool refusedAsReadOnly([[maybe_unused]] const fs::file_status& target)
{
#ifdef _WIN32
    return fs::exists(target) && (target.permissions() & fs::perms::owner_write) == fs::perms::none;
#else
    return false;
#endif
}

} // namespace

bool isTemporaryFileName(std::string_view fileName)
{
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

bool isTemporaryFileOf(std::string_view fileName, std::string_view targetName)
{
    return isTemporaryFileName(fileName)
           && fileName.size() == 1 + targetName.size() + kTemporaryMarker.size() + kRandomLength
           && fileName.substr(1, targetName.size()) == targetName;
}

void removeLeftoverTemporaries(const fs::path& folder, std::string_view targetName)
{
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (targetName.empty() ? isTemporaryFileName(name) : isTemporaryFileOf(name, targetName)) {
            std::error_code ignored;
            fs::remove(entries->path(), ignored);
        }
    }
}

AtomicFileWriter::AtomicFileWriter(std::string targetPath)
    : target_(std::move(targetPath)), resolved_(resolveLinks(fs::path(target_)))
{
}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

FileError AtomicFileWriter::errorFromErrno(int error) const { return FileError{target_, systemReason(error)}; }

std::optional<FileError> AtomicFileWriter::open()
{
    discard();
    removeLeftoverTemporaries(resolved_.parent_path(), resolved_.filename().string());

    // The temporary file starts with the target's bits, so content the
    // player keeps private is never readable by others while it is written.
    std::error_code statusError;
    const fs::file_status existing = fs::status(resolved_, statusError);
    if (refusedAsReadOnly(existing))
        return FileError{target_, kReadOnlyReason};
    const unsigned mode =
        fs::exists(existing) ? static_cast<unsigned>(existing.permissions() & fs::perms::mask) : kNewFileMode;

    const fs::path folder = resolved_.parent_path();
    const std::string name = resolved_.filename().string();
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path candidate = folder / ("." + name + std::string(kTemporaryMarker) + randomSuffix());
        const int error = file_.createNew(candidate, mode);
        if (error == 0) {
            temporary_ = std::move(candidate);
            return std::nullopt;
        }
        if (error == ENOENT)
            return FileError{target_, "its folder does not exist"};
        if (error != EEXIST)
            return errorFromErrno(error);
    }
    return errorFromErrno(EEXIST);
}

std::optional<FileError> AtomicFileWriter::write(std::string_view bytes)
{
    if (!file_.isOpen())
        return errorFromErrno(EBADF);
    if (const int error = file_.writeAll(bytes))
        return errorFromErrno(error);
    return std::nullopt;
}

std::optional<FileError> AtomicFileWriter::writeFrom(FileHandle& input, const std::string& inputPath)
{
    if (!file_.isOpen())
        return errorFromErrno(EBADF);
    std::vector<char> buffer(kFileBufferSize);
    for (;;) {
        const long long got = input.readFull(buffer.data(), buffer.size());
        if (got < 0)
            return fileError(inputPath, static_cast<int>(-got));
        if (got == 0)
            return std::nullopt;
        if (auto failure = write(std::string_view(buffer.data(), static_cast<std::size_t>(got))))
            return failure;
    }
}

std::optional<FileError> AtomicFileWriter::commit()
{
    if (!file_.isOpen())
        return errorFromErrno(EBADF);

    // The umask may have taken bits away at creation; the target's own bits win.
    std::error_code statusError;
    const fs::file_status existing = fs::status(resolved_, statusError);
    if (refusedAsReadOnly(existing)) {
        discard();
        return FileError{target_, kReadOnlyReason};
    }
    if (fs::exists(existing)) {
        std::error_code permissionError;
        fs::permissions(temporary_, existing.permissions(), fs::perm_options::replace, permissionError);
        if (permissionError)
            return FileError{target_, systemReason(permissionError)};
    }

    if (const int error = file_.flushToDisk())
        return errorFromErrno(error);
    if (const int error = file_.close())
        return errorFromErrno(error);

    std::error_code renameError;
    fs::rename(temporary_, resolved_, renameError);
    if (renameError) {
        // Windows will not replace a file another program has open, and calls
        // that "access denied" as it would a missing right.
        if (heldByAnotherProgram(resolved_))
            return FileError{target_, systemReason(EBUSY)};
        return FileError{target_, systemReason(renameError)};
    }
    temporary_.clear();
    flushFolderToDisk(resolved_.parent_path());
    return std::nullopt;
}

void AtomicFileWriter::discard()
{
    file_.close();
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

} // namespace core
