#include "ui/look/window_look.h"

#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace platform {

QFont windowFont(qreal pointSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void paintBlue(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kWindowBlue);
    widget->setPalette(palette);
    // Buttons fill with the Button role; an option button must show the blue.
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
}

void paintSilverRed(QWidget* widget)
{
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, kBoxSilver);
        palette.setColor(group, QPalette::Text, kBoxRed);
    }
    widget->setPalette(palette);
}

} // namespace platform
