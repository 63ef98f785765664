#pragma once

#include "core/finder/search_environment.h"

#include <filesystem>
#include <string>
#include <vector>

namespace finder {

// A folder below which an install of the game may lie.
struct SearchRoot {
    std::filesystem::path folder;
    // A per-user VirtualStore copy of a protected folder: Windows redirected
    // an old game's writes there, and the game reads that copy from then on.
    bool virtualStore = false;
    // For a VirtualStore copy, the protected folder it stands in for.
    std::filesystem::path mirrors = {};
    // A VirtualStore folder inside a Wine prefix: Wine never redirects a
    // program there, so the game reads the protected folder, not this copy.
    bool insideWine = false;
};

struct InstallPlaces {
    // In the order their finds are listed: each Windows installation (the
    // system itself, or a Wine prefix) gives its VirtualStore copies first.
    std::vector<SearchRoot> roots;
    // The places looked at, as a player would go and look ("~/Games/*" expanded).
    std::vector<std::string> lookedIn;
};

// On Windows: %ProgramFiles%, %ProgramFiles(x86)%, "GOG Games" and "Games"
// on the system drive, and each Steam library's steamapps/common, with
// their %LOCALAPPDATA%\VirtualStore copies.
// Elsewhere: those folders inside every Wine prefix's drive_c ($WINEPREFIX,
// ~/.wine, Lutris' ~/Games/*, Proton's compatdata/*/pfx of each Steam
// library, Bottles', PlayOnLinux'), with the copies in each of the prefix's
// users' AppData/Local/VirtualStore; and each Steam library's
// steamapps/common, where Proton installs the game itself.
// Roots that do not exist are listed all the same.
InstallPlaces installPlaces(const SearchEnvironment& environment);

} // namespace finder
