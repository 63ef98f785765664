/*
 * Finds the radio calls of the game a config file belongs to. The file's path gives the base
 * folder, then the archives of that folder and of its mp folder are gathered into one list, in the
 * order the game adds them. The list is walked from its end, and each voice file comes from the
 * first archive met that holds it, so the two may come from different archives. A folder or
 * archive that cannot be read on the way ends the reading with a problem instead of calls.
 */
#include "core/game/radio_calls.h"

#include "core/console/console_text.h"
#include "core/files/file_error.h"
#include "core/files/regular_file.h"
#include "core/game/game_archive.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace core {
namespace {

namespace fs = std::filesystem;

// A per-user VirtualStore mirrors the system drive: for a copy in
// DRIVE/Users/NAME/AppData/Local/VirtualStore/REST, the game's own files are
// in DRIVE/REST.
fs::path withoutVirtualStore(const fs::path& path)
{
    const std::vector<fs::path> parts(path.begin(), path.end());
    static constexpr std::string_view kStore[] = {"Users", "", "AppData", "Local", "VirtualStore"};
    constexpr std::size_t kStoreParts = std::size(kStore);
    // Starts at 1 because the drive must stand before "Users"; a path of fewer than six parts
    // never enters the loop.
    for (std::size_t start = 1; start + kStoreParts <= parts.size(); ++start) {
        bool matches = true;
        for (std::size_t at = 0; at < kStoreParts && matches; ++at)
            matches = kStore[at].empty() || console::sameName(parts[start + at].string(), kStore[at]);
        if (!matches)
            continue;
        // With /drive_c/Users/me/AppData/Local/VirtualStore/game/base, `start` is 2, parts 2 to 6
        // are left out and /drive_c/game/base remains.
        fs::path mirrored;
        for (std::size_t at = 0; at < parts.size(); ++at)
            if (at < start || at >= start + kStoreParts)
                mirrored /= parts[at];
        return mirrored;
    }
    return path;
}

// GAME/base for a GAME/base/mp/sof2mp.cfg, folder names in any case.
std::optional<fs::path> baseFolderOf(const std::string& target)
{
    const fs::path mp = withoutVirtualStore(fs::path(target)).parent_path();
    const fs::path base = mp.parent_path();
    // The file's own name is not checked. A relative base/mp/sof2mp.cfg is refused, as nothing
    // stands before base, and the disk is asked last.
    if (!console::sameName(mp.filename().string(), "mp") || !console::sameName(base.filename().string(), "base")
        || base.parent_path().empty() || !isFolder(base))
        return std::nullopt;
    return base;
}

// The game sorts a folder's archives by name, comparing signed characters,
// ASCII letters in upper case and '\' and ':' as '/'.
int sortKey(const std::string& name, std::size_t at)
{
    // The end of a name counts as 0, so "a" sorts before "ab" but after "a" followed by a byte
    // from 0x80 on, whose key is negative.
    if (at >= name.size())
        return 0;
    const char character = name[at];
    if (character == '\\' || character == ':')
        return '/';
    return static_cast<signed char>(console::upperLetter(character));
}

bool sortsBefore(const std::string& left, const std::string& right)
{
    const std::size_t length = std::max(left.size(), right.size());
    for (std::size_t at = 0; at <= length; ++at) {
        const int leftKey = sortKey(left, at);
        const int rightKey = sortKey(right, at);
        // The first difference decides: pak10.pk3 sorts before pak2.pk3 because '1' is below '2',
        // so pak2.pk3 is added later and overrides it.
        if (leftKey != rightKey)
            return leftKey < rightKey;
    }
    return false;
}

bool isArchiveName(const std::string& name)
{
    // The length is tested first, since `size() - 4` would wrap round for a shorter name.
    return name.size() >= 4 && console::sameName(std::string_view(name).substr(name.size() - 4), ".pk3");
}

RadioCallsProblem unreadable(const fs::path& path, const std::string& reason)
{
    return {RadioCallsProblem::Kind::unreadable, path.string(), reason};
}

// Adds the archives of `folder` in the order the game adds them.
std::optional<RadioCallsProblem> addArchives(const fs::path& folder, std::vector<fs::path>& archives)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // An entry whose type cannot be told is passed over without ending the listing, unlike a
        // failure in `error`.
        std::error_code ignored;
        const std::string name = entry->path().filename().string();
        if (isArchiveName(name) && entry->is_regular_file(ignored))
            names.push_back(name);
    }
    if (error)
        return unreadable(folder, systemReason(error));
    std::stable_sort(names.begin(), names.end(), sortsBefore);
    for (const std::string& name : names)
        archives.push_back(folder / name);
    return std::nullopt;
}

