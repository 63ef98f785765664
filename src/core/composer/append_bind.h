#pragma once

#include "core/files/file_error.h"
#include "core/settings/target_list.h"

#include <string>

namespace core {

// Appends `line` and a line end to addrs, then to each non-empty filea ..
// filef, one file open at a time. The line end is the one the target's last
// line end uses (LF or CR LF); a target with none yet gets CR LF. A target
// whose last line has no line end gets one first. A target that cannot be written (no name, missing folder,
// read-only, not a regular file) is skipped and listed; the rest are still
// written. A line holding a line break is written nowhere.
// Empty result: every target got the line.
FileErrors appendBindLine(const TargetList& targets, const std::string& line);

} // namespace core
