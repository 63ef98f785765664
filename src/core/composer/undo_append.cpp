/*
 * Walks the recorded appends and takes each back in a fixed order: prove the file unchanged, check
 * that it can be written, keep a backup, then replace the content. A step that fails ends that
 * append alone: its error is collected and the walk goes on.
 */
#include "core/composer/undo_append.h"

#include "core/files/atomic_file.h"
#include "core/files/content_hash.h"
#include "core/files/regular_file.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {
namespace {

constexpr char kChangedReason[] = "the file changed after the bind was added, so it was left as it is";

// The content before the append, when the file is still what the append left.
std::optional<FileError> contentBefore(const AppendedBytes& appended, std::string& before)
{
    FileHandle file;
    if (auto refused = openForReading(appended.path, file))
        return refused;
    FileFacts facts;
    if (const int error = file.facts(facts))
        return fileError(appended.path, error);
    // With 100 bytes before and 20 appended, only a size of 120 goes on to be read.
    if (facts.size != appended.sizeBefore + appended.bytes.size())
        return FileError{appended.path, kChangedReason};

    std::string content(static_cast<std::size_t>(facts.size), '\0');
    if (const int error = file.readAt(0, content.data(), content.size()))
        return fileError(appended.path, error);
    const std::string_view kept = std::string_view(content).substr(0, static_cast<std::size_t>(appended.sizeBefore));
    // The size alone misses an edit of equal length, so the tail is compared byte for byte and the
    // head by its hash.
    if (content.compare(kept.size(), appended.bytes.size(), appended.bytes) != 0
        || contentHash(kept) != appended.hashBefore)
        return FileError{appended.path, kChangedReason};
    content.resize(kept.size());
    before = std::move(content);
    return std::nullopt;
}

std::optional<FileError> takeBack(const AppendedBytes& appended, BackupStore& backups)
{
    std::string before;
    if (auto failure = contentBefore(appended, before))
        return failure;
    if (auto refused = checkWritable(appended.path))
        return refused;
    // Without a backup the file is not touched.
    if (auto failure = backups.keep(appended.path, BackupReason::BeforeUndo))
        return failure;
    return replaceFileContent(appended.path, before);
}

} // namespace

FileErrors undoAppend(const std::vector<AppendedBytes>& written, BackupStore& backups)
{
    // Newest first: two slots naming one file got the line twice.
    FileErrors failures;
    // Appends of 10 bytes at sizes 100 and 110 leave 120: only the second matches until its undo
    // brings the file back to 110.
    for (auto appended = written.rbegin(); appended != written.rend(); ++appended)
        if (auto failure = takeBack(*appended, backups))
            failures.push_back(*failure);
    return failures;
}

} // namespace core
