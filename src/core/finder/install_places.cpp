/*
 * Works out where installs may lie, by the rules of Windows or by those of Wine and Proton,
 * without searching the folders for the game. Both rule sets feed a PlaceList, which gathers the
 * roots to walk and, separately, the places to show the player. The order of the calls becomes the
 * order of the finds, and a prefix or library reached twice counts where it came first. Each
 * installation puts its VirtualStore roots before the plain ones, which findConfigFiles relies on
 * to match copies with originals.
 */
#include "core/finder/install_places.h"

#include "core/files/regular_file.h"
#include "core/finder/steam_libraries.h"

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

namespace finder {
namespace {

using core::isFolder;

constexpr const char* kSteamKey = "Software\\Valve\\Steam";
constexpr const char* kSteamPathValue = "SteamPath";

// The folders in `folder`, by name, so that the finds come in the same order every time.
std::vector<fs::path> subfolders(const SearchEnvironment& environment, const fs::path& folder)
{
    // A folder that cannot be read gives an empty list, so callers need not check that it exists.
    // Links to folders are included, as is_directory follows them.
    std::vector<fs::directory_entry> entries;
    std::vector<fs::path> folders;
    if (!environment.readFolder(folder, entries))
        return folders;
    for (const fs::directory_entry& entry : entries) {
        std::error_code error;
        if (entry.is_directory(error))
            folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

// The same folder reached twice (a link, a variable naming a folder listed
// anyway) is kept once.
class FolderSet {
public:
    // True the first time a folder is seen, judged by its real path. A folder that cannot be
    // resolved is remembered as spelled, so it too is new only once per spelling.
    bool addNew(const fs::path& folder)
    {
        std::error_code error;
        const fs::path real = fs::canonical(folder, error);
        return seen_.insert(error ? folder : real).second;
    }

private:
    std::set<fs::path> seen_;
};

// Collects roots and shown places for one run of installPlaces. The sets of prefixes and libraries
// last as long as the object, so duplicates are caught across calls; take() empties the result and
// must come last.
class PlaceList {
public:
    explicit PlaceList(const SearchEnvironment& environment) : environment_(environment) {}

    // One Windows installation whose system drive is `driveRoot`: the copies
    // of `folders` in each VirtualStore first, then the folders themselves.
    void addInstallation(const fs::path& driveRoot, const std::vector<fs::path>& folders,
                         const std::vector<fs::path>& virtualStores, bool insideWine = false)
    {
        for (const fs::path& store : virtualStores)
            for (const fs::path& folder : folders) {
                // Only the system drive is redirected: its folders mirror below the store.
                const fs::path relative = folder.lexically_relative(driveRoot);
                // With drive root C:\, C:\Games becomes Games below the store. A folder on D: has
                // no relative path from there and gives an empty one, so it gets no VirtualStore
                // root.
                if (!relative.empty() && *relative.begin() != "..")
                    places_.roots.push_back({store / relative, true, folder, insideWine});
            }
        for (const fs::path& folder : folders)
            places_.roots.push_back({folder, false});
    }

    // A folder without drive_c is no prefix and is dropped, which lets addPrefixesIn pass every
    // subfolder along. When WINEPREFIX names ~/.wine, the later call for ~/.wine adds nothing.
    void addPrefix(const fs::path& prefix)
    {
        const fs::path driveC = prefix / "drive_c";
        if (!isFolder(driveC) || !prefixes_.addNew(prefix))
            return;
        std::vector<fs::path> folders;
        for (const char* name : {"Program Files", "Program Files (x86)", "GOG Games", "Games"})
            folders.push_back(driveC / name);
        std::vector<fs::path> stores;
        // Each user of the prefix has a store of their own. It need not exist, since the walk
        // skips roots it cannot resolve.
        for (const fs::path& user : subfolders(environment_, driveC / "users"))
            stores.push_back(user / "AppData" / "Local" / "VirtualStore");
        addInstallation(driveC, folders, stores, true);
    }

    // Each folder in `folder` (or the folder `below` it) that is a prefix.
    void addPrefixesIn(const fs::path& folder, const fs::path& below = {})
    {
        for (const fs::path& each : subfolders(environment_, folder))
            addPrefix((each / below).lexically_normal());
    }

    void addRoot(const fs::path& folder) { places_.roots.push_back({folder, false}); }

    // Steam's folder and each of its libraries once, whichever Steam folder names it.
    std::vector<fs::path> newLibrariesOf(const fs::path& steamFolder)
    {
        std::vector<fs::path> libraries;
        for (const fs::path& library : steamLibraries(steamFolder))
            if (libraries_.addNew(library))
                libraries.push_back(library);
        return libraries;
    }

    void lookedIn(const fs::path& place)
    {
        const std::string text = place.string();
        // Keeps the first mention only, so the player sees each place once, in the order it was
        // tried.
        if (std::find(places_.lookedIn.begin(), places_.lookedIn.end(), text) == places_.lookedIn.end())
            places_.lookedIn.push_back(text);
    }

    InstallPlaces take() { return std::move(places_); }

private:
    const SearchEnvironment& environment_;
    InstallPlaces places_;
    FolderSet prefixes_;
    FolderSet libraries_;
};

// "C:" names the current folder of drive C; its root is "C:\".
fs::path driveRootOf(const std::string& drive)
{
    const fs::path path(drive);
    // Without the separator, appending Games to "C:" would give C:Games, which depends on the
    // current folder.
    return path.has_root_directory() ? path : fs::path(drive + std::string(1, fs::path::preferred_separator));
}

// Gathers all folders before the single call to addInstallation, so that those on the system
// drive, Steam libraries included, are also looked for in the VirtualStore.
InstallPlaces windowsPlaces(const SearchEnvironment& environment)
{
    const auto variable = environment.user.variable;
    const std::string drive = variable("SystemDrive");
    const fs::path driveRoot = driveRootOf(drive.empty() ? "C:" : drive);

    std::vector<fs::path> folders;
    // In a 32-bit process both variables name the same folder. The walk then drops the second
    // root, and lookedIn the second text.
    for (const char* name : {"ProgramFiles", "ProgramFiles(x86)"})
        if (!variable(name).empty())
            folders.emplace_back(variable(name));
    folders.push_back(driveRoot / "GOG Games");
    folders.push_back(driveRoot / "Games");

    PlaceList places(environment);
    std::string steam;
    // The registry may be null, so it is tested before it is read. lexically_normal brings forward
    // slashes in the stored path to the system's separator, so that it compares cleanly with the
    // drive root.
    if (environment.registry
        && core::GetKeyValue(*environment.registry, core::Registry::kCurrentUser, kSteamKey, kSteamPathValue, steam)
               == core::KeyRead::Found
        && !steam.empty())
        for (const fs::path& library : places.newLibrariesOf(fs::path(steam).lexically_normal()))
            folders.push_back(library / "steamapps" / "common");

    std::vector<fs::path> stores;
    if (!variable("LOCALAPPDATA").empty())
        stores.push_back(fs::path(variable("LOCALAPPDATA")) / "VirtualStore");
    places.addInstallation(driveRoot, folders, stores);
    for (const fs::path& folder : folders)
        places.lookedIn(folder);
    for (const fs::path& store : stores)
        places.lookedIn(store);
    return places.take();
}

// Starts with WINEPREFIX, the player's explicit choice, so that its finds are listed first.
// Without HOME it is the only place tried.
InstallPlaces wineAndProtonPlaces(const SearchEnvironment& environment)
{
    PlaceList places(environment);
    const std::string prefix = environment.user.variable("WINEPREFIX");
    if (!prefix.empty()) {
        places.addPrefix(prefix);
        places.lookedIn(prefix);
    }
    const std::string homeText = environment.user.variable("HOME");
    if (homeText.empty())
        return places.take();
    const fs::path home(homeText);

    places.addPrefix(home / ".wine");
    places.lookedIn(home / ".wine");
    places.addPrefixesIn(home / "Games");
    // The star is only text for the player; the call above has already listed the folder.
    places.lookedIn(home / "Games" / "*");
    for (const fs::path& steam : {home / ".steam" / "steam", home / ".local" / "share" / "Steam"}) {
        places.lookedIn(steam);
        for (const fs::path& library : places.newLibrariesOf(steam)) {
            places.addRoot(library / "steamapps" / "common");
            // Each game has its own prefix here, such as compatdata/1234/pfx, while the game
            // itself usually lies in the library's common folder added above.
            places.addPrefixesIn(library / "steamapps" / "compatdata", "pfx");
            places.lookedIn(library);
        }
    }
    for (const fs::path& folder :
         {home / ".local" / "share" / "bottles" / "bottles", home / ".PlayOnLinux" / "wineprefix"}) {
        places.addPrefixesIn(folder);
        places.lookedIn(folder / "*");
    }
    return places.take();
}

} // namespace

// Chosen by the environment's system, not by the platform of the build, so either set of rules can
// run anywhere.
InstallPlaces installPlaces(const SearchEnvironment& environment)
{
    return environment.user.system == core::System::Windows ? windowsPlaces(environment)
                                                            : wineAndProtonPlaces(environment);
}

} // namespace finder
