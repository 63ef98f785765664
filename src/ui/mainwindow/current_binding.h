#pragma once

#include <QString>
#include <QStringList>

#include <string>

class QLabel;

// What the note under the bind preview tells about the bind being composed.
struct KeyNoteWords {
    // A typed key that goes in under another name (a capital letter, which
    // the game sends in lower case).
    QStringList told;
    // The game knows no key of that name; the file holds a NUL byte, where
    // the game stops reading it. Nothing blocks the bind.
    QStringList warnings;
    // The key's name and what it does now; no command when it does nothing.
    QString keyName;
    QString command;
};

// The words on binding `key` (as the game reads it) in the configuration at
// `firstTarget`, which is only read. `typedKey` is what the player typed for
// Other (empty for a listed key).
KeyNoteWords keyNoteWords(const std::string& key, const std::string& firstTarget, const std::string& typedKey);

// Shows on `note`, each on a line of its own: `outcome` (what the last
// Create Bind did), the things told, then the warnings (in yellow when there
// are any). When there is nothing to tell or warn of, what the key does now
// and that the new bind replaces it, the command shortened to keep that
// sentence on one line; after an outcome the key does the new bind, so that
// sentence is left out. With nothing to say the note is empty.
void showBindNote(QLabel& note, const QString& outcome, const KeyNoteWords& key);
