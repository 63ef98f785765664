#include "ui/mainwindow/help_icons.h"

#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace ui {

HelpIcon::HelpIcon(QWidget* parent) : QToolButton(parent)
{
    // Only the mouse and screen readers press it; the keyboard has F1 on the
    // controls it sits beside.
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setIcon(HelpPictures::builtIn());
}

void HelpIcon::paintEvent(QPaintEvent*)
{
    // A picture file of another size is stretched to the icon.
    QPainter painter(this);
    painter.drawPixmap(rect(), icon().pixmap(size()));
}

HelpIcons::HelpIcons(QWidget* window, const QList<QWidget*>& backgrounds, const std::array<Icon, kIconCount>& icons)
    : QObject(window), backgrounds_(backgrounds)
{
    for (int number = 1; number <= kIconCount; ++number) {
        const Icon& icon = icons[std::size_t(number - 1)];
        icons_[std::size_t(number - 1)] = icon.icon;
        icon.icon->installEventFilter(this);
        connect(icon.icon, &QAbstractButton::clicked, this, [this, number] { emit iconClicked(number); });
        for (QWidget* beside : icon.besides) {
            auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), beside);
            f1->setContext(Qt::WidgetShortcut);
            connect(f1, &QShortcut::activated, this, [this, number] { emit iconClicked(number); });
        }
    }
    for (QWidget* background : backgrounds_) {
        background->setMouseTracking(true);
        background->installEventFilter(this);
    }
}

bool HelpIcons::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove)
        return QObject::eventFilter(watched, event);
    for (HelpIcon* icon : icons_) {
        if (icon == watched) {
            icon->setIcon(pictures_.highlight());
            // The button goes on to track a held press; a move it ignores
            // reaches the frame, which sees the icon under it and keeps it lit.
            return false;
        }
    }
    for (QWidget* background : backgrounds_) {
        if (background == watched)
            return backgroundMove(background, event);
    }
    return QObject::eventFilter(watched, event);
}

// A move that a control on the background ignored travels up to it too;
// only a move over the background itself resets.
bool HelpIcons::backgroundMove(QWidget* background, QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (background->childAt(mouse->position().toPoint()))
        return false;
    resetAll();
    event->accept();
    return true;
}

void HelpIcons::resetAll()
{
    for (HelpIcon* icon : icons_)
        icon->setIcon(pictures_.normal());
}

} // namespace ui
