#pragma once

#include "core/files/file_error.h"
#include "core/settings/target_list.h"
#include "core/settings/user_folders.h"

#include <cstddef>
#include <string>
#include <vector>

namespace core {

// A name is a target only as a full path: a bare or relative name would be
// looked up in whatever folder the program was started from, where a new
// file would be created and then copied over the real configuration. On
// Windows a full path starts with a drive letter and a separator, or is a
// UNC path (\\server\share\...).
bool isFullPath(const std::string& name, System system);
bool isFullPath(const std::string& name);

// One file a target list names, and the slot that names it first.
struct TargetFile {
    std::size_t slot = 0;
    std::string path;
};

// The files the list names, each once, in slot order (addrs first): names
// that are not full paths are left out, and so is a name that leads to the
// same file as an earlier slot (core::sameFile). Looked at when called, so a
// file created since counts.
std::vector<TargetFile> distinctTargets(const TargetList& targets);

// The names from slot `firstSlot` on that are given but are not full paths,
// each as the failure the player is told of: nothing is written for them.
FileErrors namesNotFullPaths(const TargetList& targets, std::size_t firstSlot);

// A line of the stored list that names no target.
struct LeftOutLine {
    std::size_t slot = 0;
    std::string text;
};

// The stored list as the program uses it: lines that are not full paths are
// emptied (so nothing is ever created, appended to or copied for them) and
// listed, so the player can be told once.
struct TargetsInForce {
    TargetList targets;
    std::vector<LeftOutLine> leftOut;
};

TargetsInForce targetsInForce(const TargetList& stored);

} // namespace core
