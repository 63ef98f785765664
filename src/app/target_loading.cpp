#include "app/target_loading.h"

#include "app/app_info.h"
#include "app/settings_store.h"
#include "platform/services.h"
#include "platform/text_encoding.h"
#include "setup/newusr.h"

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
        platform::services().messages->show(
            &setup, QString::fromLatin1(kApplicationTitle),
            QCoreApplication::translate("app", "Your list of configuration files could not be read from %1: %2")
                .arg(platform::fromNativePath(stored.error->path), QString::fromStdString(stored.error->reason)),
            platform::MessageBoxes::Buttons::Ok);
}

} // namespace app
