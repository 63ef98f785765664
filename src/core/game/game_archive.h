#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// libzip's archive and data source.
struct zip;
struct zip_source;

namespace core {

// What a look for one file in an archive found.
struct ArchiveEntry {
    enum class Outcome {
        absent,     // no entry of that name
        tooLarge,   // there, but `size` is not under the limit: not read
        read,       // there and read into `bytes`
        unreadable, // there, but it could not be read: `reason`
    };
    Outcome outcome = Outcome::absent;
    std::uint64_t size = 0; // as the archive's directory gives it, when there
    std::string bytes;
    std::string reason; // the player's words
};

// One of the game's .pk3 archives (zip files), open for reading. Opening it
// reads only its end and its central directory; each look reads at most the
// one entry it finds.
class GameArchive {
public:
    enum class Opened {
        yes,
        notAnArchive, // not a zip the game can open: the game passes over it
        unreadable,   // the system could not read it: `reason`
    };

    explicit GameArchive(const std::string& path);
    // The archive held in `source`, which it takes over.
    explicit GameArchive(zip_source* source);
    ~GameArchive();
    GameArchive(const GameArchive&) = delete;
    GameArchive& operator=(const GameArchive&) = delete;

    Opened opened() const { return opened_; }
    const std::string& reason() const { return reason_; }

    // The entry the game's file system finds for `name`: entry names are
    // compared with ASCII letters in either case and '\' or ':' taken for
    // '/', and of several that match, the last in the directory wins. Read
    // only when its size is under `limit`.
    ArchiveEntry find(std::string_view name, std::uint64_t limit) const;

private:
    void open(zip_source* source);

    zip* archive_ = nullptr;
    Opened opened_ = Opened::notAnArchive;
    std::string reason_;
};

} // namespace core
