#pragma once

#include "core/settings/target_list.h"

#include <string>
#include <vector>

namespace core {

// Names in a target list that cannot be a configuration file as they stand;
// the player is asked before such a list is stored. Empty names are left out.
struct TargetCheck {
    std::vector<std::string> missingFolder; // the folder the file would be in does not exist
    std::vector<std::string> folders;       // the name is a folder's

    bool allUsable() const { return missingFolder.empty() && folders.empty(); }
};

// A name with no folder part is in the current folder, which exists.
TargetCheck checkTargets(const TargetList::Texts& texts);

} // namespace core
