#pragma once

#include "core/composer/key_binding.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QLabel;

namespace ui {

// What the first target tells about the key being bound, read once for each
// choice of key rather than for each character of the message.
struct KeyFacts {
    core::KeyNote note;
    // The key as the player typed it for Other; empty for a listed key.
    std::string typedKey;
    // The first target's file name, for the warnings that name it.
    QString fileName;
};

// Reads what binding `key` (as the game reads it) means in the configuration
// at `firstTarget`, which is only read. `typedKey` is what the player typed
// for Other (empty for a listed key).
KeyFacts keyFactsFor(const std::string& key, const std::string& firstTarget, const std::string& typedKey);

// A target and its size in bytes (nothing when it cannot be looked at).
struct TargetSize {
    std::string path;
    bool first = false; // the first target, which the note is about
    std::optional<std::uint64_t> size;
};

// A warning for each target the game would run none of once `appended`
// bytes are added to it. The first target is named by its file name, as the
// note is about it; the others by their whole paths.
QStringList configSizeWarnings(const std::vector<TargetSize>& targets, std::uint64_t appended);

// What the note under the bind preview tells about the bind being composed.
struct KeyNoteWords {
    // The key's name as the game reads it, and what it does now; no name
    // for a key the game does not know, no command for a free key.
    QString keyName;
    QString command;
    // The key now does more than talk: No is the safer answer.
    bool doesMoreThanTalk = false;
    // Remarks: a typed key that goes in under another name.
    QStringList told;
    // What the game would do otherwise than the player may think. Nothing
    // blocks the bind.
    QStringList warnings;

    // The line on what the key does now, as the question before writing
    // puts it; `unbinds` for an unbind rather than a bind. Empty for a key
    // the game does not know.
    QString questionLine(bool unbinds = false) const;
};

// The words on the key of `facts`. `action` is what the new bind does when
// the key is pressed, as it follows "after this bind it only" ("says
// \"hi\""); empty while it does nothing or is not yet chosen.
KeyNoteWords keyNoteWords(const KeyFacts& facts, const QString& action);

// Shows on `note`, each on a line of its own: `outcome` (what the last
// Create Bind did) or else what the key does now (shortened to one line when
// long) or that it is free, then the things told, then the warnings (in
// yellow when there are any). After an outcome the key does the new bind, so
// that line is left out.
void showBindNote(QLabel& note, const QString& outcome, const KeyNoteWords& key);

} // namespace ui
