#include "ui/look/window_look.h"

#include <QFontDatabase>
#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace platform {

namespace {

// The family part of a font database name such as "Arial [Monotype]".
QString familyOnly(const QString& name)
{
    const qsizetype foundry = name.indexOf(QLatin1String(" ["));
    return foundry < 0 ? name : name.left(foundry);
}

// The wanted families the system has, in order of preference. Asked for a
// family the system lacks, the font database searches every installed font
// for a stand-in, again for each size and weight the windows use.
const QStringList& windowFamilies()
{
    static const QStringList families = [] {
        const QStringList wanted{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("Arial")};
        QStringList installed;
        for (const QString& name : QFontDatabase::families())
            installed.append(familyOnly(name));
        QStringList present;
        for (const QString& family : wanted) {
            if (installed.contains(family, Qt::CaseInsensitive))
                present.append(family);
        }
        // None installed: let the font database pick a stand-in as it would.
        return present.isEmpty() ? wanted : present;
    }();
    return families;
}

} // namespace

QFont windowFont(qreal pointSize, bool bold)
{
    QFont font;
    font.setFamilies(windowFamilies());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void paintBlue(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kWindowBlue);
    widget->setPalette(palette);
    fillWithWindowColour(widget);
}

void fillWithWindowColour(QWidget* widget)
{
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
