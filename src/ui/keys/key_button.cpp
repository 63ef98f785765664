#include "ui/keys/key_button.h"

#include "ui/look/window_look.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <utility>

namespace {

// Black captions on light keys: legible whatever the window around them.
const QColor kFreeKey{224, 224, 224};
const QColor kBoundKey{255, 214, 64};
const QColor kCaption{0, 0, 0};
const QColor kListedFrame{0, 0, 160};

} // namespace

KeyButton::KeyButton(const QString& label, std::string gameName, bool listedOption, QWidget* parent)
    : QAbstractButton(parent), gameName_(std::move(gameName)), listedOption_(listedOption)
{
    setText(label);
    setFocusPolicy(Qt::StrongFocus);
    // The face and caption live in the palette, where the look's checks read them.
    setBackgroundRole(QPalette::Button);
    setForegroundRole(QPalette::ButtonText);
    look::setColour(this, QPalette::ButtonText, kCaption);
    setAccessibleName(label);
    showCommand(QString());
}

void KeyButton::showCommand(const QString& command)
{
    command_ = command;
    bound_ = !command.isEmpty();
    look::setColour(this, QPalette::Button, bound_ ? kBoundKey : kFreeKey);
    const QString does = bound_ ? command : tr("free");
    const QString name = layoutLabel_.isEmpty() ? text() : tr("%1, labelled %2").arg(text(), layoutLabel_);
    setAccessibleName(name);
    setAccessibleDescription(does);
    setToolTip(QStringLiteral("%1: %2").arg(name, does));
    update();
}

void KeyButton::showLayoutLabel(const QString& label)
{
    layoutLabel_ = label;
    showCommand(command_);
}

void KeyButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    const QRect face = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(face, palette().color(QPalette::Button));
    painter.setPen(QPen(listedOption_ ? kListedFrame : kCaption, listedOption_ ? 2 : 1));
    painter.drawRect(face.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(face, Qt::AlignCenter | Qt::TextWordWrap, text());
    if (!layoutLabel_.isEmpty()) {
        // The player's label small in the top left corner, as printed keys show a second sign.
        QFont small = font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        small.setBold(true);
        painter.setFont(small);
        painter.setPen(kListedFrame);
        painter.drawText(face.adjusted(3, 1, -2, -2), Qt::AlignLeft | Qt::AlignTop, layoutLabel_);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = face.adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void KeyButton::keyPressEvent(QKeyEvent* event)
{
    // Enter chooses the key as Space and a click do.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    // The arrows move between keys: the keyboard around the button decides where.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->ignore();
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}
