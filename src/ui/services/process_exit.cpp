#include "ui/services/process_exit.h"

#include <QCoreApplication>

namespace desktop {

void QtProcessExit::exitNow()
{
    // exit(), not quit(): quit() would first ask every window to close.
    QCoreApplication::exit(0);
}

} // namespace desktop
