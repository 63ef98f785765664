#pragma once

#include "ui/widgets/window_role.h"

#include <QCloseEvent>

#include <utility>

namespace ui {

// A window besides the main one, built for display on its first showing and
// again after its title-bar close discarded it. Hiding keeps it as it is.
template <typename Base> class SecondaryWindow : public Base {
public:
    template <typename... Args> explicit SecondaryWindow(Args&&... args) : Base(std::forward<Args>(args)...)
    {
        announceWidgetWindowsAsDialogs();
    }

protected:
    // Builds the window with `build` when it is not built, then shows it in
    // front with the keyboard focus.
    template <typename Build> void showBuilt(Build build)
    {
        if (!built_) {
            build();
            built_ = true;
        }
        this->show();
        this->raise();
        this->activateWindow();
    }

    // Closes the window as the title-bar close would, but keeps it built: Qt
    // ends the program when the last shown window closes, not when it hides.
    void closeKeepingBuilt()
    {
        keepBuilt_ = true;
        this->close();
        keepBuilt_ = false;
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (!keepBuilt_)
            built_ = false;
        event->accept();
    }

private:
    bool built_ = false;
    bool keepBuilt_ = false;
};

} // namespace ui
