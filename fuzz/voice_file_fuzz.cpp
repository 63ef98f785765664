// Any bytes as a voice file: the reader never keeps more calls, sounds or
// characters than the game, never keeps a word with a blank the game would
// have split it at, and the lookup finds each call it kept by its own id.

#include "core/game/voice_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const core::RadioCallList calls = core::readVoiceFile(text);

    require(calls.size() <= core::kMaxRadioCalls, "more calls than the game keeps");
    require(size < core::kVoiceFileLimit || calls.empty(), "a file the game refuses gave calls");
    for (const core::RadioCall& call : calls) {
        require(!call.id.empty() && call.id.size() <= core::kMaxCallText, "an id empty or longer than the game keeps");
        require(call.texts.size() <= core::kMaxCallSounds, "more sounds than the game keeps");
        for (const std::string& chat : call.texts) {
            require(!chat.empty() && chat.size() <= core::kMaxCallText, "a text empty or longer than the game keeps");
            require(chat.find('\0') == std::string::npos, "a text holds a NUL");
        }
        const core::RadioCall* found = core::findRadioCall(calls, call.id);
        require(found != nullptr && found <= &call, "a kept call is not found by its id");
    }
    return 0;
}
