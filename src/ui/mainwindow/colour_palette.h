#pragma once

#include <QList>

class ClickableLabel;
class QLineEdit;

// Gives the colour labels, one for each row of the core's colour table in
// order, their colours on their frame's own background, and makes a click on
// one add its colour code to message.
void installColourPalette(const QList<ClickableLabel*>& labels, QLineEdit* message);
