#pragma once

#include "core/files/file_error.h"
#include "core/settings/target_list.h"

#include <string>

namespace core {

class BackupStore;

// Copies the file named by addrs over each non-empty filea .. filef, each
// destination replaced atomically after its old content was backed up.
// A master that cannot be read touches nothing; a slot naming the master
// itself, or already holding its bytes, is left as it is; a read-only
// destination, or one whose backup failed, is listed and left alone.
// Empty result: every copy was made.
FileErrors synchroniseTargets(const TargetList& targets, BackupStore& backups);

} // namespace core
