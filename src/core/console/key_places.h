#pragma once

#include "core/console/key_names.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core::console {

// A key's place on a PC keyboard: its set-1 scan code, and whether it comes
// with the E0 prefix (the second Enter, Ctrl and Alt, the block of Insert to
// Page Down with its arrows, the key pad's slash, Num Lock).
struct KeyPlace {
    int scanCode = 0;
    bool extended = false;
};

constexpr bool operator==(KeyPlace left, KeyPlace right)
{
    return left.scanCode == right.scanCode && left.extended == right.extended;
}

// What the system calls a place when it reports a key.
enum class KeyCodes {
    // Windows: the scan code, with 0x100 for the extended flag (E0 prefix).
    WindowsScanCode,
    // X and Wayland with evdev: the Linux input code plus 8.
    XKeyCode,
};

// The place a system's code stands for; nothing for a code no PC key sends.
std::optional<KeyPlace> placeOfCode(std::uint32_t code, KeyCodes system);

// The code the system gives the key at `place` (0 for a place it has no code for).
std::uint32_t codeOfPlace(KeyPlace place, KeyCodes system);

// The game key the game reads at `place`, or nothing where it reads none.
std::optional<Key> gameKeyAt(KeyPlace place);

// Where the game's `key` sits on a PC keyboard, for showing its label; a key
// the game reads at two places (Ctrl, Shift, Alt, Enter) gives the first.
std::optional<KeyPlace> placeOfGameKey(Key key);

// A pressed key as a bind would name it, or why it cannot be bound.
struct PressedKey {
    std::string gameName; // empty when refused
    std::string refusal;  // empty when chosen
};

// The key the game reads for a key pressed with the system's `code`.
PressedKey keyPressed(std::uint32_t code, KeyCodes system);

// Why Escape is not bound: it stops a wait for a key too, wherever it is.
std::string escapeRefusal();

// When the player's keyboard labels the key named `gameName` otherwise than
// the game names it, what to tell them; otherwise empty. `label` is the
// layout's character for the key, in UTF-8 (empty when it has none).
std::string labelNote(std::string_view label, std::string_view gameName);

} // namespace core::console
