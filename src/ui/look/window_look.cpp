#include "ui/look/window_look.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui::look {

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

const Colours kSpecified{kWindowBlue, QColor(), kBoxSilver, kBoxRed, kBoxRed, Qt::black, QColor(32, 32, 32)};
const Colours kHighContrast{Qt::black, Qt::white, Qt::white, Qt::black, QColor(255, 255, 0), Qt::white, Qt::black};
// Greyed captions of controls that are off still read on black.
const QColor kHighContrastDisabled{170, 170, 170};
constexpr double kReadableRatio = 4.5;

Scheme currentScheme = Scheme::Specified;

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    auto mix = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()), from.alpha());
}

} // namespace

const Colours& colours() { return currentScheme == Scheme::HighContrast ? kHighContrast : kSpecified; }

Scheme scheme() { return currentScheme; }

void setScheme(Scheme wanted)
{
    if (wanted == currentScheme)
        return;
    currentScheme = wanted;
    emit schemeSignal().changed(wanted);
}

SchemeSignal& schemeSignal()
{
    static SchemeSignal signal;
    return signal;
}

void follow(QObject* owner, std::function<void()> apply)
{
    apply();
    QObject::connect(&schemeSignal(), &SchemeSignal::changed, owner, [apply = std::move(apply)] { apply(); });
}

double luminance(const QColor& colour)
{
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

double contrast(const QColor& one, const QColor& other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& background)
{
    if (currentScheme != Scheme::HighContrast || contrast(colour, background) >= kReadableRatio)
        return colour;
    // Towards whichever end lies further from the background: the hue stays
    // recognisable, and the end itself always reaches the ratio.
    const QColor end = contrast(Qt::white, background) >= contrast(Qt::black, background) ? Qt::white : Qt::black;
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = mixed(colour, end, step / 20.0);
        if (contrast(candidate, background) >= kReadableRatio)
            return candidate;
    }
    return end;
}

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

void setTextColour(QWidget* widget, const QColor& colour) { setColour(widget, QPalette::WindowText, colour); }

void fill(QWidget* widget, const QColor& colour)
{
    setColour(widget, QPalette::Window, colour);
    widget->setAutoFillBackground(true);
}

void paintBlue(QWidget* widget)
{
    setColour(widget, QPalette::Window, colours().window);
    QPalette palette = widget->palette();
    if (colours().caption.isValid()) {
        palette.setColor(QPalette::WindowText, colours().caption);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, kHighContrastDisabled);
    } else {
        // Back to the system's captions, greyed ones included.
        const QPalette system = QGuiApplication::palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::WindowText, system.color(group, QPalette::WindowText));
    }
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
    setColour(widget, QPalette::Base, colours().box);
    setColour(widget, QPalette::Text, colours().boxText);
}

} // namespace ui::look
