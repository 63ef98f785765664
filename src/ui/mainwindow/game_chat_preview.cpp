#include "ui/mainwindow/game_chat_preview.h"

#include "core/composer/chat_preview.h"
#include "platform/ui/text_encoding.h"
#include "ui/look/window_look.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

const QColor kChatBackground{32, 32, 32};
constexpr int kMargin = 4;
const QString kCutMark = QStringLiteral("\u2026");

} // namespace

GameChatPreview::GameChatPreview(QWidget* parent) : QWidget(parent)
{
    setFont(platform::windowFont(8, true));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GameChatPreview::showMessage(const QString& message)
{
    // The message box lets only game characters in, so the conversion holds.
    const std::string bytes = platform::toGameText(message).value_or(std::string());
    pieces_.clear();
    for (const core::ChatRun& run : core::chatRuns(bytes)) {
        const QString text = run.placeholder ? QStringLiteral("\u00ab%1\u00bb").arg(QString::fromStdString(run.text))
                                             : platform::fromGameText(run.text);
        pieces_.push_back({text, QColor(run.colour.red, run.colour.green, run.colour.blue), run.placeholder});
    }
    update();
}

QFont GameChatPreview::fontOf(const Piece& piece) const
{
    QFont pieceFont = font();
    pieceFont.setItalic(piece.placeholder);
    return pieceFont;
}

int GameChatPreview::widthOf(const Piece& piece) const
{
    return QFontMetrics(fontOf(piece)).horizontalAdvance(piece.text);
}

void GameChatPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kChatBackground);

    int total = 0;
    for (const Piece& piece : pieces_)
        total += widthOf(piece);
    const int room = width() - 2 * kMargin;
    int x = kMargin + qMin(0, room - total);
    const int baseline = (height() + fontMetrics().ascent() - fontMetrics().descent()) / 2;

    painter.setClipRect(rect().adjusted(kMargin, 0, -kMargin, 0));
    for (const Piece& piece : pieces_) {
        painter.setFont(fontOf(piece));
        painter.setPen(piece.colour);
        painter.drawText(x, baseline, piece.text);
        x += widthOf(piece);
    }
    if (total > room) {
        // The start is cut off: say so over it.
        const QRect mark(kMargin, 0, fontMetrics().horizontalAdvance(kCutMark) + kMargin, height());
        painter.fillRect(mark, kChatBackground);
        painter.setFont(font());
        painter.setPen(Qt::white);
        painter.drawText(mark, Qt::AlignLeft | Qt::AlignVCenter, kCutMark);
    }
}
