#pragma once

namespace app {

class Program;

// The start-up load: fills the program's target list from the settings file
// and leads a player with no first target into the setup window. An
// unreadable settings file also opens the setup window, and the player is
// told why. Lines that are not full paths name no target: they are left out
// of the list in use, and the player is told once which and why.
void loadTargetList(Program& program);

} // namespace app
