#include "app/shutdown.h"

#include "app/termination_watcher.h"
#include "ui/mainwindow/quillet.h"
#include "ui/services/services.h"

#include <QGuiApplication>

namespace app {

void closeMainWindowOnShutdown(TerminationWatcher& watcher)
{
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &watcher,
                     [] { quillet::instance().close(); });
    QObject::connect(&watcher, &TerminationWatcher::terminationRequested, &watcher, [] {
        quillet::instance().close();
        platform::services().exit->exitNow();
    });
}

} // namespace app
