#include "ui/widgets/window_role.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace ui {

namespace {

QAccessibleInterface* widgetWindowAsDialog(const QString& className, QObject* object)
{
    // Only where Qt would fall back to a plain widget's role, Client, which
    // screen readers announce as a filler; a window's name is its title.
    auto* widget = qobject_cast<QWidget*>(object);
    if (className != QLatin1String("QWidget") || !widget || !widget->isWindow())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Dialog);
}

} // namespace

void announceWidgetWindowsAsDialogs()
{
    static const bool installed = [] {
        QAccessible::installFactory(widgetWindowAsDialog);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ui
