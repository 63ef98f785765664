#include "ui/widgets/single_line_validator.h"

#include <optional>
#include <utility>

SingleLineValidator::SingleLineValidator(QObject* parent, CharacterTest accepts)
    : QValidator(parent), accepts_(std::move(accepts))
{
}

bool SingleLineValidator::accepts(QChar c) const
{
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
        return false;
    return !accepts_ || accepts_(c);
}

QValidator::State SingleLineValidator::validate(QString& input, int& position) const
{
    // Rewriting the text here is what QLineEdit takes over, so the allowed
    // part of a paste survives instead of the whole paste being refused.
    QString kept;
    kept.reserve(input.size());
    int keptPosition = position;
    std::optional<QChar> firstRefused;
    for (int i = 0; i < input.size(); ++i) {
        if (accepts(input.at(i))) {
            kept.append(input.at(i));
            continue;
        }
        if (!firstRefused)
            firstRefused = input.at(i);
        if (i < position)
            --keptPosition;
    }
    input = kept;
    position = keptPosition;
    if (firstRefused)
        emit refused(*firstRefused);
    return Acceptable;
}
