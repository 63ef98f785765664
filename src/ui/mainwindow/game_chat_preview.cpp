/*
 * Turns a message into a line of coloured pieces and paints it. showMessage checks the text, has
 * the core split it into runs and stores the result as a lead and pieces, then asks for a repaint;
 * paintEvent works from that stored state. Measuring and drawing take the same font for a piece,
 * which keeps neighbouring pieces joined without gaps or overlaps.
 */
#include "ui/mainwindow/game_chat_preview.h"

#include "core/composer/chat_preview.h"
#include "platform/ui/text_encoding.h"
#include "ui/look/window_look.h"
#include "ui/mainwindow/game_input.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

const QColor kChatBackground{32, 32, 32};
const QColor kLeadColour{170, 170, 170};
constexpr int kLostAlpha = 110;
constexpr int kMargin = 4;
const QString kCutMark = QStringLiteral("\u2026");

} // namespace

GameChatPreview::GameChatPreview(QWidget* parent) : QWidget(parent)
{
    setFont(look::windowFont(8, true));
    // Qt no longer clears the widget first, so paintEvent must fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GameChatPreview::showMessage(core::Tail tail, const std::string& playerName, const QString& message)
{
    // Both stay empty for an empty message or a Sound tail, which leaves a bare background.
    lead_.clear();
    pieces_.clear();
    QString why;
    const std::optional<std::string> bytes = GameInput::bytesOf(GameInput::Box::Message, message, &why);
    if (!bytes) {
        // Never an empty line for a message the game cannot take: say why.
        lead_ = why;
    } else if (!bytes->empty() && tail != core::Tail::Sound) {
        const bool name = tail == core::Tail::NewName;
        const std::vector<core::ChatRun> runs
            = name ? core::newName(*bytes) : core::chatLine(playerName, *bytes, tail == core::Tail::TeamChat);
        // False when there are no runs as well as when all are lost; lost runs still follow the
        // lead, struck through.
        const bool saysSomething
            = std::any_of(runs.begin(), runs.end(), [](const core::ChatRun& run) { return !run.lost; });
        if (name)
            lead_ = saysSomething ? tr("New name: ") : tr("The name stays as it is");
        else if (!saysSomething)
            lead_ = tr("The game says nothing ");
        for (const core::ChatRun& run : runs) {
            // Placeholder text is read as UTF-8 and set in guillemets; other runs are game bytes
            // and need the game's encoding.
            const QString text = run.placeholder ? QStringLiteral("\u00ab%1\u00bb").arg(QString::fromStdString(run.text))
                                                 : platform::fromGameText(run.text);
            pieces_.push_back({text, QColor(run.colour.red, run.colour.green, run.colour.blue), run.placeholder,
                               run.lost});
        }
    }
    update();
}

QFont GameChatPreview::fontOf(const Piece& piece) const
{
    QFont pieceFont = font();
    pieceFont.setItalic(piece.placeholder);
    pieceFont.setStrikeOut(piece.lost);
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

    const int leadWidth = fontMetrics().horizontalAdvance(lead_);
    int total = leadWidth;
    for (const Piece& piece : pieces_)
        total += widthOf(piece);
    const int room = width() - 2 * kMargin;
    // A line too long starts left of the margin so that its end meets the right one: width 200
    // leaves room 192, so a total of 250 gives x = 4 - 58 = -54 and ends at 196. A shorter line
    // starts at 4.
    int x = kMargin + qMin(0, room - total);
    const int baseline = (height() + fontMetrics().ascent() - fontMetrics().descent()) / 2;

    // Keeps a shifted line out of both side margins.
    painter.setClipRect(rect().adjusted(kMargin, 0, -kMargin, 0));
    painter.setFont(font());
    painter.setPen(kLeadColour);
    painter.drawText(x, baseline, lead_);
    x += leadWidth;
    for (const Piece& piece : pieces_) {
        QColor colour = piece.colour;
        if (piece.lost)
            colour.setAlpha(kLostAlpha);
        painter.setFont(fontOf(piece));
        painter.setPen(colour);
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
