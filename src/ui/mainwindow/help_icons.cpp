#include "ui/mainwindow/help_icons.h"

#include "ui/widgets/find_control.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>

#include <string>
#include <utility>

namespace {

// The controls each icon sits beside: F1 on one of them opens the icon's
// help, for players who use the keyboard.
struct HelpKey {
    const char* control;
    int iconNumber;
};

const HelpKey kHelpKeys[] = {
    {"Typ_name", 1}, {"Typ_say", 2}, {"Typ_sayteam", 3}, {"Typ_vsayteam", 4}, {"Option17", 5}, {"Text1", 5},
};

// Set on each icon: its number and the HelpIcons that reports its clicks.
constexpr char kIconNumber[] = "helpIconNumber";
constexpr char kIconOwner[] = "helpIconOwner";

// A screen reader hears an icon as a button and presses it as one.
class PressableIcon final : public QAccessibleWidget {
public:
    explicit PressableIcon(QWidget* icon) : QAccessibleWidget(icon, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action != pressAction())
            return;
        if (auto* icons = qobject_cast<HelpIcons*>(widget()->property(kIconOwner).value<QObject*>()))
            emit icons->iconClicked(widget()->property(kIconNumber).toInt());
    }
};

QAccessibleInterface* pressableIcon(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (className != QLatin1String("QLabel") || !widget || !widget->property(kIconNumber).isValid())
        return nullptr;
    return new PressableIcon(widget);
}

} // namespace

HelpIcons::HelpIcons(QWidget* window, const QList<QWidget*>& backgrounds, HelpPictures pictures)
    : QObject(window), backgrounds_(backgrounds), pictures_(std::move(pictures))
{
    static const bool pressable = [] {
        QAccessible::installFactory(pressableIcon);
        return true;
    }();
    Q_UNUSED(pressable);

    const QPixmap builtIn = HelpPictures::builtIn();
    for (int number = 1; number <= kIconCount; ++number) {
        QLabel* icon = findControl<QLabel>(window, "Image1_" + std::to_string(number));
        icon->setProperty(kIconNumber, number);
        icon->setProperty(kIconOwner, QVariant::fromValue<QObject*>(this));
        icon->setPixmap(builtIn);
        icon->setScaledContents(true); // a picture file of another size fills the icon
        icon->setMouseTracking(true);
        icon->installEventFilter(this);
        icons_[std::size_t(number - 1)] = icon;
    }
    for (QWidget* background : backgrounds_) {
        background->setMouseTracking(true);
        background->installEventFilter(this);
    }
    for (const HelpKey& key : kHelpKeys) {
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), findControl<QWidget>(window, key.control));
        f1->setContext(Qt::WidgetShortcut);
        connect(f1, &QShortcut::activated, this, [this, number = key.iconNumber] { emit iconClicked(number); });
    }
}

bool HelpIcons::eventFilter(QObject* watched, QEvent* event)
{
    if (const int number = iconNumber(watched))
        return iconEvent(number, event);
    if (event->type() == QEvent::MouseMove) {
        for (QWidget* background : backgrounds_) {
            if (background == watched)
                return backgroundEvent(background, event);
        }
    }
    return QObject::eventFilter(watched, event);
}

int HelpIcons::iconNumber(const QObject* watched) const
{
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        if (icons_[i] == watched)
            return int(i) + 1;
    }
    return 0;
}

// The icon's own moves and clicks end here: accepted, they do not travel on
// to the frame, whose background would otherwise reset the icon just lit.
bool HelpIcons::iconEvent(int number, QEvent* event)
{
    QLabel* icon = icons_[std::size_t(number - 1)];
    switch (event->type()) {
    case QEvent::MouseMove:
        icon->setPixmap(pictures_.highlight());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && icon->rect().contains(mouse->position().toPoint()))
            emit iconClicked(number);
        break;
    }
    default:
        return false;
    }
    event->accept();
    return true;
}

// A move that a control on the background ignored travels up to it too;
// only a move over the background itself resets.
bool HelpIcons::backgroundEvent(QWidget* background, QEvent* event)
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
    for (QLabel* icon : icons_)
        icon->setPixmap(pictures_.normal());
}