// Takes `name` from `archive` into `found` when the archive holds it.
std::optional<RadioCallsProblem> takeVoiceFile(const GameArchive& archive, const fs::path& path, std::string_view name,
                                               VoiceFileFound& found)
{
    ArchiveEntry entry = archive.find(name, kVoiceFileLimit);
    switch (entry.outcome) {
    case ArchiveEntry::Outcome::absent:
        break;
    case ArchiveEntry::Outcome::unreadable:
        return unreadable(path, entry.reason);
    // An entry of 16384 bytes or more comes with empty `bytes`, which parse to no calls. Its
    // archive is still recorded, so the search stops there and does not fall back to a smaller
    // file in an earlier archive.
    case ArchiveEntry::Outcome::tooLarge:
    case ArchiveEntry::Outcome::read:
        found.archive = path.string();
        found.size = entry.size;
        found.calls = readVoiceFile(entry.bytes);
        break;
    }
    return std::nullopt;
}

// Starts from a fresh result, so calls found before the problem are not handed out with it.
RadioCallsRead failed(RadioCallsProblem problem)
{
    RadioCallsRead read;
    read.problem = std::move(problem);
    return read;
}

} // namespace

namespace {

// The pointer reaches into `voice`, so it must not be used once that list is changed or destroyed.
const std::vector<std::string>* textsIn(const VoiceFileFound& voice, std::string_view id)
{
    const RadioCall* call = findRadioCall(voice.calls, id);
    return call ? &call->texts : nullptr;
}

} // namespace

const std::vector<std::string>* RadioCalls::textsOf(std::string_view id) const { return textsIn(male, id); }

const std::vector<std::string>* RadioCalls::femaleTextsOf(std::string_view id) const { return textsIn(female, id); }

RadioCallsRead readRadioCalls(const std::string& firstTargetPath)
{
    const std::optional<fs::path> base = baseFolderOf(firstTargetPath);
    if (!base)
        return failed({RadioCallsProblem::Kind::noGameFolder, firstTargetPath, {}});

    std::vector<fs::path> archives;
    if (auto problem = addArchives(*base, archives))
        return failed(*problem);
    // The name is taken from the target to keep its letter case. The folder may be absent beside
    // the game's own files when the target is a VirtualStore copy, hence the test.
    const fs::path mp = fs::path(firstTargetPath).parent_path().filename();
    if (isFolder(*base / mp))
        if (auto problem = addArchives(*base / mp, archives))
            return failed(*problem);
    if (archives.empty())
        return failed({RadioCallsProblem::Kind::noArchives, base->string(), {}});

    // The archive added last is searched first.
    RadioCallsRead read;
    VoiceFileFound& male = read.calls.male;
    VoiceFileFound& female = read.calls.female;
    for (auto path = archives.rbegin(); path != archives.rend(); ++path) {
        if (!male.archive.empty() && !female.archive.empty())
            break;
        const GameArchive archive(path->string());
        if (archive.opened() == GameArchive::Opened::notAnArchive)
            continue;
        if (archive.opened() == GameArchive::Opened::unreadable)
            return failed(unreadable(*path, archive.reason()));
        // A filled `archive` marks a voice file as found, which keeps earlier archives from
        // replacing it.
        for (auto [name, found] : {std::pair{kMaleVoiceFile, &male}, std::pair{kFemaleVoiceFile, &female}})
            if (found->archive.empty())
                if (auto problem = takeVoiceFile(archive, *path, name, *found))
                    return failed(*problem);
    }
    if (male.archive.empty() && female.archive.empty())
        return failed({RadioCallsProblem::Kind::noVoiceFile, base->string(), {}});
    return read;
}

} // namespace core
