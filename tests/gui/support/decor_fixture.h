/*
 * Builds a small copy of the main window's frames, buttons and fields for tests to place help
 * icons among. The constructor makes everything in one pass through add(), which converts twips to
 * pixels; tests then reach controls through the public pointers or by name through control().
 */
#pragma once

#include "ui/look/window_look.h"
#include "ui/mainwindow/help_icons.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>

// The controls among which the help icons work, with the main window's
// objectNames and places, on a plain widget that stands for the main
// window's client area.
class DecorFixture : public QWidget {
public:
    DecorFixture()
    {
        setObjectName(QStringLiteral("centralwidget"));
        // This size is in pixels, while add() takes twips.
        resize(642, 564);
        ui::look::paintBlue(this);
        add<QLabel>(this, "Label1", 3840, 240, 1815, 375)->setText(QStringLiteral("Quillet"));

        frame1 = add<QGroupBox>(this, "Frame1", 360, 1080, 3255, 2895);
        const char* kinds[] = {"Typ_name", "Typ_say", "Typ_sayteam", "Typ_vsayteam"};
        for (int row = 0; row < 4; ++row) {
            // Rows start at 360, 960, 1560 and 2160, and each icon shares its button's top. Row 0
            // fills icons[0] as Image1_1 and row 3 fills icons[3] as Image1_4; Image1_5 goes into
            // Frame3 below.
            const int top = 360 + 600 * row;
            add<QRadioButton>(frame1, kinds[row], 600, top, 1695, 375)->setText(QString::fromLatin1(kinds[row]));
            icons[row] = add<ui::HelpIcon>(frame1, "Image1_" + QString::number(row + 1), 120, top, 345, 345);
        }

        frame3 = add<QGroupBox>(this, "Frame3", 3840, 1080, 5655, 2895);
        add<QRadioButton>(frame3, "Option7", 480, 360, 1455, 375)->setText(QStringLiteral("KeyPad - Home"));
        add<QRadioButton>(frame3, "Option17", 4080, 2280, 735, 375)->setText(QStringLiteral("Other"));
        add<QLineEdit>(frame3, "Text1", 5040, 2280, 495, 375);
        icons[4] = add<ui::HelpIcon>(frame3, "Image1_5", 3600, 2280, 345, 345);

        auto* frame6 = add<QGroupBox>(this, "Frame6", 3840, 4080, 5655, 2415);
        // Frame8 lies inside Frame6, so its coordinates count from that frame's corner.
        frame8 = add<QGroupBox>(frame6, "Frame8", 240, 240, 5175, 1215);
        add<QLabel>(frame8, "Label2", 240, 360, 375, 255)->setText(QStringLiteral("Red"));
        text3 = add<QLineEdit>(frame6, "Text3", 240, 1680, 5175, 375);

        frame7 = add<QGroupBox>(this, "Frame7", 360, 4080, 3255, 2415);
        add<QPushButton>(frame7, "Command2_2", 240, 240, 1335, 375)->setText(QStringLiteral("Health Stats"));
        add<QPushButton>(frame7, "Command10", 1320, 2160, 615, 255)->setText(QStringLiteral("More"));
    }

    // Searches nested frames too, and returns null when no child has both the name and the type.
    template <typename Control = QWidget> Control* control(const QString& name) const
    {
        return findChild<Control*>(name);
    }

    // Icon number n is icons[n - 1].
    ui::HelpIcon* icons[ui::HelpIcons::kIconCount];
    QGroupBox* frame1;
    QGroupBox* frame3;
    QGroupBox* frame7;
    QGroupBox* frame8;
    QLineEdit* text3;

private:
    // The parent owns the new control, so the raw pointers kept by the fixture need no delete and
    // last as long as their parents.
    template <typename Control>
    static Control* add(QWidget* parent, const QString& name, int left, int top, int width, int height)
    {
        auto* control = new Control(parent);
        control->setObjectName(name);
        control->setGeometry(ui::look::twips(left), ui::look::twips(top), ui::look::twips(width),
                             ui::look::twips(height));
        return control;
    }
};
