#include "ui/services/message_boxes.h"

#include <QMessageBox>

namespace desktop {

MessageBoxes::Answer QtMessageBoxes::show(QWidget* parent, const QString& title, const QString& text,
                                          Buttons buttons)
{
    // The box belongs to the window it was asked from, so the system keeps it
    // above that window: a box behind a window leaves the window looking frozen.
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent ? parent->window() : nullptr);
    if (buttons != Buttons::Ok) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(buttons == Buttons::YesNo ? QMessageBox::Yes : QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // Shown and brought to the front before it waits: some window managers
    // (Wine's among them) leave a new box behind the active window.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    box.raise();
    box.activateWindow();
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
}

} // namespace desktop
