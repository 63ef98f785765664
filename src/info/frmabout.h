#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class frmAbout;
}

// The About window: title, version, a disclaimer and a launcher for the
// system's System Information program. Not modal, no task-bar button.
class frmAbout final : public QDialog {
    Q_OBJECT

public:
    static frmAbout& instance();
    static void destroyInstance();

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

    static frmAbout* instance_;
    std::unique_ptr<Ui::frmAbout> ui;
    bool built_ = false;
    bool hidingOnly_ = false;
};
