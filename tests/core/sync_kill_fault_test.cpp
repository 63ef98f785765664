// The program killed (SIGKILL: no clean-up runs) while it synchronises a
// 200 MB first target over three destinations, at several points: while a
// backup is written, as a copy starts, half-way through a copy, right after
// a copy replaced its destination. Each point is found by watching the file
// system, so the kill lands where it is meant to. Afterwards every
// destination holds its whole old content or the whole new one, the files
// left behind are exactly the temporary files, and the next synchronisation
// removes those and nothing else.

#include "core/files/atomic_file.h"
#include "core/files/backup_store.h"
#include "core/files/synchronise.h"
#include "support/fault_injection.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/inotify.h>

namespace {

using core::TargetList;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

constexpr std::size_t kBlockSize = 64 * 1024;
constexpr std::size_t kMasterSize = 200 * 1024 * 1024;
constexpr std::uintmax_t kHalfway = kMasterSize / 2;
constexpr int kEventTimeoutMs = 60'000;

// Blocks numbered in their first bytes, so a block out of place shows.
void writePatternFile(const std::string& path, std::size_t size, char filler)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string block(kBlockSize, filler);
    for (std::size_t at = 0; at < size; at += kBlockSize) {
        const std::string number = std::to_string(at / kBlockSize) + '\n';
        block.replace(0, number.size(), number);
        out.write(block.data(), static_cast<std::streamsize>(std::min(kBlockSize, size - at)));
    }
}

// Names that look like temporary files and are not: the player's own,
// which no clean-up may ever remove. The last is the temporary file of a
// file that is not a destination.
const Names kDecoys{".a.cfg.quillet-abc12",  ".a.cfg.quillet-abcdef7", "a.cfg.quillet-abcdef",
                    ".a.cfg.quillet_abcdef", ".a.cfg.quillet-abc-ef",  ".a.cfg.bak",
                    "quillet-abcdef",        ".z.cfg.quillet-abcdef"};

// Reports the file system events in one folder.
class FolderWatch {
public:
    explicit FolderWatch(const fs::path& folder) : folder_(folder), fd_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    {
        ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
    }
    ~FolderWatch() { ::close(fd_); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Waits until an event on a file for which `wanted(name, mask)` holds.
    bool waitFor(const std::function<bool(const std::string& name, std::uint32_t mask)>& wanted)
    {
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            pollfd ready{fd_, POLLIN, 0};
            if (::poll(&ready, 1, kEventTimeoutMs) <= 0)
                return false;
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && wanted(event->name, event->mask))
                    return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    const fs::path& folder() const { return folder_; }

private:
    fs::path folder_;
    int fd_;
};

struct KillPoint {
    const char* name;
    bool inBackups;          // watch the backup folder, else the destinations' folder
    std::string destination; // whose temporary (or, with renamed, whose file) to watch
    bool renamed;            // kill once the destination was replaced
    std::uintmax_t written;  // kill once its temporary holds this many bytes
};

class KilledSynchronisation : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        root_ = new TempFolder;
        for (const char* folder : {"game", "copies", "pristine", "backups"})
            fs::create_directory(root_->path() / folder);
        // Made ahead, so its backups can be watched from the first one.
        fs::create_directories(aBackups());
        writePatternFile(root_->file("game/sof2mp.cfg"), kMasterSize, 'm');
    }
    static void TearDownTestSuite()
    {
        delete root_;
        root_ = nullptr;
    }

    void SetUp() override
    {
        // Old contents of differing sizes; a's is large so its backup takes a while.
        writePatternFile(pristine("a.cfg"), 32 * 1024 * 1024, 'a');
        writeBytes(pristine("b.cfg"), "seta name b\r\n");
        writeBytes(pristine("c.cfg"), "");
        for (const char* name : {"a.cfg", "b.cfg", "c.cfg"})
            fs::copy_file(pristine(name), copy(name), fs::copy_options::overwrite_existing);
        for (const std::string& decoy : kDecoys)
            writeBytes(copy(decoy), "decoy " + decoy);
        writeBytes(root_->file("backups/notes.txt"), "the player's own notes");
    }

    static std::string pristine(const std::string& name) { return root_->file("pristine/" + name); }
    static std::string copy(const std::string& name) { return root_->file("copies/" + name); }
    static std::string master() { return root_->file("game/sof2mp.cfg"); }
    static fs::path aBackups() { return core::BackupStore(root_->path() / "backups").folderOf(copy("a.cfg")); }

    TargetList targets() const
    {
        return TargetList::fromTexts({master(), copy("a.cfg"), "", copy("b.cfg"), "", copy("c.cfg"), ""});
    }

    // Runs a synchronisation in a child and kills it at `point`; true when
    // the kill landed before the child finished.
    bool killAt(const KillPoint& point)
    {
        FolderWatch watch(point.inBackups ? aBackups() : root_->path() / "copies");
        const std::string destinationName = point.destination;
        const auto reached = [&](const std::string& name, std::uint32_t mask) {
            if (point.renamed)
                return (mask & IN_MOVED_TO) != 0 && name == destinationName;
            const bool temporary =
                point.inBackups ? core::isTemporaryFileName(name) : core::isTemporaryFileOf(name, destinationName);
            std::error_code error;
            return temporary && fs::file_size(watch.folder() / name, error) >= point.written && !error;
        };
        const ChildOutcome outcome = runInChild(
            [&] {
                core::BackupStore backups(root_->path() / "backups");
                return describe(core::synchroniseTargets(targets(), backups, true));
            },
            [&](pid_t child) {
                const bool found = watch.waitFor(reached);
                ::kill(child, SIGKILL);
                EXPECT_TRUE(found) << point.name << ": the kill point never came";
            });
        return !outcome.exited && outcome.signal == SIGKILL;
    }

    // Every destination is whole: its old content or the master's.
    void expectEachDestinationWhole(const std::string& when)
    {
        for (const char* name : {"a.cfg", "b.cfg", "c.cfg"})
            EXPECT_TRUE(sameBytes(copy(name), pristine(name)) || sameBytes(copy(name), master()))
                << name << " is neither old nor new " << when;
    }

    // Names in `folder` beyond the expected ones, which must all be temporary files.
    static std::size_t leftoversIn(const fs::path& folder, const std::function<bool(const std::string&)>& expected)
    {
        std::size_t leftovers = 0;
        for (const std::string& name : fileNamesIn(folder)) {
            if (expected(name))
                continue;
            EXPECT_TRUE(core::isTemporaryFileName(name)) << "unexpected file " << name << " in " << folder;
            ++leftovers;
        }
        return leftovers;
    }

    // The same, in the backup folder and each target's folder in it.
    static std::size_t leftoversInBackups(const std::function<bool(const std::string&)>& expected)
    {
        std::size_t leftovers = leftoversIn(root_->path() / "backups", expected);
        for (const auto& entry : fs::directory_iterator(root_->path() / "backups"))
            if (entry.is_directory())
                leftovers += leftoversIn(entry.path(), expected);
        return leftovers;
    }

    static bool isDestinationOrDecoy(const std::string& name)
    {
        return name == "a.cfg" || name == "b.cfg" || name == "c.cfg"
               || std::find(kDecoys.begin(), kDecoys.end(), name) != kDecoys.end();
    }

    static TempFolder* root_;
};

