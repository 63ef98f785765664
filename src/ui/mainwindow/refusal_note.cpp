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
    const int limit = rules == GameInput::Box::Message ? GameInput::kMessageLength : 0;
    auto* validator
        = new SingleLineValidator(box, [rules](QChar c) { return GameInput::writtenAs(rules, c); }, limit);
    box->setValidator(validator);

    // One line for one edit: what was lost matters most, then what did not fit.
    connect(validator, &SingleLineValidator::edited, note, [note, rules](const SingleLineValidator::Edit& edit) {
        QString told;
        if (edit.firstRefused)
            told = GameInput::refusal(rules, *edit.firstRefused).value_or(QString());
        else if (edit.cut)
            told = GameInput::fullNote();
        else
            told = GameInput::respelledNote(*edit.firstRespelled, edit.respelledAs);
        showWholeNote(*note, told, kNotePointSize);
    });
    box->installEventFilter(this);
}

bool RefusalNote::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        showWholeNote(*note_, QString(), kNotePointSize);
    return QObject::eventFilter(watched, event);
}
