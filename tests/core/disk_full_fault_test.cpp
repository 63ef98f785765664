// A full disk while each of the program's writes is under way. The child
// process doing the write may put no more than a set number of bytes into
// any one file (writes past it fail with EFBIG, as on a full disk); the test
// then checks that the failure was reported with the file and the reason,
// that no file lost a byte or holds half a write, and that no temporary file
// was left behind.

#include "core/composer/append_bind.h"
#include "core/composer/undo_append.h"
#include "core/files/atomic_file.h"
#include "core/files/backup_store.h"
#include "core/files/synchronise.h"
#include "core/settings/settings_file.h"
#include "support/fault_injection.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using core::TargetList;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Runs `work` in a child that may write no more than `limit` bytes to a file.
ChildOutcome underFileSizeLimit(rlim_t limit, const std::function<std::string()>& work)
{
    return runInChild([&] {
        limitFileSize(limit);
        return work();
    });
}

// The child finished and reported exactly these files, each with a reason.
void expectReported(const ChildOutcome& outcome, const std::vector<std::string>& paths)
{
    ASSERT_TRUE(outcome.exited) << "the child died of signal " << outcome.signal;
    std::istringstream lines(outcome.report);
    std::vector<std::string> reported;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        EXPECT_GT(line.size(), tab + 1) << "no reason given: " << line;
        reported.push_back(line.substr(0, tab));
    }
    EXPECT_EQ(reported, paths) << outcome.report;
}

// No half-made file anywhere under `folder`.
void expectNoTemporaries(const fs::path& folder)
{
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        EXPECT_FALSE(core::isTemporaryFileName(entry->path().filename().string())) << entry->path();
}

TEST(DiskFull, WritingTheSettingsKeepsTheOldList)
{
    TempFolder folder;
    const std::string path = folder.file("dims.dll");
    ASSERT_FALSE(core::writeSettingsFile(path, TargetList::fromTexts({"/old/sof2mp.cfg", "", "", "", "", "", "/g"})));
    const std::string before = readBytes(path);
    const TargetList longer = TargetList::fromTexts({std::string(64 * 1024, 'n'), "", "", "", "", "", ""});

    for (const rlim_t limit : {rlim_t{0}, rlim_t{before.size()}, rlim_t{32 * 1024}}) {
        const ChildOutcome outcome =
            underFileSizeLimit(limit, [&] { return describe(core::writeSettingsFile(path, longer)); });
        expectReported(outcome, {path});
        EXPECT_EQ(readBytes(path), before) << "limit " << limit;
        EXPECT_EQ(fileNamesIn(folder.path()), Names{"dims.dll"}) << "limit " << limit;
    }
}

// A limit a few bytes past the first target's size cuts the append part-way:
// through the line end put before the bind, or through the bind itself. The
// other target is small: it gets the line when the whole line fits.
struct AppendCase {
    const char* name;
    std::string content;
    rlim_t bytesAllowedPastEnd;
};

void PrintTo(const AppendCase& row, std::ostream* out) { *out << row.name; }

class DiskFullAppend : public ::testing::TestWithParam<AppendCase> {};

TEST_P(DiskFullAppend, EachTargetGetsTheWholeLineOrStaysAsItWas)
{
    const std::string line = "bind F1 say ^1hello";
    const std::string smallContent = "x\r\n";
    TempFolder folder;
    const std::string master = folder.file("sof2mp.cfg");
    const std::string other = folder.file("other.cfg");
    writeBytes(master, GetParam().content);
    writeBytes(other, smallContent);

    const rlim_t limit = GetParam().content.size() + GetParam().bytesAllowedPastEnd;
    const bool otherFits = smallContent.size() + line.size() + 2 <= limit;
    const TargetList targets = TargetList::fromTexts({master, "", other, "", "", "", ""});
    const ChildOutcome outcome =
        underFileSizeLimit(limit, [&] { return describe(core::appendBindLine(targets, line)); });

    expectReported(outcome, otherFits ? std::vector<std::string>{master} : std::vector<std::string>{master, other});
    EXPECT_EQ(readBytes(master), GetParam().content);
    EXPECT_EQ(readBytes(other), otherFits ? smallContent + line + "\r\n" : smallContent);
    EXPECT_EQ(fileNamesIn(folder.path()), (Names{"other.cfg", "sof2mp.cfg"}));
}

const std::string kConfig = std::string(4096, 's') + "\r\nseta name Player\r\n";

INSTANTIATE_TEST_SUITE_P(Limits, DiskFullAppend,
                         ::testing::Values(AppendCase{"NoRoomAtAll", kConfig, 0},
                                           AppendCase{"RoomForPartOfTheBind", kConfig, 10},
                                           AppendCase{"RoomForAllButTheLineEnd", kConfig, 20},
                                           AppendCase{"NoFinalLineEndRoomForHalfOfIt", "seta name Player", 1},
                                           AppendCase{"NoFinalLineEndRoomForItOnly", "seta name Player", 2}),
                         [](const ::testing::TestParamInfo<AppendCase>& info) { return std::string(info.param.name); });

