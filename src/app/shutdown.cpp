/*
 * Routes session end and termination signals to the main window's close.
 */
#include "app/shutdown.h"

#include "app/program.h"
#include "app/termination_watcher.h"
#include "ui/mainwindow/quillet.h"

#include <QGuiApplication>

namespace app {

void closeMainWindowOnShutdown(TerminationWatcher& watcher, Program& program)
{
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &watcher,
                     [&program] { program.mainWindow().close(); });
    QObject::connect(&watcher, &TerminationWatcher::terminationRequested, &watcher, [&program] {
        program.mainWindow().close();
        // Comes after the close: exitNow lets no further window event run, so the copies would be
        // skipped.
        program.exitNow();
    });
}

} // namespace app
