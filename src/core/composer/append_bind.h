#pragma once

#include "core/files/file_error.h"
#include "core/settings/target_list.h"

#include <cstdint>
#include <string>
#include <vector>

namespace core {

// What one append wrote at the end of one target: enough to take it back.
struct AppendedBytes {
    std::string path;
    std::uint64_t sizeBefore = 0;
    std::uint64_t hashBefore = 0; // core::contentHash of the content before
    std::string bytes;            // the line end added before the line, if any, the line and its line end
};

// Appends `line` and a line end to each file the list names
// (core::distinctTargets: addrs first, each file once however many slots
// lead to it), one file open at a time. The line end is the one the target's
// last line end uses (LF or CR LF); a target with none yet gets CR LF. A
// target whose last line has no line end gets one first. An empty addrs, a
// name that is not a full path, and a target that cannot be written (missing
// folder, read-only, not a regular file) are listed; the rest are still
// written. A line holding a line break is written nowhere.
// Empty result: every target got the line. What each target got is added to
// `written`, when given: one entry per file.
FileErrors appendBindLine(const TargetList& targets, const std::string& line,
                          std::vector<AppendedBytes>* written = nullptr);

} // namespace core
