#include "ui/widgets/whole_note.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace ui {

namespace {

// Smaller than this is hard to read on any screen.
constexpr double kSmallestPointSize = 8;
constexpr double kPointStep = 0.25;
const QString kCut = QStringLiteral("\u2026");

bool fits(const QFont& font, const QRect& room, const QString& text)
{
    return QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, text).height() <= room.height();
}

// The longest start of `text` that fits with "…" after it.
QString cutToFit(const QFont& font, const QRect& room, const QString& text)
{
    const auto cutAt = [&text](qsizetype length) { return text.left(length).trimmed() + kCut; };
    qsizetype fitting = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fitting > 1) {
        const qsizetype middle = (fitting + tooLong) / 2;
        (fits(font, room, cutAt(middle)) ? fitting : tooLong) = middle;
    }
    // Never half of a character written as two code units.
    if (fitting > 0 && text.at(fitting - 1).isHighSurrogate())
        --fitting;
    return cutAt(fitting);
}

// Tool tips take markup: the text is the player's, shown as it is.
QString plainToolTip(const QString& text)
{
    if (text.isEmpty())
        return QString();
    return QStringLiteral("<qt>%1</qt>").arg(text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")));
}

} // namespace

void showWholeNote(QLabel& note, const QString& text, double largestPointSize, const QString& unshortened)
{
    note.setWordWrap(true);
    QFont font = note.font();
    const QRect room = note.contentsRect();
    double size = std::max(largestPointSize, kSmallestPointSize);
    font.setPointSizeF(size);
    while (size - kPointStep >= kSmallestPointSize && !fits(font, room, text)) {
        size -= kPointStep;
        font.setPointSizeF(size);
    }
    const QString shown = fits(font, room, text) ? text : cutToFit(font, room, text);
    const QString whole = unshortened.isEmpty() ? text : unshortened;
    note.setFont(font);
    note.setText(shown);
    note.setToolTip(plainToolTip(whole));
    // A screen reader reads the label's text; what it lacks comes as the description.
    note.setAccessibleDescription(shown == whole ? QString() : whole);
}

} // namespace ui
