#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core::console {

// The value the setting `name` holds once the game has run `config`, or
// nothing when no command in it gives one. Names compare without regard to
// case. What sets a value, as the game's console has it:
//   set NAME WORDS...        the words joined by single spaces
//   seta|sets|setu NAME WORD exactly one word, else the command is refused
//   NAME WORD...             the first word only (the player's name setting,
//                            like every setting the game has, is known to it)
// and "reset NAME" or "cvar_restart" forget it again (the game's default,
// which the file does not tell). `name` names a setting, not a command.
std::optional<std::string> settingValue(std::string_view config, std::string_view name);

} // namespace core::console
