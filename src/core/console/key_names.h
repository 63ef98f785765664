#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace core::console {

// A key as the game's bindings know it: its number (0 to 255). A character
// is its own number, "0xNN" names the number NN, and the named keys have the
// numbers of the game's keycodes.h, so "0xa1" and "KP_HOME" are one key.
using Key = int;

struct KeyName {
    std::string_view name;
    Key key;
};

// The game's key table, one row per name: the names a bind takes besides a
// single character and "0xNN".
extern const std::array<KeyName, 112> kKeyNames;

// The key the game binds for `name`, or nothing when it refuses the name:
//  - one character stands for itself, as typed (the game tells "a" from "A");
//  - "0x" and two more characters is a key number in hexadecimal, read as the
//    game reads it: lower-case digits only, any other character counting 0;
//  - any other name is looked up in the table without regard to case.
std::optional<Key> keyNamed(std::string_view name);

// The name the game's table gives `key`; a character key is its character,
// and any other key "0xNN" (two lower-case hexadecimal digits).
std::string nameOfKey(Key key);

// `name` is "0x" and two digits of which one is no lower-case hexadecimal
// digit: the game counts it 0, so "0xE9" binds key 0x09, TAB, and not the
// key the name seems to say.
bool misreadsHexDigits(std::string_view name);

// The game opens its console on these keys before it looks at any bind, so
// a bind on them never runs.
bool opensConsole(Key key);

// The name a bind needs for the key a player typed as `name`: the game sends
// letters in lower case, so a single upper-case letter, a key that is never
// pressed, becomes its lower-case letter. Any other name stays as it is.
std::string keyNameAsSent(std::string_view name);

} // namespace core::console
