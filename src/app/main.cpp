#include "app/program.h"
#include "app/shutdown.h"
#include "app/termination_watcher.h"
#include "platform/ui/font_configuration.h"
#include "ui/mainwindow/quillet.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    platform::FontConfigurationPreload fonts;
    QApplication application(argc, argv);
    fonts.wait();
    // Declared after the application, so the windows go before it does.
    app::Program program;
    app::TerminationWatcher watcher;
    app::closeMainWindowOnShutdown(watcher, program);
    program.showMainWindow();
    return QApplication::exec();
}
