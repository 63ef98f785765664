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
    std::string keyText; // Text1, the free key name
    std::string message; // Text3
};

// Composes "bind " + key + kind + tail. A group with nothing selected keeps
// the piece of the previous bind, so the pieces live as long as the composer.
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
