#pragma once

#include <QPushButton>

class QKeyEvent;

namespace ui {

// "Press a key…": once pressed, waits for the next key, mouse button or
// wheel turn and tells which key the game reads for it, named by its place
// on the keyboard (the scan code), not by the layout's label. Escape, and
// leaving the button, stop the wait. While it waits no shortcut or Tab
// takes the key: every key is a candidate.
class PressKeyButton final : public QPushButton {
    Q_OBJECT

public:
    explicit PressKeyButton(QWidget* parent = nullptr);

    bool waiting() const { return waiting_; }

signals:
    // The key chosen, as a bind names it; `labelNote` tells when the
    // player's keyboard labels it otherwise (empty when it does not).
    void keyPressed(const QString& gameName, const QString& labelNote);
    // Nothing was chosen, and why (Escape, the console key, a key the game
    // does not read).
    void refused(const QString& reason);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void startWaiting();
    void stopWaiting();
    void choose(const QString& gameName, const QString& labelNote = QString());

    bool waiting_ = false;
    bool swallowRelease_ = false; // the release of the button that was chosen
};

} // namespace ui
