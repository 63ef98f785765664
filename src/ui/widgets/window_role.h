#pragma once

namespace ui {

// Screen readers hear a window made of a plain widget (the setup and help
// windows) as a dialog with its title, not as a filler. Installed once; later
// calls do nothing.
void announceWidgetWindowsAsDialogs();

} // namespace ui
