#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

    // An archive's bytes in memory, which must outlive the archive.
    struct Bytes {
        std::string_view bytes;
    };

    explicit GameArchive(const std::string& path);
    explicit GameArchive(Bytes bytes);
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

    // Where the bytes come from; public only for the reader's callbacks.
    struct Source;

private:
    // Where each entry's record lies in the central directory.
    struct DirectoryEntry {
        std::string name;
        std::uint64_t record = 0;
        std::uint64_t number = 0;
    };

    void open();
    bool readDirectory();
    void fail(int error);

    std::unique_ptr<Source> source_;
    void* archive_ = nullptr; // minizip's unzFile
    std::vector<DirectoryEntry> directory_;
    Opened opened_ = Opened::notAnArchive;
    std::string reason_;
};

} // namespace core
