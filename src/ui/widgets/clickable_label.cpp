#include "ui/widgets/clickable_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Without this a screen reader hears static text and never learns that the
// label can be pressed.
class AccessibleClickableLabel final : public QAccessibleWidget {
public:
    explicit AccessibleClickableLabel(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    // Its own name, else its caption; never the title of the frame it is in.
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        return label()->accessibleName().isEmpty() ? label()->text() : label()->accessibleName();
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            label()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
};

QAccessibleInterface* accessibleClickableLabel(const QString& className, QObject* object)
{
    if (className == QLatin1String("ClickableLabel") && object->isWidgetType())
        return new AccessibleClickableLabel(static_cast<ClickableLabel*>(object));
    return nullptr;
}

} // namespace

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent)
{
    // Once per process, before any screen reader asks about a label.
    static const bool announcedAsButton = [] {
        QAccessible::installFactory(accessibleClickableLabel);
        return true;
    }();
    Q_UNUSED(announcedAsButton);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickableLabel::click()
{
    emit clicked();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
    QLabel::mouseReleaseEvent(event);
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
        QLabel::keyPressEvent(event);
    }
}

void ClickableLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The caption's colour may be close to the background (dark blue on
    // blue), and the style's own focus frame may not show on a coloured
    // one: white or black, whichever stands out from what is behind.
    const QWidget* behind = parentWidget() ? parentWidget() : this;
    const QColor ground = behind->palette().color(behind->backgroundRole());
    QPainter painter(this);
    painter.setPen(qGray(ground.rgb()) < 128 ? Qt::white : Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
