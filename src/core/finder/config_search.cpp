/*
 * Searches the likely install folders for the game's configuration files and tells which of them
 * the game would not read. findConfigFiles starts the budget, gets the roots from installPlaces,
 * walks them breadth first and turns the hits into results. All roots draw on one budget, and each
 * folder taken from the queue costs one unit. Two paths travel side by side: the one reached from
 * the root, which is reported, and the link-free one, which settles containment and duplicates.
 * The order of the roots matters to the end, since VirtualStore copies must be handled before
 * their originals.
 */
#include "core/finder/config_search.h"

#include "core/finder/install_places.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <unordered_set>
#include <utility>

namespace fs = std::filesystem;

namespace finder {
namespace {

// A root is level 0 and folders are examined down to level 3, so root/a/b/c/base/mp/sof2mp.cfg is
// found, but the same file below root/a/b/c/d is not.
constexpr int kLevelsAboveBase = 3;

// Compares whole path parts, so /games2 is not inside /games, as a plain text prefix test would
// have it. A path counts as inside itself. Both paths must be free of links for the answer to hold
// on disk.
bool isInside(const fs::path& inner, const fs::path& outer)
{
    auto part = inner.begin();
    for (const fs::path& outerPart : outer) {
        if (part == inner.end() || *part != outerPart)
            return false;
        ++part;
    }
    return true;
}

// Time runs from construction, so collecting the roots, which findConfigFiles does afterwards,
// uses up part of it. Only a reference to the environment is kept, which must outlive this object.
class Spending {
public:
    Spending(const SearchEnvironment& environment, const std::atomic<bool>* cancelled)
        : environment_(environment), cancelled_(cancelled), start_(environment.clock())
    {
    }

    // Takes one folder from the budget; false once it is spent.
    bool takeFolder()
    {
        if ((cancelled_ && cancelled_->load()) || folders_ >= environment_.budget.folders
            || environment_.clock() - start_ >= environment_.budget.time)
            return false;
        ++folders_;
        return true;
    }

    std::size_t folders() const { return folders_; }

private:
    const SearchEnvironment& environment_;
    const std::atomic<bool>* cancelled_;
    std::chrono::steady_clock::time_point start_;
    std::size_t folders_ = 0;
};

struct Folder {
    std::size_t root;
    fs::path path; // as reached from the root
    fs::path real; // without links, to tell where it really is
    int level;
};

struct Hit {
    std::size_t root;
    fs::path path;
    fs::path real;
};

// Walks all roots level by level, so that the shallow installs of every
// root are found before deep folders can spend the budget.
class Walk {
public:
    // A root that cannot be resolved, or that leads to the same real folder as an earlier one, is
    // not queued. Its rootReal_ entry stays empty, so that indexes still match `roots`.
    Walk(const SearchEnvironment& environment, const std::vector<SearchRoot>& roots, Spending& spending)
        : environment_(environment), spending_(spending), rootReal_(roots.size()), visited_(roots.size())
    {
        std::set<fs::path> walkedRoots;
        for (std::size_t root = 0; root < roots.size(); ++root) {
            std::error_code error;
            const fs::path real = fs::canonical(roots[root].folder, error);
            if (error || !fs::is_directory(real, error) || !walkedRoots.insert(real).second)
                continue;
            rootReal_[root] = real;
            visited_[root].insert(real.native());
            pending_.push_back({root, roots[root].folder, real, 0});
        }
    }

    // False when the budget ran out first.
    bool run()
    {
        while (!pending_.empty()) {
            // Asked only while folders are waiting, so a walk that ends exactly on its last
            // allowed folder still counts as complete.
            if (!spending_.takeFolder())
                return false;
            const Folder folder = std::move(pending_.front());
            pending_.pop_front();
            if (holdsConfig(folder) || folder.level == kLevelsAboveBase)
                continue; // an install holds no other install
            queueSubfolders(folder);
        }
        return true;
    }

