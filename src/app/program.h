#pragma once

#include "core/settings/target_list.h"

#include <QIcon>
#include <QTimer>

#include <memory>

class quillet;
class Newusr;
class frmhlp;
class frmAbout;
class frmKeys;
class BackupsWindow;

namespace app {

// The running program: the process's target list and its windows, each
// made on first use and kept until the program goes. Made once, after the
// QApplication; its end is the program's teardown, so the windows go before
// QApplication does.
class Program {
public:
    // Presents the program to the desktop (the desktop entry it belongs to)
    // before any window is made.
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Filled once by the start-up load; the windows refer to it.
    core::TargetList targets;
    // Whether the first target held anything as the run started: a file this
    // run's binds made holds none of the player's settings and is never
    // copied over the others.
    bool firstTargetHeldContentAtStart = false;

    // Makes the main window on first use and starts the wait for the start-up
    // load: a second after the window is made, as the player has always seen it.
    quillet& mainWindow();
    // Shows the main window, then gives the application its icon for the
    // windows made after it.
    void showMainWindow();
    Newusr& setupWindow();
    frmhlp& helpWindow();
    frmAbout& aboutWindow();
    frmKeys& keysWindow();
    BackupsWindow& backupsWindow();

    // The start-up load, while it waits for its second to pass. Stopping it
    // holds the load back, so the list stays as it was set.
    QTimer startupLoad;

private:
    const QIcon icon_;
    std::unique_ptr<quillet> main_;
    std::unique_ptr<Newusr> setup_;
    std::unique_ptr<frmhlp> help_;
    std::unique_ptr<frmAbout> about_;
    std::unique_ptr<frmKeys> keys_;
    std::unique_ptr<BackupsWindow> backups_;
};

} // namespace app
