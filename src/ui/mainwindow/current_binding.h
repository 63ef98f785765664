#pragma once

#include <QStringList>

#include <string>

class QLabel;
class QString;

// Tells on `note` what the bind line `bindLine` meets before it is appended
// to the configuration at `firstTarget`. Warnings come first, in yellow: a
// key the game does not know (the bind would do nothing), a NUL byte at
// which the game stops reading the file (the bind would never run). Else the
// note says what the key does now and that the new bind replaces it, or is
// empty. When the key typed as `typedKey` went in under another name (a
// capital letter, which the game sends in lower case), the note says so
// first; `moreWarnings` join the warnings. Nothing blocks the bind. The file
// is only read.
void showCurrentBinding(QLabel& note, const std::string& bindLine, const std::string& firstTarget,
                        const std::string& typedKey, const QStringList& moreWarnings);

// Shows `text` on the note, in yellow when it is a `warning`; the whole of
// it in the tool tip and for screen readers when the line is too short.
void showNote(QLabel& note, const QString& text, bool warning);
