#pragma once

#include "ui/mainwindow/game_input.h"

#include <QObject>

class QEvent;
class QLabel;
class QLineEdit;

// Keeps out of `box` what the game refuses there, writes accented letters
// in the message as plain ones, holds the message to its limit, and tells on
// `note` what the last edit lost, cut or changed. The note stays while the
// player goes on writing in the box, and goes when the box is left.
class RefusalNote : public QObject {
    Q_OBJECT

public:
    RefusalNote(QLineEdit* box, QLabel* note, GameInput::Box rules);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* note_;
};
