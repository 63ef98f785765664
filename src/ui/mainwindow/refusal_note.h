#pragma once

#include "ui/widgets/game_input.h"

#include <QObject>
#include <QString>

class QEvent;
class QLabel;
class QLineEdit;

namespace ui {

// Keeps out of `box` what the game refuses there, makes a pasted line break
// or tab one blank, writes accented letters in the message as plain ones,
// holds the message to its limit, and tells on `note` every reason the last
// edit lost, cut or changed something. The note stays while the player goes
// on writing in the box; when the box is left it gives way to the resting
// text, a remark that stands while nothing was refused.
class RefusalNote : public QObject {
    Q_OBJECT

public:
    RefusalNote(QLineEdit* box, QLabel* note, GameInput::Box rules);

    // Shown whenever no edit is being told of; empty for none.
    void setRestingText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const QString& text);

    QLabel* note_;
    QString resting_;
    bool telling_ = false; // an edit is being told of
};

} // namespace ui
