/*
 * Turns what a line edit's validator did to the last edit into reasons on a label. The validator's
 * signal sets `telling_` and shows the reasons; losing focus clears it and brings back the resting
 * text, so that flag decides which text the label holds.
 */
#include "ui/mainwindow/refusal_note.h"

#include "ui/widgets/single_line_validator.h"
#include "ui/widgets/whole_note.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace ui {

namespace {

constexpr double kNotePointSize = 8;

// Every reason of one edit, what was lost first, then what was changed,
// then what did not fit; a reason shared by several characters once.
QString reasonsOf(const SingleLineValidator::Edit& edit, GameInput::Box rules)
{
    QStringList reasons;
    const auto add = [&reasons](const QString& reason) {
        if (!reason.isEmpty() && !reasons.contains(reason))
            reasons << reason;
    };
    // A character with no refusal text yields an empty string, which `add` drops.
    for (QChar c : edit.refused)
        add(GameInput::refusal(rules, c).value_or(QString()));
    if (edit.blanked)
        add(GameInput::blankedNote());
    // `respelled` and `respelledAs` run in parallel: entry `at` of one became entry `at` of the
    // other.
    for (qsizetype at = 0; at < edit.respelled.size(); ++at)
        add(GameInput::respelledNote(edit.respelled.at(at), edit.respelledAs.at(at)));
    if (edit.cut)
        add(GameInput::fullNote());
    return reasons.join(QLatin1Char('\n'));
}

} // namespace

RefusalNote::RefusalNote(QLineEdit* box, QLabel* note, GameInput::Box rules) : QObject(box), note_(note)
{
    // Only the message box passes a length; other boxes pass 0.
    const int limit = rules == GameInput::Box::Message ? GameInput::kMessageLength : 0;
    auto* validator = new SingleLineValidator(
        box, [rules](QChar c) { return GameInput::writtenAs(rules, c); }, limit, SingleLineValidator::Breaks::Blanks);
    box->setValidator(validator);

    connect(validator, &SingleLineValidator::edited, note, [this, rules](const SingleLineValidator::Edit& edit) {
        telling_ = true;
        show(reasonsOf(edit, rules));
    });
    box->installEventFilter(this);
}

void RefusalNote::setRestingText(const QString& text)
{
    // Kept even while an edit is being told of, so focus-out can show it later.
    resting_ = text;
    if (!telling_)
        show(resting_);
}

void RefusalNote::show(const QString& text) { showWholeNote(*note_, text, kNotePointSize); }

bool RefusalNote::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: the base filter returns false, so the box still handles its own
    // focus loss.
    if (event->type() == QEvent::FocusOut) {
        telling_ = false;
        show(resting_);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
