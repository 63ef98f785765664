#include "ui/widgets/clickable_label.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace ui {

namespace {

constexpr Qt::Alignment kCaptionAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

ClickableLabel::ClickableLabel(QWidget* parent) : QAbstractButton(parent)
{
    // Drawn and filled as a label is: the caption in the text colour, on
    // whatever lies behind it.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    // Tab reaches it; a click leaves the focus where the player is typing.
    setFocusPolicy(Qt::TabFocus);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // One code per press, as one per click: a held key adds no more.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

void ClickableLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, rect(), int(kCaptionAlignment), palette(), isEnabled(), text(), foregroundRole());
    if (!hasFocus())
        return;
    // The caption's colour may be close to the background (dark blue on
    // blue), and the style's own focus frame may not show on a coloured
    // one: white or black, whichever stands out from what is behind.
    const QWidget* behind = parentWidget() ? parentWidget() : this;
    const QColor ground = behind->palette().color(behind->backgroundRole());
    painter.setPen(qGray(ground.rgb()) < 128 ? Qt::white : Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace ui
