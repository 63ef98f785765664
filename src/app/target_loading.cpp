/*
 * Puts the usable stored targets into the program, then picks the window that messages appear
 * over: the setup window when there is no first target, otherwise the main window.
 */
#include "app/target_loading.h"

#include "app/program.h"
#include "core/files/regular_file.h"
#include "core/settings/settings_store.h"
#include "core/settings/target_files.h"
#include "ui/mainwindow/quillet.h"
#include "ui/services/player_messages.h"
#include "ui/setup/newusr.h"

namespace app {

void loadTargetList(Program& program)
{
    const core::SettingsRead stored = core::readStoredTargets();
    const core::TargetsInForce inForce = core::targetsInForce(stored.targets);
    program.targets = inForce.targets;
    // Taken before this run adds a bind; checked later, the run's own binds could pass for the
    // player's settings.
    program.firstTargetHeldContentAtStart = core::holdsContent(program.targets.addrs);
    QWidget* told = &program.mainWindow();
    if (program.targets.addrs.empty()) {
        ui::Newusr& setup = program.setupWindow();
        setup.showWindow();
        told = &setup;
        if (stored.error)
            ui::player::tell(&setup, ui::player::listNotReadMessage(*stored.error));
    }
    if (!inForce.leftOut.empty())
        ui::player::tell(told, ui::player::linesLeftOutMessage(inForce.leftOut));
}

} // namespace app
