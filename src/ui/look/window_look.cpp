#include "ui/look/window_look.h"

#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

namespace look {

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

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    setColour(widget, QPalette::WindowText, colour);
}

void fill(QWidget* widget, const QColor& colour)
{
    setColour(widget, QPalette::Window, colour);
    widget->setAutoFillBackground(true);
}

void paintBlue(QWidget* widget)
{
    setColour(widget, QPalette::Window, kWindowBlue);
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
    setColour(widget, QPalette::Base, kBoxSilver);
    setColour(widget, QPalette::Text, kBoxRed);
}

} // namespace look
