/*
 * Copies one file over another through an atomic writer, and compares two files piece by piece.
 * Both functions open what they read with openForReading, so a folder or a device is refused
 * before any content is read. When copying, the first step that fails ends the call with its own
 * FileError, and commit comes last.
 */
#include "core/files/file_copy.h"

#include "core/files/atomic_file.h"
#include "core/files/regular_file.h"

#include <cstring>
#include <vector>

namespace core {

std::optional<FileError> copyFile(const std::string& source, const std::string& target)
{
    // The source is opened first: one that cannot be read leaves no temporary.
    FileHandle input;
    if (auto failure = openForReading(source, input))
        return failure;
    AtomicFileWriter output(target);
    if (auto failure = output.open())
        return failure;
    if (auto failure = output.writeFrom(input, source))
        return failure;
    return output.commit();
}

std::optional<bool> sameContent(const std::string& first, const std::string& second)
{
    FileHandle files[2];
    FileFacts facts[2];
    const std::string* paths[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        // openForReading answers an error when it fails, so a true left side means failure, and
        // facts is asked only of an open handle.
        if (openForReading(*paths[i], files[i]) || files[i].facts(facts[i]) != 0)
            return std::nullopt;
    }
    if (facts[0].size != facts[1].size)
        return false;

    std::vector<char> buffers[2] = {std::vector<char>(kFileBufferSize), std::vector<char>(kFileBufferSize)};
    for (;;) {
        long long got[2];
        for (int i = 0; i < 2; ++i) {
            // Whole pieces, so the two files compare piece by piece.
            got[i] = files[i].readFull(buffers[i].data(), kFileBufferSize);
            if (got[i] < 0)
                return std::nullopt;
        }
        // The sizes matched above, but a file may grow or shrink while it is read, so the counts
        // are compared again for each piece.
        if (got[0] != got[1])
            return false;
        // Both ended together after equal pieces; two empty files arrive here in the first round.
        if (got[0] == 0)
            return true;
        if (std::memcmp(buffers[0].data(), buffers[1].data(), static_cast<std::size_t>(got[0])) != 0)
            return false;
    }
}

} // namespace core
