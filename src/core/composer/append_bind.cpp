#include "core/composer/append_bind.h"

#include "core/files/regular_file.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace core {
namespace {

constexpr std::string_view kWindowsLineEnd = "\r\n";
constexpr std::string_view kUnixLineEnd = "\n";
// How far back the file's last line end is looked for; a config line is
// never near this long.
constexpr std::uint64_t kTailRead = 4096;

// The line end the file already uses, judged by its last one, so the file
// keeps one style; a file with none yet gets the game's own CR LF.
std::string_view lineEndOf(const std::string& tail)
{
    const std::size_t last = tail.rfind('\n');
    if (last == std::string::npos || (last > 0 && tail[last - 1] == '\r'))
        return kWindowsLineEnd;
    // A lone LF at the very start of the read may be a CR LF cut in two.
    return last == 0 ? kWindowsLineEnd : kUnixLineEnd;
}

// The bind goes on a line of its own: a file whose last line has no line end
// gets one first, or the bind would be glued to the player's last setting.
std::optional<FileError> appendLineTo(const std::string& path, const std::string& line)
{
    FileHandle file;
    if (auto refused = openForAppending(path, file))
        return refused;

    FileFacts facts;
    if (const int error = file.facts(facts))
        return fileError(path, error);
    std::string tail(static_cast<std::size_t>(std::min(facts.size, kTailRead)), '\0');
    if (const int error = file.readAt(facts.size - tail.size(), tail.data(), tail.size()))
        return fileError(path, error);
    const std::string_view lineEnd = lineEndOf(tail);

    std::string bytes;
    if (!tail.empty() && tail.back() != '\n')
        bytes += lineEnd;
    bytes += line;
    bytes += lineEnd;

    if (const int error = file.writeAll(bytes)) {
        // Half a line would corrupt the file: cut it back to what it was.
        file.truncate(facts.size);
        return fileError(path, error);
    }
    if (const int error = file.close())
        return fileError(path, error);
    return std::nullopt;
}

bool holdsLineBreak(const std::string& line)
{
    return line.find_first_of("\r\n") != std::string::npos;
}

} // namespace

FileErrors appendBindLine(const TargetList& targets, const std::string& line)
{
    const TargetList::Texts slots = targets.texts();
    FileErrors failures;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string& path = slots[i];
        // The first slot is always a target, so an empty one is reported.
        if (i > 0 && path.empty())
            continue;
        // One bind must stay one line; a line break would forge a second one.
        if (holdsLineBreak(line)) {
            failures.push_back({path, "the bind holds a line break"});
            continue;
        }
        if (auto failure = appendLineTo(path, line))
            failures.push_back(*failure);
    }
    return failures;
}

} // namespace core
