#pragma once

#include <array>
#include <cstddef>
#include <string>

// Qt defines `slots` as a macro; keep it off this header so Qt code can include it.
#pragma push_macro("slots")
#undef slots

namespace core {

// The seven configuration files the player named: `addrs` is the master,
// `filea` .. `filef` are the others. An empty text names no file.
// Texts are the bytes of the paths as the file system spells them.
struct TargetList {
    static constexpr std::size_t kSlotCount = 7;
    using Slots = std::array<std::string, kSlotCount>;

    std::string addrs;
    std::string filea;
    std::string fileb;
    std::string filec;
    std::string filed;
    std::string filee;
    std::string filef;

    // Slot order: addrs, filea, fileb, filec, filed, filee, filef.
    Slots slots() const;
    static TargetList fromSlots(const Slots& texts);

    // filea .. filef, in order (the destinations of synchronisation).
    std::array<std::string, kSlotCount - 1> others() const;

    bool operator==(const TargetList& other) const { return slots() == other.slots(); }
    bool operator!=(const TargetList& other) const { return !(*this == other); }
};

} // namespace core

#pragma pop_macro("slots")
