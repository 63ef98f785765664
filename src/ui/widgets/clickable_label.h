#pragma once

#include <QAbstractButton>

namespace ui {

// A caption that looks like a label and works as a button: a click (press
// and release inside it), or Space or Enter while it has the keyboard focus,
// emits clicked(), so it works without a mouse too. It frames itself while it
// has the focus, and screen readers hear a button they can press.
//
// A button underneath rather than a QLabel: a QLabel that takes the keyboard
// focus keeps a whole rich-text document for its caption, one per label. Not
// a flat QPushButton or QToolButton either: those centre the caption, draw a
// button while pressed (or, raised, under the pointer), and their style's
// focus frame does not show on the blue.
class ClickableLabel : public QAbstractButton {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
