/*
 * Decides which box each found file goes to, without changing the boxes; files left out are
 * counted or listed by reason, the first matching reason winning.
 */
#include "core/finder/slot_filling.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace finder {
namespace {

bool namesFile(const std::string& box, const std::string& file)
{
    if (box.empty())
        return false;
    std::error_code error;
    // The texts are compared first, so that equal paths match even when the file cannot be
    // reached. An error from equivalent counts as a different file.
    return box == file || (fs::equivalent(fs::path(box), fs::path(file), error) && !error);
}

} // namespace

SlotFilling fillEmptySlots(const core::TargetList::Texts& boxes, const std::vector<FoundConfig>& found)
{
    SlotFilling filling;
    std::size_t slot = 0;
    for (std::size_t file = 0; file < found.size(); ++file) {
        const bool named = std::any_of(boxes.begin(), boxes.end(),
                                       [&](const std::string& box) { return namesFile(box, found[file].path); });
        if (named) {
            ++filling.alreadyNamed;
            continue;
        }
        if (!found[file].hiddenBy.empty()) {
            filling.hidden.push_back(file);
            continue;
        }
        if (!found[file].unreadFor.empty()) {
            filling.unreadCopies.push_back(file);
            continue;
        }
        // `slot` only moves forward, as `boxes` never shows what was placed: with boxes "a", "",
        // "" two new files get slots 1 and 2.
        while (slot < boxes.size() && !boxes[slot].empty())
            ++slot;
        if (slot == boxes.size()) {
            filling.noRoom.push_back(file);
            continue;
        }
        filling.placed.push_back({slot++, file});
    }
    return filling;
}

} // namespace finder
