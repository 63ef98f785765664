#pragma once

#include "core/composer/bind_composer.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The most characters the main window's message box holds.
inline constexpr std::size_t kMessageBoxLength = 132;

// Why a bind cannot be shown in the main window's areas as it is.
enum class Unshown {
    AnotherCommand,      // its command is none of name, say, say_team, vsay_team
    SeveralCommands,     // a ';' makes it run more than one command
    RadioCallNotOneWord, // vsay_team with no radio call, or with more words than one
    RadioCallUnknown,    // vsay_team with a radio call none of the ten sounds is
    MessageCharacter,    // the message holds a byte the box refuses: a control
                         // character, a quote, or one beyond 0x7E
    MessageTooLong,      // the message is longer than the box holds
};

// A bind read back into the main window's choices.
struct BindReading {
    // The key (its option, or Other with `keyName`), the kind, and the sound
    // or the message exactly as the bind holds it. The kind and the message
    // or radio call are filled in whenever the bind is one command of a kind,
    // even when it cannot be shown; the sound only when it is one of the ten.
    Selection selection;
    std::string radioCall; // vsay_team's call, as written
    std::optional<Unshown> unshown;
    // For AnotherCommand, the command's first word; for MessageCharacter,
    // the byte refused.
    std::string detail;
};

// Reads `command`, what `keyName` does as core::bindingsIn returns it, back
// into the choices that make it: its verb in any case, the message the
// words after it (from the first, blanks before it skipped, to the end of
// the command, colour codes, chat tokens and comments as written), the
// radio call among the ten sounds without regard to case.
BindReading readBind(std::string_view keyName, std::string_view command);

// The id a radio bind sends for row `row` of kSoundTable.
std::string_view soundId(std::size_t row);

} // namespace core
