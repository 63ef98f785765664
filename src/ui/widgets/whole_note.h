#pragma once

#include <QString>

class QLabel;

namespace ui {

// Shows `text` on `note`: word-wrapped, each of its lines starting a line of
// its own, in the largest font from `largestPointSize` down to 8 points that
// lets it fit the note's box; never smaller, so what still does not fit is
// cut with "…". The whole text is the tool tip, and the accessible
// description whenever the note shows less. Where the text shortens a part
// too long for any note (a command), `unshortened` is the whole text.
void showWholeNote(QLabel& note, const QString& text, double largestPointSize, const QString& unshortened = {});

} // namespace ui
