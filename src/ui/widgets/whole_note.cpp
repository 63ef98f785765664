#include "ui/widgets/whole_note.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

constexpr double kSmallestPointSize = 5.5;
constexpr double kPointStep = 0.25;

bool fits(const QFont& font, const QRect& room, const QString& text)
{
    return QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, text).height() <= room.height();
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
    double size = largestPointSize;
    font.setPointSizeF(size);
    while (size > kSmallestPointSize && !fits(font, room, text)) {
        size -= kPointStep;
        font.setPointSizeF(size);
    }
    note.setFont(font);
    note.setText(text);
    note.setToolTip(plainToolTip(unshortened.isEmpty() ? text : unshortened));
    note.setAccessibleDescription(unshortened);
}
