#pragma once

#include <QString>
#include <QStringList>

namespace core {
class ProcessList;
}

namespace ui {

// What the question before an append tells, each part a paragraph of its own
// in this order; an empty part is left out.
struct AppendDetails {
    // The exact line that will be written.
    QString line;
    // The files it goes to: how many, and their paths when three or fewer.
    QString files;
    // What the key does now in the first target (KeyNoteWords::questionLine).
    QString keyNow;
    // The key now does something besides chat, radio or name commands.
    bool keyDoesMoreThanTalk = false;
    // Every warning that stands.
    QStringList warnings;
};

// The question asked before a bind is appended.
struct AppendQuestion {
    QString text;
    // A warning stands, the key loses more than talk or the game runs: No is
    // the safer answer.
    bool warns = false;
};

// "Are you want to continue?", then the parts of `details`; while SOF2 runs,
// a last paragraph tells that the game will write over the file and how to
// keep the bind (a process list that cannot be read tells nothing).
AppendQuestion appendQuestion(const core::ProcessList& processes, const AppendDetails& details);

} // namespace ui
