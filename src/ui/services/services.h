#pragma once

#include "core/game/running_game.h"
#include "ui/services/file_dialogs.h"
#include "ui/services/message_boxes.h"
#include "ui/services/process_exit.h"
#include "ui/services/program_launcher.h"

namespace desktop {

// The system interfaces the windows use. The real ones by default; a test
// installs its own for its lifetime with ScopedServices.
struct Services {
    MessageBoxes* messages;
    FileDialogs* files;
    ProgramLauncher* launcher;
    ProcessExit* exit;
    const core::ProcessList* processes;
};

Services& services();

class ScopedServices {
public:
    explicit ScopedServices(const Services& replacement);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services previous_;
};

} // namespace desktop
