// Targets that are not what they seem, or that change under the program:
// a symbolic link to nothing, a folder that is gone at the next exit, a
// first target that another program appends to while it is copied.

#include "core/composer/append_bind.h"
#include "core/files/backup_store.h"
#include "core/files/synchronise.h"
#include "support/fault_injection.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <future>
#include <thread>

namespace {

using core::TargetList;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Gives each test a first target in "game", a separate "copies" folder for destinations and a
// backup store beside them. Keeping destinations apart lets a test list "copies" and see at once
// whether a stray file was left there.
class OddFiles : public ::testing::Test {
protected:
    OddFiles()
    {
        for (const char* name : {"game", "copies"})
            fs::create_directory(folder.path() / name);
        writeBytes(master, "seta name Master\r\n");
    }

    // Synchronises with the master in slot 0 and the given six texts in slots 1 to 6, so a test
    // names only its destinations. The failures are returned, not checked, since some tests expect
    // them.
    core::FileErrors synchronise(const std::array<std::string, 6>& others)
    {
        TargetList::Texts slots{master};
        std::copy(others.begin(), others.end(), slots.begin() + 1);
        return core::synchroniseTargets(TargetList::fromTexts(slots), backups, true);
    }

    // Must stay the first member: the two below build their paths from it, and members are
    // initialised in the order they are declared.
    TempFolder folder;
    const std::string master = folder.file("game/sof2mp.cfg");
    core::BackupStore backups{folder.path() / "backups"};
};

TEST_F(OddFiles, DanglingLinkAsTargetIsWrittenThroughAndStaysALink)
{
    const std::string link = folder.file("copies/linked.cfg");
    const std::string linkedFile = folder.file("game/later.cfg");
    // A symbolic link may be made before the file it names exists, which is the state under test.
    fs::create_symlink(linkedFile, link);

    const TargetList targets = TargetList::fromTexts({link, "", "", "", "", "", ""});
    EXPECT_EQ(describe(core::appendBindLine(targets, "bind F1 say one")), "");
    // is_symlink looks at the link itself, so this fails if the write replaced the link with a
    // regular file.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readBytes(linkedFile), "bind F1 say one\r\n");

    // Makes the link dangle again, so synchronising meets the same state that appending did.
    fs::remove(linkedFile);
    EXPECT_EQ(describe(synchronise({link, "", "", "", "", ""})), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readBytes(linkedFile), readBytes(master));
    EXPECT_EQ(fileNamesIn(folder.path() / "copies"), Names{"linked.cfg"});
}

TEST_F(OddFiles, DestinationFolderGoneAtTheNextSynchronisationIsReportedNotMade)
{
    fs::create_directory(folder.path() / "other");
    const std::string kept = folder.file("copies/kept.cfg");
    const std::string lost = folder.file("other/lost.cfg");
    // Both destinations must work at first, so that the later failure can only come from the
    // folder's removal.
    ASSERT_TRUE(synchronise({kept, lost, "", "", "", ""}).empty());

    fs::remove_all(folder.path() / "other");
    // New content makes the last check meaningful: the kept copy can hold it only if the second
    // run still wrote there despite the other's failure.
    writeBytes(master, "seta name Changed\r\n");
    const core::FileErrors failures = synchronise({kept, lost, "", "", "", ""});

    // Fatal, because the next lines index the first failure.
    ASSERT_EQ(failures.size(), 1u) << describe(failures);
    EXPECT_EQ(failures[0].path, lost);
    EXPECT_FALSE(failures[0].reason.empty());
    EXPECT_FALSE(fs::exists(folder.path() / "other"));
    EXPECT_EQ(readBytes(kept), "seta name Changed\r\n");
}

// Another program appends whole chunks to the first target while it is
// copied. Each copy must be a prefix of what the first target became, at
// least as long as it was when the copy began; the first target itself
// holds its old bytes and the appended ones, nothing else.
TEST_F(OddFiles, FirstTargetGrowingWhileCopiedGivesWholePrefixes)
{
    constexpr std::size_t kChunk = 64 * 1024;
    // Bounds the growth at 512 chunks of 64 KiB, 32 MiB, however long the copying takes.
    constexpr int kMostChunks = 512;
    std::string original(32 * 1024 * 1024, 'm');
    // Stamps each 4096-byte block with its own number, so a block that is repeated, missing or
    // misplaced shows. The numbers run from 10000000 to 10008191, always eight digits, so
    // replacing eight bytes never changes the size.
    for (std::size_t at = 0; at < original.size(); at += 4096)
        original.replace(at, 8, std::to_string(10'000'000 + at / 4096));
    writeBytes(master, original);

    std::atomic<bool> stop{false};
    std::atomic<int> appended{0};
    // Holds the copying back until the file has begun to grow.
    std::promise<void> firstAppended;
    std::thread appender([&] {
        const int fd = ::open(master.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        const std::string chunk(kChunk, 'A');
        while (fd >= 0 && !stop && appended < kMostChunks) {
            // A failed or short write ends the loop uncounted, so the count covers whole chunks
            // only.
            if (::write(fd, chunk.data(), chunk.size()) != static_cast<ssize_t>(chunk.size()))
                break;
            if (++appended == 1)
                firstAppended.set_value();
        }
        // If no chunk was written, the waiting test must still be released or it would hang. The
        // promise is set once on either path, as a second set_value would throw.
        if (appended == 0)
            firstAppended.set_value();
        ::close(fd);
    });
    firstAppended.get_future().wait();
    // Read before the copying starts, and counted only after each write, so it is a lower bound:
    // with one chunk in, 33554432 + 65536 = 33619968 bytes.
    const std::size_t sizeAtStart = original.size() + kChunk * static_cast<std::size_t>(appended);

    const std::array<std::string, 3> copies{folder.file("copies/a.cfg"), folder.file("copies/b.cfg"),
                                            folder.file("copies/c.cfg")};
    const core::FileErrors failures = synchronise({copies[0], copies[1], copies[2], "", "", ""});
    // The appender must be stopped and joined before the final size is read. No fatal assertion
    // may come between its start and the join, since destroying a joinable thread ends the
    // program.
    stop = true;
    appender.join();

    EXPECT_TRUE(failures.empty()) << describe(failures);
    const std::string grown = readLargeFile(master);
    ASSERT_EQ(grown.size(), original.size() + kChunk * static_cast<std::size_t>(appended.load()));
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes of content.
    EXPECT_TRUE(grown.compare(0, original.size(), original) == 0) << "the first target's old bytes changed";
    EXPECT_EQ(grown.find_first_not_of('A', original.size()), std::string::npos) << "bytes other than the appended ones";
    // The copies may differ in length, as the file can grow between them, so each is checked on
    // its own against the final content.
    for (const std::string& copy : copies) {
        const std::string copied = readLargeFile(copy);
        EXPECT_GE(copied.size(), sizeAtStart) << copy;
        EXPECT_TRUE(copied.size() <= grown.size() && grown.compare(0, copied.size(), copied) == 0)
            << copy << " is not a prefix of the first target";
    }
    EXPECT_EQ(fileNamesIn(folder.path() / "copies"), (Names{"a.cfg", "b.cfg", "c.cfg"}));
}

} // namespace
