#include "core/settings/settings_file.h"

#include "core/files/atomic_file.h"
#include "core/files/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace core {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Opening for appending creates a missing file and never shortens one.
std::optional<FileError> createEmptyFile(const std::string& path)
{
    FileHandle file;
    if (const int error = file.openForAppending(fs::path(path)))
        return fileError(path, error);
    if (const int error = file.close())
        return fileError(path, error);
    return std::nullopt;
}

// A missing file is created empty. An existing one is only read, so a list
// kept where the player may not write can still be read; anything but a
// regular file (a FIFO would block the start-up for good) is refused unread.
std::optional<FileError> readWholeFile(const std::string& path, std::string& content)
{
    std::error_code statusError;
    if (fs::status(fs::path(path), statusError).type() == fs::file_type::not_found)
        return createEmptyFile(path);
    FileHandle file;
    if (auto failure = openForReading(path, file))
        return failure;
    char buffer[1 << 16];
    for (;;) {
        const long long got = file.readSome(buffer, sizeof buffer);
        if (got < 0)
            return fileError(path, static_cast<int>(-got));
        if (got == 0)
            return std::nullopt;
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

// Lines end at CR LF, at a lone LF or at a lone CR, and the last line needs
// no end; line ends are never part of a text and NUL bytes are dropped, so a
// slot never holds a character that would cut a path short or break the file
// apart when written back. The lines fill the slots in order, starting again
// at `addrs` after every seventh, so the last group of seven wins; a file that
// ends part-way through a group leaves the slots that group did not reach as
// the group before set them (empty when there was none).
TargetList parseSettingsText(const std::string& content)
{
    TargetList::Texts slots;
    std::size_t slot = 0;
    std::size_t at = 0;
    const std::size_t end = content.size();
    while (at < end) {
        const std::size_t stop = std::min(content.find_first_of("\r\n", at), end);
        std::string& text = slots[slot];
        text.assign(content, at, stop - at);
        text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
        at = stop;
        if (at < end) {
            const bool carriageReturn = content[at] == '\r';
            ++at;
            if (carriageReturn && at < end && content[at] == '\n')
                ++at;
        }
        slot = (slot + 1) % TargetList::kSlotCount;
    }
    return TargetList::fromTexts(slots);
}

SettingsRead readSettingsFile(const std::string& path)
{
    if (auto error = checkPathText(path))
        return SettingsRead{{}, error};
    std::string content;
    if (auto error = readWholeFile(path, content))
        return SettingsRead{{}, error};
    return SettingsRead{parseSettingsText(content), std::nullopt};
}

std::optional<FileError> writeSettingsFile(const std::string& path, const TargetList& targets)
{
    if (auto error = checkPathText(path))
        return error;
    std::string content;
    for (const std::string& text : targets.texts()) {
        // A line break or NUL inside a text would shift every later slot.
        if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            return FileError{path, "a file name holds a line break or a NUL character"};
        content += text;
        content += kLineEnd;
    }
    return replaceFileContent(path, content);
}

} // namespace core
