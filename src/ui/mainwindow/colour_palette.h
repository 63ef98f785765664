#pragma once

#include <QList>

class QAbstractButton;
class QLineEdit;

namespace ui {

class ClickableLabel;

// Gives the colour labels, one for each row of the core's colour table in
// order, their colours on their frame's own background, and makes a click on
// one add its colour code to message: with the blank before it, except while
// `nameKind` is checked, as a name is one word.
void installColourPalette(const QList<ClickableLabel*>& labels, QLineEdit* message, const QAbstractButton* nameKind);

} // namespace ui
