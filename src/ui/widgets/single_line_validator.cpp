#include "ui/widgets/single_line_validator.h"

#include <algorithm>
#include <utility>

namespace ui {

SingleLineValidator::SingleLineValidator(QObject* parent, Spelling spelling, int maxLength, Breaks breaks)
    : QValidator(parent), spelling_(std::move(spelling)), maxLength_(maxLength), breaks_(breaks)
{
}

std::optional<QString> SingleLineValidator::spell(QChar c) const { return spelling_ ? spelling_(c) : QString(c); }

namespace {

bool breaksLine(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'); }

} // namespace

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
        if (breaksLine(c)) {
            // CR LF is one line break, and one blank.
            const int start = i;
            if (c == QLatin1Char('\r') && i + 1 < input.size() && input.at(i + 1) == QLatin1Char('\n'))
                ++i;
            const int stays = breaks_ == Breaks::Blanks ? 1 : 0;
            keptPosition -= std::max(0, std::min(position, i + 1) - start) - (start < position ? stays : 0);
            edit.blanked = true;
            if (stays)
                kept += QLatin1Char(' ');
            continue;
        }
        const std::optional<QString> written = spell(c);
        if (!written) {
            if (!edit.refused.contains(c))
                edit.refused << c;
            if (i < position)
                --keptPosition;
            continue;
        }
        if (written->size() != 1 || written->front() != c) {
            if (!edit.respelled.contains(c)) {
                edit.respelled << c;
                edit.respelledAs << *written;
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
    if (!edit.refused.isEmpty() || !edit.respelled.isEmpty() || edit.blanked || edit.cut)
        emit edited(edit);
    return Acceptable;
}

} // namespace ui
