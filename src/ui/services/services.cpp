/*
 * Keeps one shared set of system interfaces, built on the first call to services(). ScopedServices
 * overwrites it in place and restores it when destroyed, so nested replacements must end in
 * reverse order.
 */
#include "ui/services/services.h"

#include <memory>

namespace desktop {

Services& services()
{
    static QtMessageBoxes messages;
    static QtFileDialogs files;
    static QtProgramLauncher launcher;
    static QtProcessExit exit;
    static const std::unique_ptr<core::ProcessList> processes = core::systemProcessList();
    static Services current{&messages, &files, &launcher, &exit, processes.get()};
    return current;
}

ScopedServices::ScopedServices(const Services& replacement) : previous_(services())
{
    services() = replacement;
}

ScopedServices::~ScopedServices()
{
    services() = previous_;
}

} // namespace desktop
