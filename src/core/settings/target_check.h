#pragma once

#include "core/settings/target_list.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace core {

// What the setup window finds in the names before a list is stored. Boxes
// are counted from 0 (addrs); empty boxes are left out.
struct TargetCheck {
    // Refused: not a full path, so never a target.
    std::vector<std::size_t> notFullPath;

    // Asked about, with No as the safer answer:
    std::vector<std::size_t> blanksAround;                     // a blank or tab at either end
    std::vector<std::pair<std::size_t, std::size_t>> sameFile; // a box, and the earlier box naming its file
    std::vector<std::size_t> notSof2mpCfg;                     // the file is not called sof2mp.cfg
    std::vector<std::string> missingFolder;                    // the folder the file would be in does not exist
    std::vector<std::string> folders;                          // the name is a folder's

    bool refused() const { return !notFullPath.empty(); }
    bool allUsable() const
    {
        return !refused() && blanksAround.empty() && sameFile.empty() && notSof2mpCfg.empty() && missingFolder.empty()
               && folders.empty();
    }
};

TargetCheck checkTargets(const TargetList::Texts& texts);

// The file name a path ends in, after its last separator ("/", and "\" on Windows).
std::string fileNameOf(const std::string& path);

// Whether the name starts or ends with a blank or a tab.
bool hasBlanksAround(const std::string& name);

} // namespace core
