/*
 * Builds the environment a real search runs in: the variables copied up front, the system
 * registry, the disk and the steady clock. The budget keeps the defaults of its struct. Folder
 * reading reports failure only when the folder cannot be opened.
 */
#include "core/finder/search_environment.h"

#include <map>
#include <string>

namespace fs = std::filesystem;

namespace finder {

bool readFolderFromDisk(const fs::path& folder, std::vector<fs::directory_entry>& entries)
{
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    if (error)
        return false;
    // A folder that fails part way keeps what was listed before.
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        if (error)
            break;
        entries.push_back(*entry);
    }
    return true;
}

SearchEnvironment currentSearchEnvironment()
{
    static const char* const kVariables[] = {"HOME",        "WINEPREFIX",  "ProgramFiles", "ProgramFiles(x86)",
                                             "SystemDrive", "LOCALAPPDATA"};
    const core::UserEnvironment live = core::currentEnvironment();
    std::map<std::string, std::string> copied;
    for (const char* name : kVariables)
        copied[name] = live.variable(name);

    SearchEnvironment environment;
    environment.user.system = live.system;
    // The lambda owns its copy of the map, so later changes to the process's variables do not
    // reach the search. A name missing from kVariables reads as empty, so a variable newly used by
    // the search must be added there.
    environment.user.variable = [copied](const std::string& name) {
        const auto found = copied.find(name);
        return found == copied.end() ? std::string() : found->second;
    };
    environment.user.fileExists = live.fileExists;
    environment.registry = core::systemRegistry();
    environment.readFolder = readFolderFromDisk;
    environment.clock = [] { return std::chrono::steady_clock::now(); };
    return environment;
}

} // namespace finder
