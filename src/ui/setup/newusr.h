#pragma once

#include "ui/widgets/one_instance.h"

#include "core/settings/target_list.h"

#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;

namespace Ui {
class Newusr;
}

// The setup window, where the player names the configuration files. The
// object also holds the process's target list, which outlives its window.
// A plain window rather than a dialog: Enter and Escape press nothing here.
class Newusr final : public QWidget, public OneInstance<Newusr> {
    Q_OBJECT
    friend class OneInstance<Newusr>;

public:

    ~Newusr() override;

    // Filled once by the start-up load; read when binds are appended and
    // when the targets are synchronised on leaving.
    core::TargetList targets;

    // Shows the window, not modal, with the keyboard focus. Fills the boxes
    // from the settings file when the window is not built (first showing, or
    // after the title-bar close); after Cancel the edits are still there.
    void showWindow();

    // Fills the seven boxes from the settings file.
    void load();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_Command8_clicked();
    void on_Command9_clicked();

private:
    Newusr();

    std::array<QLineEdit*, core::TargetList::kSlotCount> boxes() const;
    void browseInto(QLineEdit* box);
    void restart();

    std::unique_ptr<Ui::Newusr> ui;
    bool built_ = false;
};
