#pragma once

#include <QString>

class QLabel;

// Shows `text` on `note` whole, never cut: word-wrapped, each of its lines
// starting a line of its own, in the largest font from `largestPointSize`
// down (to a smallest that stays readable) that lets it fit the note's box.
// The whole text is also the tool tip; a screen reader reads it as the
// label's text. Where the text shortens a part too long for any note (a
// command), `unshortened` is the tool tip and the accessible description.
void showWholeNote(QLabel& note, const QString& text, double largestPointSize, const QString& unshortened = {});
