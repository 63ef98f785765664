#pragma once

#include "ui/mainwindow/help_pictures.h"

#include <QList>
#include <QObject>
#include <QToolButton>

#include <array>

namespace ui {

// One help icon: a button drawn as its picture alone, filling the icon. A
// style's tool button would frame the picture and draw it smaller.
class HelpIcon : public QToolButton {
    Q_OBJECT

public:
    explicit HelpIcon(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A window's five help icons, numbered 1 to 5. A mouse move over an icon
// lights it; a move over the bare part of one of the given backgrounds (not
// over a control on it) puts all five back to normal; moves over anything
// else change nothing, so an icon the pointer left for a control stays lit.
// A click on an icon (or a screen reader's press) reports its number, and so
// does F1 on a control the icon sits beside.
class HelpIcons : public QObject {
    Q_OBJECT

public:
    static constexpr int kIconCount = 5;

    struct Icon {
        HelpIcon* icon;
        QList<QWidget*> besides; // F1 on one of them reports the icon's number
    };

    // Icon number n is icons[n - 1]; `window` owns this. The normal and lit
    // pictures are read from the program's own folder, each the first time
    // an icon shows it (HelpPictures).
    HelpIcons(QWidget* window, const QList<QWidget*>& backgrounds, const std::array<Icon, kIconCount>& icons);

signals:
    void iconClicked(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool backgroundMove(QWidget* background, QEvent* event);
    void resetAll();

    std::array<HelpIcon*, kIconCount> icons_{};
    QList<QWidget*> backgrounds_;
    HelpPictures pictures_;
};

} // namespace ui
