#pragma once

#include "platform/ui/program_launcher.h"
#include "ui/widgets/secondary_window.h"

#include <QDialog>

#include <memory>

namespace Ui {
class frmAbout;
}

namespace ui {

// The About window: title, version, a disclaimer and a launcher for the
// system's System Information program. Not modal, no task-bar button.
class frmAbout final : public SecondaryWindow<QDialog> {
    Q_OBJECT

public:
    frmAbout();
    ~frmAbout() override;

    // Builds the window when it is not built, then brings it forward.
    void showWindow();

    // OK, Enter and Escape hide the window; it stays built.
    void accept() override;
    void reject() override;

    // What System Info starts the system's program with.
    platform::ProgramStart startProgram = platform::startDetached;

private:
    void load();

    std::unique_ptr<Ui::frmAbout> ui;
};

} // namespace ui
