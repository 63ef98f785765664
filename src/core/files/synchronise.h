#pragma once

#include "core/files/file_error.h"
#include "core/settings/target_list.h"

#include <string>
#include <vector>

namespace core {

class BackupStore;

// Copies the file named by addrs over each other file the list names, each
// destination replaced atomically after its old content was backed up.
// Nothing is copied, and the one failure names addrs and says why, when
// addrs is not a full path (which file is the master is then unknown), when
// it was missing or empty as the run started (`firstHeldContentAtStart`
// false: this run's binds made it, and it holds none of the player's
// settings), or when it is now missing, empty or unreadable. A slot leading
// to the master itself or to a file an earlier slot names, or already holding
// its bytes, is left as it is; a read-only destination, or one whose backup
// failed, is listed and left alone. Empty result: every copy was made.
FileErrors synchroniseTargets(const TargetList& targets, BackupStore& backups, bool firstHeldContentAtStart);

// The existing files synchroniseTargets would replace now: each destination
// whose bytes differ from the first file's. None when it would copy nothing.
std::vector<std::string> filesLeavingReplaces(const TargetList& targets, bool firstHeldContentAtStart);

} // namespace core
