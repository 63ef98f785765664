/*
 * Decides which lines of a target list count as targets, with isFullPath as the test the three
 * list functions share. Each works on a copy of the seven texts, so the caller's list stays as it
 * was. distinctTargets gives the files to work on, namesNotFullPaths turns refused names into
 * failures, and targetsInForce empties refused lines while the others keep their slots.
 */
#include "core/settings/target_files.h"

#include "core/files/same_file.h"

#include <algorithm>

namespace core {
namespace {

bool isSeparator(char c, System system) { return c == '/' || (system == System::Windows && c == '\\'); }

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

System thisSystem()
{
#ifdef _WIN32
    return System::Windows;
#else
    return System::Posix;
#endif
}

} // namespace

// On Windows "\dir" fails for having one leading separator, and "\\\dir" fails because the third
// character must start a server name.
bool isFullPath(const std::string& name, System system)
{
    if (system == System::Posix)
        return !name.empty() && name.front() == '/';
    // "C:\x" or "C:/x"; "C:x" is relative to that drive's current folder.
    if (name.size() >= 3 && isLetter(name[0]) && name[1] == ':' && isSeparator(name[2], system))
        return true;
    // "\\server\share\...": two separators, then a server name.
    return name.size() >= 3 && isSeparator(name[0], system) && isSeparator(name[1], system)
           && !isSeparator(name[2], system);
}

bool isFullPath(const std::string& name) { return isFullPath(name, thisSystem()); }

std::vector<TargetFile> distinctTargets(const TargetList& targets)
{
    const TargetList::Texts slots = targets.texts();
    std::vector<TargetFile> files;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const std::string& name = slots[slot];
        if (!isFullPath(name))
            continue;
        // The earlier slot wins: if slots 0 and 3 lead to one file, only slot 0 is listed.
        const bool named = std::any_of(files.begin(), files.end(),
                                       [&name](const TargetFile& file) { return sameFile(file.path, name); });
        if (!named)
            files.push_back({slot, name});
    }
    return files;
}

FileErrors namesNotFullPaths(const TargetList& targets, std::size_t firstSlot)
{
    FileErrors failures;
    const TargetList::Texts slots = targets.texts();
    for (std::size_t slot = firstSlot; slot < slots.size(); ++slot)
        if (!slots[slot].empty() && !isFullPath(slots[slot]))
            failures.push_back({slots[slot], kNotFullPathReason});
    return failures;
}

TargetsInForce targetsInForce(const TargetList& stored)
{
    TargetsInForce inForce;
    TargetList::Texts texts = stored.texts();
    for (std::size_t slot = 0; slot < texts.size(); ++slot) {
        if (texts[slot].empty() || isFullPath(texts[slot]))
            continue;
        // The text has to be copied into leftOut before the clear below empties it.
        inForce.leftOut.push_back({slot, texts[slot]});
        texts[slot].clear();
    }
    inForce.targets = TargetList::fromTexts(texts);
    return inForce;
}

} // namespace core
