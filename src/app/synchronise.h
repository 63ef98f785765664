#pragma once

#include "platform/file_error.h"
#include "settings/target_list.h"

#include <string>

namespace core {

class BackupStore;

// Copies the file named by addrs over each non-empty filea .. filef, each
// destination replaced atomically after its old content was backed up.
// Empty result: every copy was made.
platform::FileErrors synchroniseTargets(const TargetList& targets, BackupStore& backups);

} // namespace core
