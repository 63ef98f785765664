/*
 * Decides whether a path may be read or appended to, and opens it only then. The opening functions
 * look twice: by path first, so that a device is refused before it is opened, then through the
 * descriptor, because the path may lead elsewhere by that time. A handle that fails the second
 * look is closed before the error is returned, so an open handle comes only with an empty result.
 */
#include "core/files/regular_file.h"

#include "core/files/atomic_file.h"
#include "core/files/file_error.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace core {
namespace {

constexpr char kNotAFile[] = "it is not an ordinary file";
constexpr char kAFolder[] = "it is a folder, not a file";

std::optional<FileError> refusal(const std::string& path, const FileFacts& facts, bool forWriting)
{
    // A folder is not a regular file either, so it is tested first to get its own wording.
    if (facts.directory)
        return FileError{path, kAFolder};
    if (!facts.regular)
        return FileError{path, kNotAFile};
    if (forWriting && facts.readOnly)
        return FileError{path, kReadOnlyReason};
    return std::nullopt;
}

std::optional<FileError> checkOpened(const std::string& path, FileHandle& file, bool forWriting)
{
    FileFacts facts;
    if (const int error = file.facts(facts)) {
        file.close();
        return fileError(path, error);
    }
    if (auto refused = refusal(path, facts, forWriting)) {
        file.close();
        return refused;
    }
    return std::nullopt;
}

} // namespace

bool holdsContent(const std::string& path)
{
    FileHandle file;
    FileFacts facts;
    // A missing, refused or empty file all answer false; the handle closes itself on return.
    return !openForReading(path, file) && file.facts(facts) == 0 && facts.size > 0;
}

bool isFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<FileError> checkPathText(const std::string& path)
{
    if (path.empty())
        return FileError{path, kNotNamedReason};
    if (path.find('\0') != std::string::npos)
        return FileError{path, "the name holds a NUL character, which no file name can hold"};
    return std::nullopt;
}

std::optional<FileError> checkWritable(const std::string& path)
{
    if (auto bad = checkPathText(path))
        return bad;
    std::error_code error;
    const fs::file_status status = fs::status(fs::path(path), error);
    // A status that could not be read counts as not existing too, so it passes here; in
    // openForAppending the open that follows then gives the reason.
    if (!fs::exists(status))
        return std::nullopt;
    FileFacts facts;
    facts.regular = fs::is_regular_file(status);
    facts.directory = fs::is_directory(status);
    // Read-only means that none of the three write bits is set: 0444 is, 0644 is not.
    facts.readOnly =
        (status.permissions() & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write))
        == fs::perms::none;
    return refusal(path, facts, true);
}

std::optional<FileError> openForReading(const std::string& path, FileHandle& file)
{
    if (auto bad = checkPathText(path))
        return bad;
    std::error_code error;
    const fs::file_status status = fs::status(fs::path(path), error);
    if (status.type() == fs::file_type::not_found)
        return FileError{path, "the file does not exist"};
    // When the look itself failed, exists is false and this test is skipped, so the open below
    // supplies the system's reason.
    if (fs::exists(status) && !fs::is_regular_file(status))
        return FileError{path, fs::is_directory(status) ? kAFolder : kNotAFile};
    if (const int openError = file.openForReading(fs::path(path)))
        return fileError(path, openError);
    return checkOpened(path, file, false);
}

std::optional<FileError> openForAppending(const std::string& path, FileHandle& file)
{
    if (auto refused = checkWritable(path))
        return refused;
    if (const int error = file.openForAppending(fs::path(path))) {
        // The open creates a missing file, so ENOENT points to the folder; the usual words, "it
        // does not exist", would mislead.
        if (error == ENOENT)
            return FileError{path, "its folder does not exist"};
        return fileError(path, error);
    }
    // Looked at again through the descriptor: the path may have changed.
    return checkOpened(path, file, true);
}

} // namespace core
