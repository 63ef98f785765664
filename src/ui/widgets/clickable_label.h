#pragma once

#include <QLabel>

// A label that reports a click: press and release inside it, or Space or
// Enter while it has the keyboard focus, so it works without a mouse too.
// It frames itself while it has the focus and tells screen readers it is a
// button that can be pressed.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    void click();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
