#include "ui/services/services.h"

namespace platform {

Services& services()
{
    static QtMessageBoxes messages;
    static QtFileDialogs files;
    static QtProgramLauncher launcher;
    static QtProcessExit exit;
    static Services current{&messages, &files, &launcher, &exit};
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

} // namespace platform
