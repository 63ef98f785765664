#pragma once

#include "core/console/key_names.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// What `key` does once the game has run `config`: the command of the last
// bind of the key, its words joined by one space, or nothing when no bind is
// left. The text is read as the game's console reads it (see
// core/console/console_text.h), and the key is the key the game takes the
// name for (see core::console::keyNamed), so "KP_HOME", "kp_home" and the
// same key under another name are one key. Commands as the game runs them:
//   bind KEY WORDS...  binds; "bind KEY" alone only asks what the key does
//   unbind KEY         unbinds, given exactly one key
//   unbindall          unbinds every key
// A bind to an unknown key name is refused by the game and changes nothing.
std::optional<std::string> bindingIn(std::string_view config, std::string_view key);

// Every key `config` leaves bound, by key number, with its command: the same
// reading as bindingIn, for all keys at once.
std::map<console::Key, std::string> bindingsIn(std::string_view config);

// The first command of `binding` (a key's command) that the game holds while
// the key is down: a word starting with '+' (+attack, +forward ...).
std::optional<std::string> heldCommandOf(std::string_view binding);

// Every command of `binding` only talks: says, says to the team, makes a
// radio call or sets the name. An empty binding talks of nothing and counts.
bool onlyTalks(std::string_view binding);

// What the note under the bind preview tells about a bind line before it is
// appended to the first target.
struct KeyNote {
    // The key as the game reads it from the line (the line's second word).
    std::string key;
    // The game has a key of that name; otherwise the line would do nothing.
    bool knownKey = false;
    // The game's name for the key it binds, when `key` reads as another key
    // than it seems to name ("0xE9" is TAB).
    std::optional<std::string> readAs;
    // The game opens its console on the key: the bind never runs.
    bool opensConsole = false;
    // What the key does now in the first target.
    std::optional<std::string> binding;
    // What the bind takes from a key that moves or fires (see heldCommandOf).
    std::optional<std::string> heldCommand;
    // The key now does something besides talking (see onlyTalks): No is the
    // safer answer before it is replaced.
    bool doesMoreThanTalk = false;
    // The first target holds a NUL byte: the game stops reading the file
    // there, so a line appended after it would never run.
    bool targetStopsAtNul = false;
};

KeyNote keyNoteFor(std::string_view bindLine, std::string_view firstTargetText);

// The same with the first target read from `path` for display (see
// core::console::readConfigHead); a file that cannot be read counts as empty.
KeyNote keyNoteForFile(std::string_view bindLine, const std::string& path);

} // namespace core
