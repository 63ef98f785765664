#pragma once

namespace app {

// The start-up load: fills the target list from the settings file and leads
// a player with no first target into the setup window. An unreadable
// settings file also opens the setup window, and the player is told why.
void loadTargetList();

} // namespace app
