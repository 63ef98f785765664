#include "ui/services/process_exit.h"

#include <QCoreApplication>

namespace platform {

void QtProcessExit::exitNow()
{
    // exit(), not quit(): quit() would first ask every window to close.
    QCoreApplication::exit(0);
}

} // namespace platform
