#pragma once

#include "core/game/voice_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The radio calls the player's game knows, read from its own archives.
namespace core {

// Where the game looks for the calls of a male and of a female voice.
inline constexpr std::string_view kMaleVoiceFile = "scripts/male1.voice";
inline constexpr std::string_view kFemaleVoiceFile = "scripts/female1.voice";

// One voice file as the game finds it.
struct VoiceFileFound {
    // The .pk3 the game reads it from; empty when no archive holds it.
    std::string archive;
    // Its size: from kVoiceFileLimit bytes on the game ignores it, and
    // `calls` stays empty.
    std::uint64_t size = 0;
    RadioCallList calls;
};

struct RadioCalls {
    VoiceFileFound male;
    VoiceFileFound female;

    // The texts the team may see for `vsay_team id` from a speaker whose
    // model is not female: male1.voice's, with no fallback to the other file
    // (the SDK's cg_servercmds.c, in its CG_VoiceChat functions, looks in
    // the one file cg_players.c chose by the speaker's model). Null when that file lacks the id, and
    // then the game does nothing; empty for a call with no sound.
    const std::vector<std::string>* textsOf(std::string_view id) const;
    // The same for a speaker with a female model, from female1.voice.
    const std::vector<std::string>* femaleTextsOf(std::string_view id) const;
};

// Why the radio calls could not be read, and the file or folder concerned.
struct RadioCallsProblem {
    enum class Kind {
        noGameFolder, // `path`, the target, is not GAME/base/mp/sof2mp.cfg
        noArchives,   // no .pk3 in `path` (GAME/base) nor in its mp folder
        noVoiceFile,  // no archive in `path` (GAME/base) or its mp folder holds a voice file
        unreadable,   // the folder or archive `path` could not be read: `reason`
    };
    Kind kind = Kind::noGameFolder;
    std::string path;
    // For `unreadable`, in the player's words, as FileError gives them.
    std::string reason;

    bool operator==(const RadioCallsProblem& other) const
    {
        return kind == other.kind && path == other.path && reason == other.reason;
    }
};

struct RadioCallsRead {
    RadioCalls calls; // empty when there is a problem
    std::optional<RadioCallsProblem> problem;
};

// Reads the calls of the game whose sof2mp.cfg is `firstTargetPath`
// (GAME/base/mp/sof2mp.cfg, or a per-user VirtualStore copy of it): the
// archives in GAME/base and then GAME/base/mp, each folder's in the order the
// game sorts them, a later archive overriding an earlier one. Reads only the
// archives' directories and the two voice files; may take a while on a slow
// disk, so the windows call it off their own thread.
RadioCallsRead readRadioCalls(const std::string& firstTargetPath);

} // namespace core
