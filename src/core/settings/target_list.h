#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace core {

// The seven configuration files the player named: `addrs` is the master,
// `filea` .. `filef` are the others. An empty text names no file.
// Texts are the bytes of the paths as the file system spells them.
struct TargetList {
    static constexpr std::size_t kSlotCount = 7;
    using Texts = std::array<std::string, kSlotCount>;

    std::string addrs;
    std::string filea;
    std::string fileb;
    std::string filec;
    std::string filed;
    std::string filee;
    std::string filef;

    // Slot order: addrs, filea, fileb, filec, filed, filee, filef.
    Texts texts() const;
    static TargetList fromTexts(const Texts& texts);

    // filea .. filef, in order (the destinations of synchronisation).
    std::array<std::string, kSlotCount - 1> others() const;

    bool operator==(const TargetList& other) const { return texts() == other.texts(); }
    bool operator!=(const TargetList& other) const { return !(*this == other); }
};

} // namespace core
