#pragma once

#include "core/registry/registry.h"
#include "core/settings/user_folders.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace finder {

// How far one search may go before it gives up and says so: a player waits
// for it, and a home may hold far more folders than any install needs.
struct SearchBudget {
    std::chrono::milliseconds time{2000};
    std::size_t folders = 20000;
};

// Lists the entries of `folder` into `entries`; false when the folder cannot be read.
using FolderReader =
    std::function<bool(const std::filesystem::path& folder, std::vector<std::filesystem::directory_entry>& entries)>;

using Clock = std::function<std::chrono::steady_clock::time_point()>;

// Everything the search consults besides the folders' contents, so that it
// runs on a made-up home in tests, and Windows' rules run on any system.
struct SearchEnvironment {
    core::UserEnvironment user;               // the system and its variables
    std::shared_ptr<core::Registry> registry; // tells where Steam lives on Windows; may be null
    FolderReader readFolder;
    Clock clock;
    SearchBudget budget;
};

// The standard library's listing of a folder.
bool readFolderFromDisk(const std::filesystem::path& folder, std::vector<std::filesystem::directory_entry>& entries);

// This system: its folders, registry and clock. The variables the search
// reads are copied now, so the search may run on another thread.
SearchEnvironment currentSearchEnvironment();

} // namespace finder
