#include "app/target_loading.h"

#include "app/program.h"
#include "ui/services/player_messages.h"
#include "core/settings/settings_store.h"
#include "ui/setup/newusr.h"

namespace app {

void loadTargetList(Program& program)
{
    const core::SettingsRead stored = core::readStoredTargets();
    program.targets = stored.targets;
    if (!program.targets.addrs.empty())
        return;
    Newusr& setup = program.setupWindow();
    setup.showWindow();
    if (stored.error)
        player::tell(&setup, player::listNotReadMessage(*stored.error));
}

} // namespace app
