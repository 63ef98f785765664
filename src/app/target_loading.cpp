#include "app/target_loading.h"

#include "app/program.h"
#include "ui/services/player_messages.h"
#include "core/settings/settings_store.h"
#include "platform/ui/text_encoding.h"
#include "ui/setup/newusr.h"

#include <QCoreApplication>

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
        player::tell(&setup,
                     QCoreApplication::translate("app", "Your list of configuration files could not be read from %1: %2")
                         .arg(platform::fromNativePath(stored.error->path),
                              QString::fromStdString(stored.error->reason)));
}

} // namespace app