TempFolder* KilledSynchronisation::root_ = nullptr;

TEST_F(KilledSynchronisation, LeavesEveryDestinationWholeAndTheNextRunClearsOnlyItsTemporaries)
{
    const std::vector<KillPoint> points{
        {"BackupOfAStarted", true, "", false, 0},
        {"CopyOverAStarted", false, "a.cfg", false, 0},
        {"CopyOverAHalfWritten", false, "a.cfg", false, kHalfway},
        {"AReplaced", false, "a.cfg", true, 0},
        {"CopyOverBHalfWritten", false, "b.cfg", false, kHalfway},
    };
    const auto isBackup = [](const std::string& name) { return name == "notes.txt" || name[0] != '.'; };

    std::size_t leftoversSeen = 0;
    for (const KillPoint& point : points) {
        EXPECT_TRUE(killAt(point)) << point.name << ": the synchronisation ended before the kill";
        expectEachDestinationWhole(std::string("after the kill at ") + point.name);
        leftoversSeen += leftoversIn(root_->path() / "copies", isDestinationOrDecoy);
        leftoversSeen += leftoversInBackups(isBackup);
        EXPECT_EQ(readBytes(root_->file("backups/notes.txt")), "the player's own notes");
    }
    EXPECT_GT(leftoversSeen, 0u) << "no kill left a temporary file: the points missed the copying";

    // A backup killed part-way in an earlier second than any later backup
    // of the same file: no later writer has its name.
    core::BackupStore backups(root_->path() / "backups");
    ASSERT_FALSE(backups.backupsOf(copy("a.cfg")).empty());
    const std::string earlierBackup = backups.backupsOf(copy("a.cfg")).front().filename().string();
    writeBytes((aBackups() / ("." + earlierBackup + ".quillet-Zz0123")).string(), "half a backup");

    const core::FileErrors failures = core::synchroniseTargets(targets(), backups, true);
    EXPECT_TRUE(failures.empty()) << describe(failures);
    for (const char* name : {"a.cfg", "b.cfg", "c.cfg"})
        EXPECT_TRUE(sameBytes(copy(name), master())) << name;
    EXPECT_EQ(leftoversIn(root_->path() / "copies", isDestinationOrDecoy), 0u);
    EXPECT_EQ(leftoversInBackups(isBackup), 0u);
    for (const std::string& decoy : kDecoys)
        EXPECT_EQ(readBytes(copy(decoy)), "decoy " + decoy);
    EXPECT_EQ(readBytes(root_->file("backups/notes.txt")), "the player's own notes");
    // Every old content can still be had back from the backups.
    for (const char* name : {"a.cfg", "b.cfg", "c.cfg"}) {
        const std::vector<fs::path> kept = backups.backupsOf(copy(name));
        EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const fs::path& backup) {
            return sameBytes(backup.string(), pristine(name));
        })) << name;
    }
    EXPECT_EQ(fs::file_size(master()), kMasterSize);
}

} // namespace
