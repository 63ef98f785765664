#pragma once

#include <string>

class QLabel;

// Tells on `note` what the bind line `bindLine` meets before it is appended
// to the configuration at `firstTarget`. Warnings come first, in yellow: a
// key the game does not know (the bind would do nothing), a NUL byte at
// which the game stops reading the file (the bind would never run). Else the
// note says what the key does now and that the new bind replaces it, or is
// empty. When the key typed as `typedKey` went in under another name (a
// capital letter, which the game sends in lower case), the note says so
// first. Nothing blocks the bind. The file is only read.
void showCurrentBinding(QLabel& note, const std::string& bindLine, const std::string& firstTarget,
                        const std::string& typedKey);
