#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace finder {

// The library folders named in the text of Steam's libraryfolders.vdf, in
// the file's order: each block's "path" (today's layout), or the numbered
// entries of the top block (the older one). Text that is not the expected
// layout yields what could be read before it.
std::vector<std::string> libraryFoldersIn(const std::string& vdfText);

// Steam's own folder followed by the libraries its
// steamapps/libraryfolders.vdf names; empty when `steamFolder` is no folder.
std::vector<std::filesystem::path> steamLibraries(const std::filesystem::path& steamFolder);

} // namespace finder
