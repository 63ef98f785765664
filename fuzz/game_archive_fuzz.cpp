// Any bytes as a .pk3, opened from memory: a look for a voice
// file never crashes, never reads an entry that is not under the limit, and
// gives bytes exactly as many as the archive's directory says.

#include "core/game/game_archive.h"

#include "core/game/voice_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
    const core::GameArchive archive(
        core::GameArchive::Bytes{std::string_view(reinterpret_cast<const char*>(data), size)});
    if (archive.opened() != core::GameArchive::Opened::yes) {
        require(!archive.reason().empty(), "an archive refused without a reason");
        return 0;
    }
    for (const std::string_view name : {"scripts/male1.voice", "scripts/female1.voice"}) {
        const core::ArchiveEntry entry = archive.find(name, core::kVoiceFileLimit);
        switch (entry.outcome) {
        case core::ArchiveEntry::Outcome::read:
            require(entry.size < core::kVoiceFileLimit && entry.bytes.size() == entry.size,
                    "an entry read over the limit or not as long as its size");
            core::readVoiceFile(entry.bytes);
            break;
        case core::ArchiveEntry::Outcome::tooLarge:
            require(entry.size >= core::kVoiceFileLimit && entry.bytes.empty(), "a small entry not read");
            break;
        case core::ArchiveEntry::Outcome::unreadable:
            require(!entry.reason.empty() && entry.bytes.empty(), "an unreadable entry without a reason");
            break;
        case core::ArchiveEntry::Outcome::absent:
            break;
        }
    }
    return 0;
}
