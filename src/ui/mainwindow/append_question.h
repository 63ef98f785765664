#pragma once

#include <QString>
#include <QStringList>

namespace core {
class ProcessList;
}

// The question asked before a bind is appended.
struct AppendQuestion {
    QString text;
    // A warning stands: No is the safer answer.
    bool warns = false;
};

// Each of `warnings` follows the fixed first line as a paragraph of its own;
// while SOF2 runs, a last paragraph tells that the game will write over the
// file and how to keep the bind (a process list that cannot be read tells
// nothing).
AppendQuestion appendQuestion(const core::ProcessList& processes, const QStringList& warnings);
