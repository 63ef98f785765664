#pragma once

#include "core/finder/config_search.h"
#include "core/settings/target_list.h"

#include <cstddef>
#include <vector>

namespace finder {

struct Placement {
    std::size_t slot;  // the box filled, 0 for the first
    std::size_t found; // the index of its file in the search's list
};

struct SlotFilling {
    std::vector<Placement> placed;         // first box first
    std::size_t alreadyNamed = 0;          // files found that a box named already
    std::vector<std::size_t> noRoom;       // new files for which no empty box was left
    std::vector<std::size_t> hidden;       // originals the game never reads (see FoundConfig::hiddenBy)
    std::vector<std::size_t> unreadCopies; // Wine's VirtualStore copies (see FoundConfig::unreadFor)
};

// Where the files found go: into the empty boxes, first box first, in the
// order found, leaving out those a box already names (by the same path or
// another path to the same file), the originals a VirtualStore copy
// hides on Windows, and the VirtualStore copies inside a Wine prefix, where
// the game reads the original. A box counts as empty only when it holds no text at all, as with
// the first box on Continue. Files are numbered by their index in `found`.
SlotFilling fillEmptySlots(const core::TargetList::Texts& boxes, const std::vector<FoundConfig>& found);

} // namespace finder
