#include "core/composer/append_bind.h"

#include "core/files/content_hash.h"
#include "core/files/file_handle.h"
#include "core/files/regular_file.h"
#include "core/settings/target_files.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace core {
namespace {

constexpr std::string_view kWindowsLineEnd = "\r\n";
constexpr std::string_view kUnixLineEnd = "\n";

// The line end the file already uses, judged by its last one, so the file
// keeps one style; a file with none yet gets the game's own CR LF.
std::string_view lineEndOf(std::string_view content)
{
    const std::size_t last = content.rfind('\n');
    if (last == std::string_view::npos || (last > 0 && content[last - 1] == '\r'))
        return kWindowsLineEnd;
    return kUnixLineEnd;
}

// The bind goes on a line of its own: a file whose last line has no line end
// gets one first, or the bind would be glued to the player's last setting.
// The whole file is read: what it held is remembered, so the bind can be
// taken back only from a file still as the append left it.
std::optional<FileError> appendLineTo(const std::string& path, const std::string& line, AppendedBytes& written)
{
    FileHandle file;
    if (auto refused = openForAppending(path, file))
        return refused;

    FileFacts facts;
    if (const int error = file.facts(facts))
        return fileError(path, error);
    std::string content(static_cast<std::size_t>(facts.size), '\0');
    if (const int error = file.readAt(0, content.data(), content.size()))
        return fileError(path, error);
    const std::string_view lineEnd = lineEndOf(content);

    std::string bytes;
    if (!content.empty() && content.back() != '\n')
        bytes += lineEnd;
    bytes += line;
    bytes += lineEnd;

    if (const int error = file.writeAll(bytes)) {
        // Half a line would corrupt the file: cut it back to what it was.
        file.truncate(facts.size);
        return fileError(path, error);
    }
    // A line reported added must outlive a power cut right after the report:
    // until the flush it is only in the system's cache.
    if (const int error = file.flushToDisk()) {
        file.truncate(facts.size);
        return fileError(path, error);
    }
    // An empty file may have been made just now, and its name is in the folder's cache.
    if (facts.size == 0)
        flushFolderToDisk(std::filesystem::path(path).parent_path());
    if (const int error = file.close())
        return fileError(path, error);
    written = {path, facts.size, contentHash(content), std::move(bytes)};
    return std::nullopt;
}

bool holdsLineBreak(const std::string& line) { return line.find_first_of("\r\n") != std::string::npos; }

} // namespace

FileErrors appendBindLine(const TargetList& targets, const std::string& line, std::vector<AppendedBytes>* written)
{
    // One bind must stay one line; a line break would forge a second one.
    if (holdsLineBreak(line)) {
        FileErrors failures;
        for (const TargetFile& file : distinctTargets(targets))
            failures.push_back({file.path, "the bind holds a line break"});
        return failures;
    }
    // The first slot is always a target, so an empty one is reported; a name
    // that is not a full path would create a file wherever Quillet started.
    FileErrors failures = namesNotFullPaths(targets, 0);
    if (targets.addrs.empty())
        failures.insert(failures.begin(), {targets.addrs, kNotNamedReason});
    for (const TargetFile& file : distinctTargets(targets)) {
        AppendedBytes appended;
        if (auto failure = appendLineTo(file.path, line, appended))
            failures.push_back(*failure);
        else if (written)
            written->push_back(std::move(appended));
    }
    return failures;
}

} // namespace core
