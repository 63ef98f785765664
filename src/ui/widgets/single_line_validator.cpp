#include "ui/widgets/single_line_validator.h"

#include <utility>

SingleLineValidator::SingleLineValidator(QObject* parent, Spelling spelling, int maxLength)
    : QValidator(parent), spelling_(std::move(spelling)), maxLength_(maxLength)
{
}

std::optional<QString> SingleLineValidator::spell(QChar c) const
{
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
        return std::nullopt;
    return spelling_ ? spelling_(c) : QString(c);
}

QValidator::State SingleLineValidator::validate(QString& input, int& position) const
{
    // Rewriting the text here is what QLineEdit takes over, so the allowed
    // part of a paste survives instead of the whole paste being refused.
    QString kept;
    kept.reserve(input.size());
    int keptPosition = position;
    Edit edit;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        const std::optional<QString> written = spell(c);
        if (!written) {
            if (!edit.firstRefused)
                edit.firstRefused = c;
            if (i < position)
                --keptPosition;
            continue;
        }
        if (written->size() != 1 || written->front() != c) {
            if (!edit.firstRespelled) {
                edit.firstRespelled = c;
                edit.respelledAs = *written;
            }
            if (i < position)
                keptPosition += int(written->size()) - 1;
        }
        kept += *written;
    }

    // The caret stands after what was just typed or pasted: the excess goes
    // from there, as a full box takes no more.
    edit.cut = maxLength_ > 0 && kept.size() > maxLength_;
    if (edit.cut) {
        const int excess = int(kept.size()) - maxLength_;
        const int from = qMax(0, keptPosition - excess);
        kept.remove(from, excess);
        keptPosition = from;
    }

    input = kept;
    position = keptPosition;
    if (edit.firstRefused || edit.firstRespelled || edit.cut)
        emit edited(edit);
    return Acceptable;
}
