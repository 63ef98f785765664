#pragma once

#include "core/finder/search_environment.h"

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace finder {

struct FoundConfig {
    std::string path; // as reached from its root, in the file system's bytes
    // The VirtualStore copy: the one the game reads while it exists.
    bool virtualStore = false;
    // The VirtualStore copy that Windows shows the game in this file's place,
    // so the game never reads this one; empty when there is none.
    std::string hiddenBy = {};
    // A VirtualStore copy inside a Wine prefix, which Wine never shows the
    // game: the original the game reads in its place. Empty elsewhere.
    std::string unreadFor = {};
};

struct SearchResult {
    std::vector<FoundConfig> found; // in the order of the roots (see installPlaces)
    std::vector<std::string> lookedIn;
    bool stoppedEarly = false; // the budget ran out (or the search was cancelled) before the end
    std::size_t foldersSearched = 0;
};

// Finds the game's configuration files: base/mp/sof2mp.cfg below each root,
// with at most three folder levels between the root and "base". Never leaves
// a root through a link nor walks a folder twice, skips folders it cannot
// read, and stops when the budget is spent or `cancelled` is set. A file
// reached by two roots is listed once, for the first.
SearchResult findConfigFiles(const SearchEnvironment& environment, const std::atomic<bool>* cancelled = nullptr);

} // namespace finder
