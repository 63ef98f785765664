#pragma once

#include "ui/mainwindow/help_pictures.h"

#include <QList>
#include <QObject>

#include <array>

class QLabel;
class QWidget;

// The help icons Image1_1 ... Image1_5 below window. A mouse move over an
// icon lights it; a move over the bare background of one of the given
// backgrounds (not over a control on it) puts all five back to normal; moves
// over anything else change nothing. A click on an icon reports its number,
// and so do a screen reader's press of the icon and F1 on a control the icon
// sits beside (a bind kind; the Other key option or its box).
class HelpIcons : public QObject {
    Q_OBJECT

public:
    static constexpr int kIconCount = 5;

    HelpIcons(QWidget* window, const QList<QWidget*>& backgrounds, HelpPictures pictures = HelpPictures());

signals:
    void iconClicked(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int iconNumber(const QObject* watched) const; // 0 when it is no icon
    bool iconEvent(int number, QEvent* event);
    bool backgroundEvent(QWidget* background, QEvent* event);
    void resetAll();

    std::array<QLabel*, kIconCount> icons_{};
    QList<QWidget*> backgrounds_;
    HelpPictures pictures_;
};
