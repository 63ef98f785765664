#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace look {

// The windows are laid out in twips; 15 make one pixel at 96 dots per inch.
constexpr int twips(int value) { return value / 15; }

inline const QColor kWindowBlue{0, 0, 255};
inline const QColor kBoxSilver{192, 192, 192};
inline const QColor kBoxRed{255, 0, 0};

// "MS Sans Serif" where the system has it, else the metric-compatible
// Liberation Sans, so captions fit the controls they were measured for.
QFont windowFont(qreal pointSize, bool bold = false);

// One colour of the widget's palette, in every state.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// The colour of a label's or a frame's text.
void setTextColour(QWidget* widget, const QColor& colour);

// The widget fills its background with `colour`.
void fill(QWidget* widget, const QColor& colour);

// Window, frame or option button on the pure blue background.
void paintBlue(QWidget* widget);

// A control inside a widget painted blue: fills its background with the blue
// it inherits.
void fillWithWindowColour(QWidget* widget);

// Text box in silver with red text.
void paintSilverRed(QWidget* widget);

} // namespace look
