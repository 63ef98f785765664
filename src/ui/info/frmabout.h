#pragma once

#include "ui/widgets/one_instance.h"

#include <QDialog>

#include <memory>

namespace Ui {
class frmAbout;
}

// The About window: title, version, a disclaimer and a launcher for the
// system's System Information program. Not modal, no task-bar button.
class frmAbout final : public QDialog, public OneInstance<frmAbout> {
    Q_OBJECT
    friend class OneInstance<frmAbout>;

public:

    // Builds the window when it is not built, then brings it forward.
    void showWindow();

    // OK, Enter and Escape hide the window; it stays built.
    void accept() override;
    void reject() override;

    ~frmAbout() override;

protected:
    // The title-bar close: the next showing builds the window anew.
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_cmdOK_clicked();
    void on_cmdSysInfo_clicked();

private:
    frmAbout();
    void load();
    void hideKeepingBuilt();

    std::unique_ptr<Ui::frmAbout> ui;
    bool built_ = false;
    bool hidingOnly_ = false;
};
