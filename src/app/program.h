#pragma once

#include "core/game/running_game.h"
#include "core/settings/target_list.h"

#include <QIcon>
#include <QTimer>

#include <functional>
#include <memory>

namespace ui {
class quillet;
class Newusr;
class frmhlp;
class frmAbout;
class KeysWindow;
class BackupsWindow;
class RadioCallsReader;
} // namespace ui

namespace app {

// The running program: the process's target list and its windows, each
// made on first use and kept until the program goes. Made once, after the
// QApplication; its end is the program's teardown, so the windows go before
// QApplication does.
class Program {
public:
    // When the start-up load runs: a second after the main window is made,
    // as the player has always seen it, or when loadTargets() is called.
    enum class StartupLoad { afterASecond, byCaller };

    // Presents the program to the desktop (the desktop entry it belongs to)
    // before any window is made. `processes` is where the main window looks
    // for the running game.
    explicit Program(StartupLoad startupLoad = StartupLoad::afterASecond,
                     std::unique_ptr<const core::ProcessList> processes = core::systemProcessList());
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Filled once by the start-up load; the windows refer to it.
    core::TargetList targets;
    // Whether the first target held anything as the run started: a file this
    // run's binds made holds none of the player's settings and is never
    // copied over the others.
    bool firstTargetHeldContentAtStart = false;

    // Ends the process at once, with no further window event (no close
    // handling, so nothing is synchronised a second time): after File > Exit,
    // the setup window's restart and a termination signal.
    std::function<void()> exitNow;

    // Makes the main window on first use and, unless the load is left to the
    // caller, starts the wait for the start-up load.
    ui::quillet& mainWindow();
    // Shows the main window, then gives the application its icon for the
    // windows made after it.
    void showMainWindow();
    ui::Newusr& setupWindow();
    ui::frmhlp& helpWindow();
    ui::frmAbout& aboutWindow();
    ui::KeysWindow& keysWindow();
    ui::BackupsWindow& backupsWindow();

    // The start-up load (see loadTargetList), then the Keys window, if one
    // is open, shows the list's first file.
    void loadTargets();

private:
    const StartupLoad startupLoad_;
    QTimer startupDelay_;
    const std::unique_ptr<const core::ProcessList> processes_;
    const QIcon icon_;
    // The game's radio calls, read once for the main and Keys windows. It
    // outlives them, and its end waits for a read still running.
    const std::unique_ptr<ui::RadioCallsReader> radioCalls_;
    std::unique_ptr<ui::quillet> main_;
    std::unique_ptr<ui::Newusr> setup_;
    std::unique_ptr<ui::frmhlp> help_;
    std::unique_ptr<ui::frmAbout> about_;
    std::unique_ptr<ui::KeysWindow> keys_;
    std::unique_ptr<ui::BackupsWindow> backups_;
};

} // namespace app