    const std::vector<Hit>& hits() const { return hits_; }

private:
    // A configuration file that a link takes out of the root is no hit, and the folder is then
    // treated like one without an install.
    bool holdsConfig(const Folder& folder)
    {
        const fs::path config = folder.path / "base" / "mp" / "sof2mp.cfg";
        std::error_code error;
        if (!fs::is_regular_file(config, error))
            return false;
        const fs::path real = fs::canonical(config, error);
        if (error || !isInside(real, rootReal_[folder.root]))
            return false;
        hits_.push_back({folder.root, config, real});
        return true;
    }

    void queueSubfolders(const Folder& folder)
    {
        std::vector<fs::directory_entry> entries;
        if (!environment_.readFolder(folder.path, entries))
            return;
        // By name, so that the finds come in the same order on every system.
        std::vector<std::pair<fs::path::string_type, const fs::directory_entry*>> subfolders;
        for (const fs::directory_entry& entry : entries) {
            std::error_code error;
            if (entry.is_directory(error))
                subfolders.emplace_back(entry.path().filename().native(), &entry);
        }
        std::sort(subfolders.begin(), subfolders.end());
        // The pointers lead into `entries`, which must stay unchanged until this loop ends.
        for (const auto& [name, entry] : subfolders) {
            std::error_code error;
            const bool link = entry->is_symlink(error);
            // Only a link has to be resolved on disk; a plain folder's real path is its parent's
            // real path plus its name.
            const fs::path real = link ? fs::canonical(entry->path(), error) : folder.real / name;
            if (error || (link && !isInside(real, rootReal_[folder.root])))
                continue;
            // Marked when queued rather than when walked, so neither two links to one folder nor a
            // link back up the tree can queue it again.
            if (visited_[folder.root].insert(real.native()).second)
                pending_.push_back({folder.root, entry->path(), real, folder.level + 1});
        }
    }

    const SearchEnvironment& environment_;
    Spending& spending_;
    std::vector<fs::path> rootReal_;
    // One set per root, because a root inside another needs its own depth count: games of a
    // library in "Program Files (x86)/Steam" lie at level 4 below "Program Files (x86)", but at
    // level 1 below the library's steamapps/common.
    std::vector<std::unordered_set<fs::path::string_type>> visited_;
    std::deque<Folder> pending_;
    std::vector<Hit> hits_;
};

} // namespace

SearchResult findConfigFiles(const SearchEnvironment& environment, const std::atomic<bool>* cancelled)
{
    Spending spending(environment, cancelled);
    const InstallPlaces places = installPlaces(environment);
    Walk walk(environment, places.roots, spending);

    SearchResult result;
    result.lookedIn = places.lookedIn;
    result.stoppedEarly = !walk.run();
    result.foldersSearched = spending.folders();

    std::vector<Hit> hits = walk.hits();
    // Hits arrive level by level across the roots. The sort must be stable to keep the shallow
    // ones first within each root.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.root < b.root; });
    // The originals a VirtualStore copy stands in for, each with its copy;
    // the copies come first, as their roots do.
    std::map<fs::path, std::string> copyOf;
    std::set<fs::path> listed;
    for (const Hit& hit : hits) {
        if (!listed.insert(hit.real).second)
            continue;
        const SearchRoot& root = places.roots[hit.root];
        try {
            FoundConfig found{hit.path.string(), root.virtualStore};
            // Swaps the root's folder for the one it mirrors: when store/Games mirrors C:/Games,
            // store/Games/sof2/base/mp/sof2mp.cfg becomes C:/Games/sof2/base/mp/sof2mp.cfg.
            const fs::path original = (root.mirrors / hit.path.lexically_relative(root.folder)).lexically_normal();
            if (root.virtualStore && root.insideWine)
                found.unreadFor = original.string();
            else if (root.virtualStore)
                copyOf.emplace(original, found.path);
            else if (const auto copy = copyOf.find(hit.path.lexically_normal()); copy != copyOf.end())
                found.hiddenBy = copy->second;
            result.found.push_back(std::move(found));
        } catch (const std::exception&) {
            // A name the system's narrow code page cannot spell could not be stored as a target either.
        }
    }
    return result;
}

} // namespace finder
