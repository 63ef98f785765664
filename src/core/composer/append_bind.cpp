#include "core/composer/append_bind.h"

#include "core/files/regular_file.h"

#include <optional>

namespace core {
namespace {

constexpr char kLineEnd[] = "\r\n";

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
    std::string bytes;
    if (facts.size > 0) {
        char last = '\n';
        if (const int error = file.readByteAt(facts.size - 1, last))
            return fileError(path, error);
        if (last != '\n')
            bytes += kLineEnd;
    }
    bytes += line;
    bytes += kLineEnd;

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
