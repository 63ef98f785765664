#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>

#include <functional>

class QWidget;

namespace ui::look {

// The windows' colours. Specified is the look players have always had; high
// contrast keeps every control in its place and gives every text a contrast
// of at least 4.5:1 against what is behind it.
enum class Scheme { Specified, HighContrast };

struct Colours {
    QColor window;  // behind the captions
    QColor caption; // labels, option buttons, frame titles; invalid: the system's own
    QColor box;     // the silver text boxes
    QColor boxText;
    QColor heading; // the help window's sentence
    QColor aboutText;
    QColor chatBackground; // behind the game's chat line
};

const Colours& colours();
Scheme scheme();
// Changes the look of every window: those shown, and those made later.
void setScheme(Scheme scheme);

// Emits `changed` after setScheme changed the look.
class SchemeSignal : public QObject {
    Q_OBJECT
signals:
    void changed(look::Scheme scheme);
};
SchemeSignal& schemeSignal();

// Calls `apply` now, and again each time the look changes while `owner` lives.
void follow(QObject* owner, std::function<void()> apply);

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor& colour);
double contrast(const QColor& one, const QColor& other);

// `colour` as drawn on `background`: in the high-contrast look, mixed towards
// white or black until it stands at least 4.5:1 from it; otherwise unchanged.
QColor readableOn(const QColor& colour, const QColor& background);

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

// Window, frame or option button on the pure blue background, its captions in
// the look's caption colour.
void paintBlue(QWidget* widget);

// A control inside a widget painted blue: fills its background with the blue
// it inherits.
void fillWithWindowColour(QWidget* widget);

// Text box in silver with red text (the look's box colours).
void paintSilverRed(QWidget* widget);

} // namespace ui::look
