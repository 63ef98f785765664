#include "app/target_loading.h"

#include "ui/services/player_messages.h"
#include "core/settings/settings_store.h"
#include "platform/ui/text_encoding.h"
#include "ui/setup/newusr.h"

#include <QCoreApplication>

namespace app {

void loadTargetList()
{
    const core::SettingsRead stored = readStoredTargets();
    Newusr& setup = Newusr::instance();
    setup.targets = stored.targets;
    if (!setup.targets.addrs.empty())
        return;
    setup.showWindow();
    if (stored.error)
        tell(&setup,
             QCoreApplication::translate("app", "Your list of configuration files could not be read from %1: %2")
                 .arg(platform::fromNativePath(stored.error->path), QString::fromStdString(stored.error->reason)));
}

} // namespace app
