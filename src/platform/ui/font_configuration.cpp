#include "platform/ui/font_configuration.h"

#ifdef QUILLET_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

namespace platform {

#ifdef QUILLET_FONTCONFIG
struct FontConfigurationPreload::Loader {
    // Qt's own FcInit() later finds the configuration in place.
    std::thread thread{[] { FcInit(); }};
};

FontConfigurationPreload::FontConfigurationPreload() : loader_(std::make_unique<Loader>())
{
}

void FontConfigurationPreload::wait()
{
    if (loader_->thread.joinable())
        loader_->thread.join();
}
#else
struct FontConfigurationPreload::Loader {
};

FontConfigurationPreload::FontConfigurationPreload() = default;

void FontConfigurationPreload::wait()
{
}
#endif

FontConfigurationPreload::~FontConfigurationPreload()
{
    wait();
}

} // namespace platform
