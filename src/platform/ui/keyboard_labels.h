#pragma once

#include "core/console/key_places.h"

#include <QString>

namespace platform {

// How this system's key events name a key's place (QKeyEvent::nativeScanCode).
core::console::KeyCodes nativeKeyCodes();

// What the player's keyboard layout types at `place` with no modifier held,
// upper case (the label printed on the key); empty where the layout cannot be
// read: under Wayland, and on Qt's offscreen platform the tests use.
QString keyboardLabel(core::console::KeyPlace place);

} // namespace platform
