#pragma once

#include <QString>

namespace core {
class ProcessList;
}

// The question asked before a bind is appended. While SOF2 runs, a second
// paragraph tells that the game will write over the file and how to keep the
// bind; a process list that cannot be read tells nothing.
QString appendQuestion(const core::ProcessList& processes);
