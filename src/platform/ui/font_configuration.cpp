#include "platform/ui/font_configuration.h"

#ifdef QUILLET_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform {

FontConfigurationPreload::FontConfigurationPreload()
{
#ifdef QUILLET_FONTCONFIG
    // Qt's own FcInit() later finds the configuration in place.
    loader_ = std::thread([] { FcInit(); });
#endif
}

FontConfigurationPreload::~FontConfigurationPreload() { wait(); }

void FontConfigurationPreload::wait()
{
    if (loader_.joinable())
        loader_.join();
}

} // namespace platform
