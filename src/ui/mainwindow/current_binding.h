#pragma once

#include <string>

class QLabel;

// Tells on `note` what `key` does now in the configuration at `firstTarget`
// and that the new bind replaces it; empties the note when the key is not
// bound there or the file cannot be read. The file is only read.
void showCurrentBinding(QLabel& note, const std::string& key, const std::string& firstTarget);
