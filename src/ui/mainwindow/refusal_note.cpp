#include "ui/mainwindow/refusal_note.h"

#include "ui/widgets/single_line_validator.h"

#include "ui/widgets/whole_note.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr double kNotePointSize = 7;

} // namespace

RefusalNote::RefusalNote(QLineEdit* box, QLabel* note, GameInput::Box rules) : QObject(box), note_(note)
{
    auto* validator = new SingleLineValidator(box, [rules](QChar c) { return !GameInput::refusal(rules, c); });
    box->setValidator(validator);

    connect(validator, &SingleLineValidator::refused, note, [note, rules](QChar first) {
        showWholeNote(*note, GameInput::refusal(rules, first).value_or(QString()), kNotePointSize);
    });
    box->installEventFilter(this);
}

bool RefusalNote::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        showWholeNote(*note_, QString(), kNotePointSize);
    return QObject::eventFilter(watched, event);
}
