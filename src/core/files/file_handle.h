#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace core {

// Where bytes pass through this program (copying, comparing), they go in
// pieces of this size: a whole configuration file in one.
constexpr std::size_t kFileBufferSize = 64 * 1024;

// What an open file is, read from the open descriptor itself so that the
// answer cannot change between the look and the use.
struct FileFacts {
    bool regular = false;
    bool directory = false;
    bool readOnly = false; // the permission bits grant write to nobody
    std::uint64_t size = 0;
};

// One open file descriptor of the system's C library, closed when the handle
// goes. Calls answer 0 or the errno value, so callers can word the reason; a
// file another program keeps to itself answers EBUSY.
// Opening never blocks: a FIFO without a partner fails instead of waiting.
class FileHandle {
public:
    FileHandle() = default;
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int openForReading(const std::filesystem::path& path);
    // Read and append; a missing file is created.
    int openForAppending(const std::filesystem::path& path);
    // Write only; fails when the file exists. `mode` holds the permission bits.
    int createNew(const std::filesystem::path& path, unsigned mode);

    bool isOpen() const { return fd_ >= 0; }
    int close();

    int facts(FileFacts& out) const;
    int writeAll(std::string_view bytes);
    // Bytes read into `buffer` (0 at the end of the file), or -errno.
    long long readSome(char* buffer, std::size_t size);
    // Like readSome, but fills the buffer unless the file ends first.
    long long readFull(char* buffer, std::size_t size);
    // Fills the buffer from `offset` on; EIO when the file ends first.
    int readAt(std::uint64_t offset, char* buffer, std::size_t size);
    int truncate(std::uint64_t size);
    int flushToDisk();

private:
    int fd_ = -1;
};

// Whether another program holds the file open, which keeps Windows from
// replacing it. Always false where an open file can be replaced.
bool heldByAnotherProgram(const std::filesystem::path& path);

// Makes a rename inside `folder` survive a power cut (a no-op where the
// system has no such call).
void flushFolderToDisk(const std::filesystem::path& folder);

} // namespace core
