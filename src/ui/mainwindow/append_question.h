#pragma once

#include <QString>
#include <QStringList>

namespace core {
class ProcessList;
}

// The question asked before a bind is appended. Each of `warnings` follows
// as a paragraph of its own; while SOF2 runs, a last paragraph tells that
// the game will write over the file and how to keep the bind (a process list
// that cannot be read tells nothing).
QString appendQuestion(const core::ProcessList& processes, const QStringList& warnings);
