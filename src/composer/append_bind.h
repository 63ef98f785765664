#pragma once

#include "platform/file_error.h"
#include "settings/target_list.h"

#include <string>

namespace core {

// Appends `line` + CR LF to addrs, then to each non-empty filea .. filef.
// A target that cannot be written is skipped and listed; the rest are still
// written. Empty result: every target got the line.
platform::FileErrors appendBindLine(const TargetList& targets, const std::string& line);

} // namespace core
