#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <string_view>

// The control of the window design with this objectName. A design that lacks
// it is a programming error, reported at once.
template <typename Control>
Control* findControl(const QWidget* container, std::string_view objectName)
{
    const QString name = QString::fromLatin1(objectName);
    auto* control = container->findChild<Control*>(name);
    if (!control)
        qFatal("%s has no control %s", qPrintable(container->objectName()), qPrintable(name));
    return control;
}
