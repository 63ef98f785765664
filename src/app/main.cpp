#include "app/shutdown.h"
#include "app/termination_watcher.h"
#include "info/frmabout.h"
#include "info/frmhlp.h"
#include "mainwindow/quillet.h"
#include "setup/newusr.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    int result = 0;
    {
        app::TerminationWatcher watcher;
        app::closeMainWindowOnShutdown(watcher);
        quillet::instance().show();
        result = QApplication::exec();
    }
    // The windows live on the heap and must go before QApplication does.
    quillet::destroyInstance();
    Newusr::destroyInstance();
    frmhlp::destroyInstance();
    frmAbout::destroyInstance();
    return result;
}
