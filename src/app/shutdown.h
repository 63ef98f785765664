#pragma once

namespace app {

class Program;
class TerminationWatcher;

// The desktop session ending and a termination signal close the program's
// main window as the player's close button does, so the targets are
// synchronised then too. After a termination signal the program also ends,
// whatever other window is still shown.
void closeMainWindowOnShutdown(TerminationWatcher& watcher, Program& program);

} // namespace app
