#pragma once

#include <thread>

namespace platform {

// Loads the system's font configuration on a thread of its own while the
// program connects to the desktop. Reading the configuration and the list of
// installed fonts is the largest single cost of showing the first window on
// Linux (fontconfig), and nothing before the first text needs it, so the two
// run side by side. Where Qt does not use fontconfig this does nothing.
class FontConfigurationPreload {
public:
    FontConfigurationPreload();
    ~FontConfigurationPreload();

    // Returns once the configuration is loaded. Call it before anything asks
    // for a font: loaded twice at once, it would be loaded twice over.
    void wait();

private:
    std::thread loader_;
};

} // namespace platform
