#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The game's voice files (scripts/male1.voice, scripts/female1.voice), read
// as the game's client reads them when it loads: what `vsay_team ID` finds.
namespace core {

// A voice file of this many bytes or more is ignored whole.
inline constexpr std::size_t kVoiceFileLimit = 16384;
// The game keeps this many calls of a file, and this many sounds of a call;
// what follows is read as the next call, or not at all.
inline constexpr std::size_t kMaxRadioCalls = 64;
inline constexpr std::size_t kMaxCallSounds = 64;
// An id or a text longer than this is cut.
inline constexpr std::size_t kMaxCallText = 63;

// One call: the id `vsay_team` names and, for each of its sounds, the text the
// team sees with it (the game picks one sound at random).
struct RadioCall {
    std::string id;
    std::vector<std::string> texts;

    bool operator==(const RadioCall& other) const { return id == other.id && texts == other.texts; }
};

using RadioCallList = std::vector<RadioCall>;

// The calls the game knows from a voice file's bytes, in file order. A file
// that does not start with a gender word (male, female, neuter) gives none; a
// block without its "{" ends the reading with the calls before it, and a file
// that ends inside a block loses that block.
RadioCallList readVoiceFile(std::string_view text);

// The first call named `id` (both cut as the game cuts them; ASCII letters
// compared without regard to case), or null.
const RadioCall* findRadioCall(const RadioCallList& calls, std::string_view id);

} // namespace core
