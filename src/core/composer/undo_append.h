#pragma once

#include "core/composer/append_bind.h"
#include "core/files/backup_store.h"
#include "core/files/file_error.h"

#include <vector>

namespace core {

// Takes one append back. Each target that still is exactly what the append
// left (its size then plus the bytes it got, ending with those bytes) gets
// back the content it had before, byte for byte: a copy of it is kept in
// `backups` first, and the replacement is atomic. A target that changed
// since (the game rewrote it, another append followed), or that cannot be
// read, backed up or replaced, is left as it is and listed with the reason.
FileErrors undoAppend(const std::vector<AppendedBytes>& written, BackupStore& backups);

} // namespace core
