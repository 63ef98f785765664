#include "ui/mainwindow/refusal_note.h"

#include "ui/widgets/single_line_validator.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

RefusalNote::RefusalNote(QLineEdit* box, QLabel* note, GameInput::Box rules) : QObject(box), note_(note)
{
    auto* validator = new SingleLineValidator(box, [rules](QChar c) { return !GameInput::refusal(rules, c); });
    box->setValidator(validator);

    connect(validator, &SingleLineValidator::refused, note,
            [note, rules](QChar first) { note->setText(GameInput::refusal(rules, first).value_or(QString())); });
    box->installEventFilter(this);
}

bool RefusalNote::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        note_->clear();
    return QObject::eventFilter(watched, event);
}
