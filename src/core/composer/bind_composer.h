#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace core {

// What the main window has selected at the moment of Create Bind. Rows index
// kKeyTable, kKindTable and kSoundTable; texts are the game's bytes.
struct Selection {
    std::optional<std::size_t> key;
    std::optional<std::size_t> kind;
    std::optional<std::size_t> sound;
    std::string typedKeyName; // the key the player typed, for Other
    std::string message;      // the message the player typed
};

// What would make the line do something other than the window shows: the
// game would bind another key, no key, or play no radio call at all.
enum class BindGap {
    NoKind,            // no bind type chosen
    NoKey,             // no key chosen
    NoKeyName,         // Other chosen with an empty box
    KeyNameNotOneWord, // a blank, a control character, ';', '"', a byte beyond
                       // 0x7E or a comment mark in the Other key
    NoSound,           // VSay_Team with no radio sound chosen
    NoMessage,         // Name, Say or Say_Team with no word to say: the game
                       // does nothing for them
};

// The first gap in `selection`, in the order the window's areas are
// numbered; nothing when the line does what it shows.
std::optional<BindGap> gapIn(const Selection& selection);

// The key a line of `selection` would bind, under the name the game reads:
// nothing while no key is chosen or the typed name is not one key word.
std::optional<std::string> keyOf(const Selection& selection);

// Composes "bind " + key + kind + tail. A group with nothing selected keeps
// the piece of the previous bind, so the pieces live as long as the composer.
// A typed key goes in under the name the game sends it by (see
// core::console::keyNameAsSent).
class BindComposer {
public:
    // The line, kept until the next compose.
    const std::string& compose(const Selection& selection);

    // The key of the line last composed.
    const std::string& keypart() const { return keypart_; }

private:
    std::string keypart_;
    std::string typpart_;
    std::string tailpart_;
    std::string lastbind_;
};

} // namespace core
