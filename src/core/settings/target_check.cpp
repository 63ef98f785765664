/*
 * Sorts the problems of the named targets into the lists of a TargetCheck, leaving the texts as
 * they are. checkTargets takes the boxes in order and is done early with one that is empty, not a
 * full path or a folder; otherwise a box can land in several lists. The name helpers look at the
 * text alone, while the folder questions are put to the disk.
 */
#include "core/settings/target_check.h"

#include "core/files/same_file.h"
#include "core/settings/target_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace core {
namespace {

constexpr char kGameConfigName[] = "sof2mp.cfg";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Blanks around are asked about on their own.
bool isGameConfigName(std::string name)
{
    // For a name of blanks only, this erase empties it; below, npos + 1 wraps to 0 and nothing is
    // left to erase.
    name.erase(0, name.find_first_not_of(" \t"));
    name.erase(name.find_last_not_of(" \t") + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name == kGameConfigName;
}

} // namespace

std::string fileNameOf(const std::string& path)
{
#ifdef _WIN32
    const std::size_t separator = path.find_last_of("/\\");
#else
    const std::size_t separator = path.find_last_of('/');
#endif
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

bool hasBlanksAround(const std::string& name)
{
    return !name.empty() && (isBlank(name.front()) || isBlank(name.back()));
}

TargetCheck checkTargets(const TargetList::Texts& texts)
{
    TargetCheck check;
    for (std::size_t box = 0; box < texts.size(); ++box) {
        const std::string& text = texts[box];
        if (text.empty())
            continue;
        if (!isFullPath(text)) {
            check.notFullPath.push_back(box);
            continue;
        }
        if (hasBlanksAround(text))
            check.blanksAround.push_back(box);
        // Only the first match is recorded: if boxes 0, 2 and 5 name one file, the pairs are (2,
        // 0) and (5, 0).
        for (std::size_t earlier = 0; earlier < box; ++earlier) {
            if (isFullPath(texts[earlier]) && sameFile(texts[earlier], text)) {
                check.sameFile.emplace_back(box, earlier);
                break;
            }
        }
        // With an error_code the folder queries do not throw; a path that cannot be examined
        // counts as no folder.
        std::error_code error;
        const fs::path path(text);
        if (fs::is_directory(path, error)) {
            check.folders.push_back(text);
            continue;
        }
        if (!isGameConfigName(fileNameOf(text)))
            check.notSof2mpCfg.push_back(box);
        if (!fs::is_directory(path.parent_path(), error))
            check.missingFolder.push_back(text);
    }
    return check;
}

} // namespace core
