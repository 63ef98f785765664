#include "ui/widgets/press_key_button.h"

#include "core/console/key_places.h"
#include "platform/ui/keyboard_labels.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace ui {

namespace {

QString caption() { return PressKeyButton::tr("Press a key…"); }

// The game's mouse buttons, in the order it numbers them.
QString mouseButtonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return QStringLiteral("MOUSE1");
    case Qt::RightButton:
        return QStringLiteral("MOUSE2");
    case Qt::MiddleButton:
        return QStringLiteral("MOUSE3");
    case Qt::BackButton:
        return QStringLiteral("MOUSE4");
    case Qt::ForwardButton:
        return QStringLiteral("MOUSE5");
    default:
        return {};
    }
}

// The character the layout typed, when it is one a label could show.
QString typedLabel(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.size() != 1 || !text.at(0).isPrint() || text.at(0).isSpace())
        return {};
    return text.toUpper();
}

} // namespace

PressKeyButton::PressKeyButton(QWidget* parent) : QPushButton(caption(), parent)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Press a key"));
    setToolTip(tr("Choose a key by pressing it, or a mouse button or the wheel; Escape cancels"));
    connect(this, &QPushButton::clicked, this, &PressKeyButton::startWaiting);
}

void PressKeyButton::startWaiting()
{
    if (waiting_)
        return;
    waiting_ = true;
    setText(tr("Press now…"));
    // Screen readers hear the name change and what to do.
    setAccessibleName(tr("Waiting for a key: press it, or Escape to cancel"));
    setDown(true);
    // A click anywhere is the mouse button to bind, not a click there.
    grabMouse();
}

void PressKeyButton::stopWaiting()
{
    waiting_ = false;
    releaseMouse();
    setDown(false);
    setText(caption());
    setAccessibleName(tr("Press a key"));
}

void PressKeyButton::choose(const QString& gameName, const QString& labelNote)
{
    stopWaiting();
    emit keyPressed(gameName, labelNote);
}

bool PressKeyButton::event(QEvent* event)
{
    if (waiting_) {
        // No shortcut, menu key or Tab takes a key meant for the game.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
    }
    return QPushButton::event(event);
}

void PressKeyButton::keyPressEvent(QKeyEvent* event)
{
    if (!waiting_) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat())
        return;
    const core::console::PressedKey pressed =
        core::console::keyPressed(event->nativeScanCode(), platform::nativeKeyCodes());
    // Escape stops the wait wherever the layout puts it, saying why it is not bound.
    if (event->key() == Qt::Key_Escape || !pressed.refusal.empty()) {
        stopWaiting();
        emit refused(
            QString::fromStdString(event->key() == Qt::Key_Escape ? core::console::escapeRefusal() : pressed.refusal));
        return;
    }
    const QString name = QString::fromStdString(pressed.gameName);
    choose(name, QString::fromStdString(core::console::labelNote(typedLabel(*event).toStdString(), pressed.gameName)));
}

void PressKeyButton::mousePressEvent(QMouseEvent* event)
{
    if (!waiting_) {
        QPushButton::mousePressEvent(event);
        return;
    }
    event->accept();
    const QString name = mouseButtonName(event->button());
    if (name.isEmpty())
        return;
    swallowRelease_ = true;
    choose(name);
}

void PressKeyButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The button's release would click it, and start another wait.
    if (waiting_ || swallowRelease_) {
        swallowRelease_ = false;
        event->accept();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

void PressKeyButton::wheelEvent(QWheelEvent* event)
{
    if (!waiting_) {
        QPushButton::wheelEvent(event);
        return;
    }
    event->accept();
    const int turn = event->angleDelta().y();
    if (turn != 0)
        choose(turn > 0 ? QStringLiteral("MWHEELUP") : QStringLiteral("MWHEELDOWN"));
}

void PressKeyButton::focusOutEvent(QFocusEvent* event)
{
    // Leaving the button (another window, a click elsewhere) ends the wait.
    if (waiting_)
        stopWaiting();
    QPushButton::focusOutEvent(event);
}

} // namespace ui
