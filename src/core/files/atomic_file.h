#pragma once

#include "core/files/file_error.h"
#include "core/files/file_handle.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Replaces a whole file so that a crash or a full disk leaves either the old
// content or the new one, never a mix: the new content goes to a temporary
// file beside the target, which is flushed to disk and then renamed over it,
// and the folder is flushed so the rename lasts too.
//
// A target that is a symbolic link is written through to the file it points
// at (even a dangling one); an existing target keeps its permission bits. On
// Windows a read-only target is refused and left as it is. The temporary file
// is removed again unless commit() succeeded, and open() first removes the
// temporary files a killed run left beside the target.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string targetPath);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    std::optional<FileError> open();
    std::optional<FileError> write(std::string_view bytes);
    // Appends what `input` holds from its position to its end; a failure to
    // read it names `inputPath`.
    std::optional<FileError> writeFrom(FileHandle& input, const std::string& inputPath);
    std::optional<FileError> commit();

private:
    void discard();
    FileError errorFromErrno(int error) const;

    std::string target_;
    std::filesystem::path resolved_;
    std::filesystem::path temporary_;
    FileHandle file_;
};

// The whole file at `targetPath` becomes `content`, atomically.
std::optional<FileError> replaceFileContent(const std::string& targetPath, std::string_view content);

// True for exactly the names AtomicFileWriter gives its temporary files:
// "." + the target's name + ".quillet-" + six letters or digits. No file the
// player names can collide with that by accident, so leftovers of a killed
// run can be recognised and removed without touching anything else.
bool isTemporaryFileName(std::string_view fileName);

// True when `fileName` is one of those temporary files for a target called
// `targetName` (a file name, not a path).
bool isTemporaryFileOf(std::string_view fileName, std::string_view targetName);

// Removes from `folder` the temporary files a killed run left: those of the
// target called `targetName`, or, when it is empty, every one.
void removeLeftoverTemporaries(const std::filesystem::path& folder, std::string_view targetName = {});

} // namespace core
