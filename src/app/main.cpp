#include "ui/look/application_icon.h"
#include "app/shutdown.h"
#include "app/termination_watcher.h"
#include "ui/info/frmabout.h"
#include "ui/info/frmhlp.h"
#include "ui/mainwindow/quillet.h"
#include "ui/setup/newusr.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Before any window is made: they all take the application's icon, and
    // the About window copies it into its picture when it is built.
    QApplication::setWindowIcon(app::applicationIcon());
    // Lets Wayland desktops match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLET_APP_ID));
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