// Synchronising one destination whose backup or whose new content does not
// fit, and one beside it that fits.
struct SyncCase {
    const char* name;
    std::size_t masterSize;
    std::size_t oldSize; // of the destination that does not fit
    bool backupKept;
};

void PrintTo(const SyncCase& row, std::ostream* out) { *out << row.name; }

class DiskFullSynchronise : public ::testing::TestWithParam<SyncCase> {};

TEST_P(DiskFullSynchronise, LeavesTheDestinationThatDidNotFitAsItWas)
{
    constexpr rlim_t kLimit = 64 * 1024;
    TempFolder folder;
    fs::create_directory(folder.path() / "game");
    const std::string master = folder.file("game/sof2mp.cfg");
    const std::string tooBig = folder.file("game/big.cfg");
    const std::string fits = folder.file("game/small.cfg");
    const std::string masterBytes(GetParam().masterSize, 'm');
    const std::string oldBytes(GetParam().oldSize, 'o');
    writeBytes(master, masterBytes);
    writeBytes(tooBig, oldBytes);
    writeBytes(fits, "small");
    core::BackupStore backups(folder.path() / "backups");
    const TargetList targets = TargetList::fromTexts({master, tooBig, fits, "", "", "", ""});

    const ChildOutcome outcome =
        underFileSizeLimit(kLimit, [&] { return describe(core::synchroniseTargets(targets, backups, true)); });

    // The small destination's backup always fits; its new content may not.
    const bool masterFits = masterBytes.size() <= kLimit;
    expectReported(outcome, masterFits ? std::vector<std::string>{tooBig} : std::vector<std::string>{tooBig, fits});
    EXPECT_EQ(readBytes(master), masterBytes);
    EXPECT_EQ(readBytes(tooBig), oldBytes);
    EXPECT_EQ(readBytes(fits), masterFits ? masterBytes : "small");
    EXPECT_EQ(fileNamesIn(folder.path() / "game"), (Names{"big.cfg", "small.cfg", "sof2mp.cfg"}));
    EXPECT_EQ(backups.backupsOf(tooBig).size(), GetParam().backupKept ? 1u : 0u);
    expectNoTemporaries(backups.folder());
}

INSTANTIATE_TEST_SUITE_P(Limits, DiskFullSynchronise,
                         ::testing::Values(SyncCase{"BackupDoesNotFit", 100, 256 * 1024, false},
                                           SyncCase{"NewContentDoesNotFit", 256 * 1024, 100, true}),
                         [](const ::testing::TestParamInfo<SyncCase>& info) { return std::string(info.param.name); });

// Taking a bind back writes a backup and a replacement: with no room for
// either, the file keeps the bind and is named.
TEST(DiskFull, UndoLeavesTheFileWithItsBind)
{
    TempFolder folder;
    const std::string path = folder.file("sof2mp.cfg");
    writeBytes(path, std::string(4096, 'x') + "\r\n");
    std::vector<core::AppendedBytes> written;
    ASSERT_TRUE(core::appendBindLine(TargetList::fromTexts({path, "", "", "", "", "", ""}), "bind F5 Say go", &written)
                    .empty());
    const std::string appended = readBytes(path);
    core::BackupStore backups(folder.path() / "backups");

    for (const rlim_t limit : {rlim_t{0}, rlim_t{1024}}) {
        const ChildOutcome outcome =
            underFileSizeLimit(limit, [&] { return describe(core::undoAppend(written, backups)); });
        expectReported(outcome, {path});
        EXPECT_EQ(readBytes(path), appended) << "limit " << limit;
    }
}

// Putting a copy back keeps what the target holds, then replaces it: with
// room for neither, or for the kept copy but not the bigger content put
// back, the target is left as it was and named.
TEST(DiskFull, RestoreLeavesTheTargetAsItWas)
{
    TempFolder folder;
    const std::string path = folder.file("sof2mp.cfg");
    const std::string earlier(8192, 'e');
    writeBytes(path, earlier);
    core::BackupStore backups(folder.path() / "backups");
    ASSERT_FALSE(backups.keep(path, core::BackupReason::ReplacedOnLeaving));
    const core::BackupCopy copy = backups.list().front().copies.front();
    const std::string now(1024, 'n');
    writeBytes(path, now);

    for (const rlim_t limit : {rlim_t{0}, rlim_t{4096}}) {
        const ChildOutcome outcome = underFileSizeLimit(limit, [&] {
            const auto failure = core::restoreBackup(copy, backups);
            return describe(failure ? core::FileErrors{*failure} : core::FileErrors{});
        });
        expectReported(outcome, {path});
        EXPECT_EQ(readBytes(path), now) << "limit " << limit;
        EXPECT_EQ(readBytes(copy.file.string()), earlier) << "limit " << limit;
        EXPECT_EQ(fileNamesIn(folder.path()), (Names{"backups", "sof2mp.cfg"})) << "limit " << limit;
        expectNoTemporaries(backups.folder());
    }
}

} // namespace
