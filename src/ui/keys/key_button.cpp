#include "ui/keys/key_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <utility>

namespace ui {

namespace {

// Black captions on light keys: legible whatever the window around them.
const QColor kFreeKey{224, 224, 224};
const QColor kBoundKey{255, 214, 64};
const QColor kCaption{0, 0, 0};
const QColor kLayoutLabel{0, 0, 160};
// The key area's keys stand out from the blue around the keyboard.
const QColor kListedFrame{255, 255, 255};

} // namespace

KeyButton::KeyButton(const QString& label, std::string gameName, bool listedOption, QWidget* parent)
    : QAbstractButton(parent), gameName_(std::move(gameName)), listedOption_(listedOption)
{
    setText(label);
    setFocusPolicy(Qt::StrongFocus);
    // The face and caption live in the palette, where the look's checks read them.
    setForegroundRole(QPalette::ButtonText);
    setAccessibleName(label);
    showCommands({});
}

void KeyButton::colourKeyboard(QWidget& keyboard)
{
    // Set once on the keyboard rather than on each of its hundred keys,
    // which would each hold a palette of their own.
    QPalette palette = keyboard.palette();
    palette.setColor(QPalette::Button, kFreeKey);
    palette.setColor(QPalette::Light, kBoundKey);
    palette.setColor(QPalette::ButtonText, kCaption);
    keyboard.setPalette(palette);
}

void KeyButton::showCommands(const QStringList& commands)
{
    commands_ = commands;
    bound_ = !commands.isEmpty();
    setBackgroundRole(bound_ ? QPalette::Light : QPalette::Button);
    QString does = bound_ ? commands.front() : tr("free");
    QString listed = does;
    if (commands.size() > 1) {
        // Numbered, in the order the game runs them: a ';' between them would
        // read as part of a command.
        QStringList numbered;
        for (int at = 0; at < commands.size(); ++at)
            numbered << QStringLiteral("(%1) %2").arg(at + 1).arg(commands[at]);
        does = tr("%1 commands: %2").arg(commands.size()).arg(numbered.join(QLatin1Char(' ')));
        listed = tr("%1 commands:").arg(commands.size()) + QLatin1Char('\n') + numbered.join(QLatin1Char('\n'));
    }
    const QString name = layoutLabel_.isEmpty() ? text() : tr("%1, labelled %2").arg(text(), layoutLabel_);
    setAccessibleName(name);
    setAccessibleDescription(does);
    setToolTip(QStringLiteral("%1: %2").arg(name, listed));
    update();
}

void KeyButton::showLayoutLabel(const QString& label)
{
    layoutLabel_ = label;
    showCommands(commands_);
}

void KeyButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QRect face = rect().adjusted(1, 1, -1, -1);
    if (listedOption_) {
        // A light ring on the blue, then the key's own dark edge against its face.
        painter.fillRect(rect(), kListedFrame);
        face = rect().adjusted(2, 2, -2, -2);
    }
    painter.fillRect(face, palette().color(backgroundRole()));
    painter.setPen(kCaption);
    painter.drawRect(face.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(face, Qt::AlignCenter | Qt::TextWordWrap, text());
    if (!layoutLabel_.isEmpty()) {
        // The player's label small in the top left corner, as printed keys show a second sign.
        QFont small = font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        small.setBold(true);
        painter.setFont(small);
        painter.setPen(kLayoutLabel);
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

} // namespace ui
