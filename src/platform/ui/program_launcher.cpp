#include "platform/ui/program_launcher.h"

#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {

bool startDetached(const QString& program, WindowState state)
{
    QProcess process;
    process.setProgram(program);
#ifdef Q_OS_WIN
    const WORD show = state == WindowState::Minimised ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
    process.setCreateProcessArgumentsModifier([show](QProcess::CreateProcessArguments* arguments) {
        arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        arguments->startupInfo->wShowWindow = show;
    });
#else
    // X11 and Wayland let a window choose its own first state; nothing to ask for.
    Q_UNUSED(state);
#endif
    return process.startDetached();
}

} // namespace platform
