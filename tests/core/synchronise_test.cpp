/*
 * Runs synchroniseTargets on real files in a temporary folder, then checks both the errors it
 * returns and what is on disk. SetUp writes a master file; a test builds a TargetList with
 * targets(), sometimes overwrites single slots with paths that helper cannot express, runs the
 * synchronisation and reads back the destinations and the backups. Three groups of cases are
 * tables of rows, two of them holding functions that build a path once the test's folder is known.
 * The fixture's backup store lies in the same temporary folder, so each test starts without
 * backups.
 */
#include "core/files/synchronise.h"

#include "core/files/backup_store.h"
#include "support/temp_folder_test.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include "support/fault_injection.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using core::BackupStore;
using core::synchroniseTargets;
using core::TargetList;

namespace {

// Files are written and read in binary here, so a copy that translated the \r\n line ends would no
// longer compare equal.
const std::string kMaster = "seta name Master\r\nbind F1 say hi\r\n";
#ifndef _WIN32
// Serves as both the user and the group id of the child process that gives up root.
constexpr unsigned kNobody = 65534;
#endif

class Synchronise : public TempFolderTest {
protected:
    void SetUp() override
    {
        // Opening a file for writing makes no folders, so "game" has to exist before the master is
        // written.
        std::filesystem::create_directory(path("game"));
        write(path("game/master.cfg"), kMaster);
    }

    // addrs is the master; the other slots are given as names in "game".
    TargetList targets(const std::array<std::string, 6>& others) const
    {
        // Slot 0 is the master, so others[i] goes to slots[i + 1]: others[0] becomes filea and
        // others[2] becomes filec. An empty name stays an empty text; with the prefix it would
        // name the folder "game/" instead of an unused slot.
        TargetList::Texts slots{path("game/master.cfg")};
        for (std::size_t i = 0; i < others.size(); ++i)
            slots[i + 1] = others[i].empty() ? "" : path("game/" + others[i]);
        return TargetList::fromTexts(slots);
    }

    // The final true says that the master held content at the start. MasterNotSpread calls
    // synchroniseTargets directly because it varies that flag.
    core::FileErrors synchronise(const TargetList& list) { return synchroniseTargets(list, backups, true); }

    // Constructing the store must not create its folder: the tests of refused masters check that
    // "backups" does not exist after the run.
    BackupStore backups{path("backups")};
};

TEST_F(Synchronise, MasterIsCopiedOverEveryNamedSlotOnly)
{
    write(path("game/b.cfg"), "old b");
    EXPECT_TRUE(synchronise(targets({"", "b.cfg", "", "", "", "new.cfg"})).empty());
    EXPECT_EQ(read(path("game/b.cfg")), kMaster);
    EXPECT_EQ(read(path("game/new.cfg")), kMaster);
    EXPECT_EQ(read(path("game/master.cfg")), kMaster);
    // The whole listing is compared, so a file made for an empty slot or a temporary file left
    // behind would fail the test too.
    EXPECT_EQ(namesIn(path("game")), (std::vector<std::string>{"b.cfg", "master.cfg", "new.cfg"}));
}

TEST_F(Synchronise, AllSixSlotsBecomeCopies)
{
    EXPECT_TRUE(synchronise(targets({"1", "2", "3", "4", "5", "6"})).empty());
    for (const std::string& slot : targets({"1", "2", "3", "4", "5", "6"}).others())
        EXPECT_EQ(read(slot), kMaster) << slot;
}

TEST_F(Synchronise, OnlyTheMasterNamedCopiesNothingAndReportsNothing)
{
    EXPECT_TRUE(synchronise(targets({"", "", "", "", "", ""})).empty());
    // Without a destination the master is not needed, so even an absent one is no error.
    TargetList missingMaster = targets({"", "", "", "", "", ""});
    missingMaster.addrs = path("game/absent.cfg");
    EXPECT_TRUE(synchronise(missingMaster).empty());
    EXPECT_EQ(namesIn(path("game")), std::vector<std::string>{"master.cfg"});
}

// Far larger than any configuration: slower, never wrong.
TEST_F(Synchronise, LargeFileIsCopiedWhole)
{
    // The 17 extra bytes leave a partial last piece: with a 64 KiB buffer, 1600 full blocks and
    // then 17 bytes.
    std::string big(100 * 1024 * 1024 + 17, '\0');
    // The letters repeat every 23 bytes, which shares no factor with a power of two, so a block
    // written at the wrong place shows. Offset 65536, for example, holds 'j' (65536 % 23 is 9),
    // while offset 0 holds 'a'.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>('a' + i % 23);
    write(path("game/master.cfg"), big);
    write(path("game/a.cfg"), "short");
    EXPECT_TRUE(synchronise(targets({"a.cfg", "", "", "", "", ""})).empty());
    EXPECT_EQ(read(path("game/a.cfg")), big);
}

// A master that cannot be read leaves every destination as it was.
struct MasterCase {
    const char* name;
    // Called inside the test with the path of "game", since that folder does not exist yet when
    // the table is built. It may create what it names, as fifo does.
    std::string (*make)(const std::string& game);
    // Only a part of the message: the test searches for it, so the surrounding text may change.
    const char* reason;
};

// GoogleTest finds this overload by argument type and prints the row's name. Without it the row
// would be shown as raw bytes, pointers included.
void PrintTo(const MasterCase& row, std::ostream* out) { *out << row.name; }

std::string emptySlot(const std::string&) { return ""; }
std::string missingFile(const std::string& game) { return game + "/typo.cfg"; }
std::string folder(const std::string& game) { return game; }
#ifndef _WIN32
// Opening a FIFO for reading normally waits for a writer, so code that simply opened this master
// would hang instead of reporting an error.
std::string fifo(const std::string& game)
{
    ::mkfifo((game + "/pipe.cfg").c_str(), 0666);
    return game + "/pipe.cfg";
}
#endif

class UnreadableMaster : public Synchronise, public ::testing::WithParamInterface<MasterCase> {};

TEST_P(UnreadableMaster, TouchesNoDestination)
{
    write(path("game/a.cfg"), "player's own a");
    TargetList list = targets({"a.cfg", "", "missing.cfg", "", "", ""});
    // Replaced after the list is built, so the master is the only bad entry and the destinations
    // are ordinary ones.
    list.addrs = GetParam().make(path("game"));

    const core::FileErrors failures = synchronise(list);

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, list.addrs);
    EXPECT_NE(failures[0].reason.find(GetParam().reason), std::string::npos) << failures[0].reason;
    EXPECT_EQ(read(path("game/a.cfg")), "player's own a");
    EXPECT_FALSE(std::filesystem::exists(path("game/missing.cfg")));
    // a.cfg exists and differs from the usual master, yet not even the backup folder was made: the
    // master has to be judged before the first backup.
    EXPECT_FALSE(std::filesystem::exists(path("backups")));
}

const MasterCase kMasterCases[] = {
    {"EmptySlot", emptySlot, "no file is named"},
    {"Missing", missingFile, "does not exist"},
    {"Folder", folder, "folder"},
#ifndef _WIN32
    {"Fifo", fifo, "not an ordinary file"},
#endif
};

// The row names become the ends of the test names, so they must be unique within the table.
INSTANTIATE_TEST_SUITE_P(Table, UnreadableMaster, ::testing::ValuesIn(kMasterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A slot naming the master itself is skipped, however it is spelled.
struct SelfCase {
    const char* name;
    // Returns another path to the master; the link rows create the link first.
    std::string (*spell)(const std::string& game);
};

void PrintTo(const SelfCase& row, std::ostream* out) { *out << row.name; }

std::string samePath(const std::string& game) { return game + "/master.cfg"; }
// Differs from the master's path as text, so comparing the two strings would not find them equal.
std::string otherSpelling(const std::string& game) { return game + "/../game/./master.cfg"; }
std::string doubledSeparators(const std::string& game) { return game + "//master.cfg"; }
std::string hardLink(const std::string& game)
{
    // A hard link is a second name for the same file, with nothing in the path to resolve. Only
    // the identity of the file shows that hard.cfg is the master.
    std::filesystem::create_hard_link(game + "/master.cfg", game + "/hard.cfg");
    return game + "/hard.cfg";
}
#ifdef _WIN32
// Both separators, and a name differing in case only.
std::string backslashesAndOtherCase(const std::string& game)
{
    // Windows ignores case when it looks up names by default, so this opens master.cfg.
    std::string spelled = game + "\\MASTER.cfg";
    for (char& c : spelled)
        if (c == '/')
            c = '\\';
    return spelled;
}
#else
std::string symbolicLink(const std::string& game)
{
    // A relative link target is resolved from the link's own folder, so "master.cfg" means the one
    // in "game".
    EXPECT_EQ(::symlink("master.cfg", (game + "/link.cfg").c_str()), 0);
    return game + "/link.cfg";
}
#endif

class SelfCopy : public Synchronise, public ::testing::WithParamInterface<SelfCase> {};

TEST_P(SelfCopy, NeverTouchesTheMaster)
{
    TargetList list = targets({"", "", "", "", "", "other.cfg"});
    // filea takes the alias, while other.cfg stays in the last slot to show that skipping one slot
    // does not end the run.
    list.filea = GetParam().spell(path("game"));

    EXPECT_TRUE(synchronise(list).empty());
    EXPECT_EQ(read(path("game/master.cfg")), kMaster);
    EXPECT_EQ(read(path("game/other.cfg")), kMaster);
    // A backup here would mean that the alias was treated as a destination before it was
    // recognised.
    EXPECT_TRUE(backups.backupsOf(list.filea).empty());
}

const SelfCase kSelfCases[] = {
    {"SamePath", samePath},
    {"OtherSpelling", otherSpelling},
    {"DoubledSeparators", doubledSeparators},
#ifdef _WIN32
    {"BackslashesAndOtherCase", backslashesAndOtherCase},
#else
    {"SymbolicLink", symbolicLink},
#endif
    {"HardLink", hardLink},
};

INSTANTIATE_TEST_SUITE_P(Table, SelfCopy, ::testing::ValuesIn(kSelfCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A read-only destination (no write permission; on Windows the read-only
// attribute) is refused and kept as it is, nothing of the refused copy is left
// behind, and the other destinations are still copied.
TEST_F(Synchronise, FailingDestinationsAreListedAndTheOthersStillCopied)
{
    write(path("game/locked.cfg"), "kept on purpose");
    setReadOnly(path("game/locked.cfg"));
    std::filesystem::create_directory(path("game/dir.cfg"));
    TargetList list = targets({"locked.cfg", "", "dir.cfg", "", "", "last.cfg"});
    // "nowhere" is never created, so this destination fails on its missing folder.
    list.fileb = path("nowhere/sof2mp.cfg");

    const core::FileErrors failures = synchronise(list);

    // Three of the four destinations fail, and the errors come in slot order. The copy to
    // last.cfg, after all three, succeeds and adds no entry.
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0], (core::FileError{list.filea, "the file is read-only"}));
    EXPECT_EQ(failures[1], (core::FileError{list.fileb, "its folder does not exist"}));
    EXPECT_EQ(failures[2], (core::FileError{list.filec, "it is a folder, not a file"}));
    EXPECT_EQ(read(path("game/locked.cfg")), "kept on purpose");
    EXPECT_TRUE(isReadOnly(path("game/locked.cfg")));
    EXPECT_EQ(read(path("game/last.cfg")), kMaster);
    EXPECT_EQ(namesIn(path("game")), (std::vector<std::string>{"dir.cfg", "last.cfg", "locked.cfg", "master.cfg"}));
    // Nothing of the read-only file was replaced, so it has no backup either.
    EXPECT_TRUE(backups.backupsOf(list.filea).empty());
}

// Permission bits and symbolic links, as POSIX systems have them.
#ifndef _WIN32
TEST_F(Synchronise, DestinationKeepsItsBitsAndSymbolicLinksAreWrittenThrough)
{
    write(path("game/private.cfg"), "old");
    ::chmod(path("game/private.cfg").c_str(), 0600);
    write(path("elsewhere.cfg"), "old");
    ASSERT_EQ(::symlink(path("elsewhere.cfg").c_str(), path("game/link.cfg").c_str()), 0);

    EXPECT_TRUE(synchronise(targets({"private.cfg", "link.cfg", "", "", "", ""})).empty());

    EXPECT_EQ(read(path("game/private.cfg")), kMaster);
    // A file made anew gets bits of its own, so 0600 survives a replacement only if it is carried
    // over.
    EXPECT_EQ(modeOf(path("game/private.cfg")), 0600u);
    // Renaming a new file over link.cfg would turn the link into an ordinary file and leave
    // elsewhere.cfg old. This check and the next rule that out.
    EXPECT_TRUE(std::filesystem::is_symlink(path("game/link.cfg")));
    EXPECT_EQ(read(path("elsewhere.cfg")), kMaster);
}
#endif

// Slots may name one file in several ways; it is copied and backed up once.
TEST_F(Synchronise, FileNamedByTwoSlotsIsBackedUpOnce)
{
    write(path("game/a.cfg"), "player's a");
    TargetList list = targets({"a.cfg", "", "new.cfg", "", "", ""});
    list.fileb = path("game/../game/a.cfg");
    // new.cfg does not exist before the run, so at the start these two slots can be matched only
    // by their paths, not by the identity of a file.
    list.filed = path("game/./new.cfg");
#ifndef _WIN32
    ASSERT_EQ(::symlink("a.cfg", path("game/link.cfg").c_str()), 0);
    list.filee = path("game/link.cfg");
#endif

    EXPECT_TRUE(synchronise(list).empty());

    EXPECT_EQ(read(path("game/a.cfg")), kMaster);
    EXPECT_EQ(read(path("game/new.cfg")), kMaster);
    const std::vector<core::BackupTarget> backedUp = backups.list();
    // filea and fileb, and on POSIX filee, lead to a.cfg; filec and filed lead to new.cfg. Only
    // a.cfg had old content, so one target with one copy is expected.
    ASSERT_EQ(backedUp.size(), 1u);
    ASSERT_EQ(backedUp[0].copies.size(), 1u);
    // A backup taken after the first copy would hold kMaster instead.
    EXPECT_EQ(read(backedUp[0].copies[0].file.string()), "player's a");
#ifndef _WIN32
    EXPECT_TRUE(std::filesystem::is_symlink(path("game/link.cfg")));
    EXPECT_EQ(namesIn(path("game")), (std::vector<std::string>{"a.cfg", "link.cfg", "master.cfg", "new.cfg"}));
#else
    EXPECT_EQ(namesIn(path("game")), (std::vector<std::string>{"a.cfg", "master.cfg", "new.cfg"}));
#endif
}

// A first file that is not the player's configuration is never spread over
// the others: one this run's binds made, one now empty, one named without its
// folder. Nothing is copied and the reason names the first file.
struct MasterNotSpreadCase {
    const char* name;
    // Handed to synchroniseTargets as it is. False refuses the master even when it has content by
    // now.
    bool heldContentAtStart;
    const char* masterContent; // nullptr: the first file is named "sof2mp.cfg", bare
    const char* reason;
};

void PrintTo(const MasterNotSpreadCase& row, std::ostream* out) { *out << row.name; }

class MasterNotSpread : public Synchronise, public ::testing::WithParamInterface<MasterNotSpreadCase> {};

TEST_P(MasterNotSpread, CopiesNothing)
{
    write(path("game/a.cfg"), "player's own a");
    TargetList list = targets({"a.cfg", "", "", "", "", ""});
    // With nullptr the master from SetUp stays on disk and only the path in the list loses its
    // folder.
    if (GetParam().masterContent)
        write(list.addrs, GetParam().masterContent);
    else
        list.addrs = "sof2mp.cfg";

    const core::FileErrors failures = synchroniseTargets(list, backups, GetParam().heldContentAtStart);

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, list.addrs);
    EXPECT_NE(failures[0].reason.find(GetParam().reason), std::string::npos) << failures[0].reason;
    EXPECT_EQ(read(path("game/a.cfg")), "player's own a");
    EXPECT_FALSE(std::filesystem::exists(path("backups")));
}

// Each row breaks one condition alone: the first has content and a full path, the second held
// content at the start, and the third differs only in its bare name.
const MasterNotSpreadCase kMasterNotSpreadCases[] = {
    {"MadeThisRun", false, "bind F1 say hi\r\n", "missing or empty when Quillet started"},
    {"EmptyNow", true, "", "it is empty"},
    {"NotAFullPath", true, nullptr, "not a full path"},
};

INSTANTIATE_TEST_SUITE_P(Table, MasterNotSpread, ::testing::ValuesIn(kMasterNotSpreadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Synchronise, ReplacedDestinationIsBackedUpFirst)
{
    write(path("game/a.cfg"), "player's a");
    EXPECT_TRUE(synchronise(targets({"a.cfg", "", "", "", "", ""})).empty());
    const auto kept = backups.backupsOf(path("game/a.cfg"));
    ASSERT_EQ(kept.size(), 1u);
    // Finding the old text, not kMaster, shows that the backup was taken before the file was
    // overwritten.
    EXPECT_EQ(read(kept[0].string()), "player's a");
    EXPECT_EQ(kept[0].parent_path(), backups.folderOf(path("game/a.cfg")));
    EXPECT_EQ(backups.list().front().copies.front().reason, core::BackupReason::ReplacedOnLeaving);
}

TEST_F(Synchronise, EqualOrNewDestinationNeedsNoBackup)
{
    write(path("game/a.cfg"), kMaster);
    // Content cannot tell a file left alone from one replaced by an identical copy, so its
    // identity is noted before the run.
    const auto before = fileIdentity(path("game/a.cfg"));

    EXPECT_TRUE(synchronise(targets({"a.cfg", "new.cfg", "", "", "", ""})).empty());

    EXPECT_EQ(fileIdentity(path("game/a.cfg")), before) << "an equal file is left as it is";
    EXPECT_TRUE(backups.backupsOf(path("game/a.cfg")).empty());
    // new.cfg did not exist, so there was no old content to keep.
    EXPECT_TRUE(backups.backupsOf(path("game/new.cfg")).empty());
}

#ifndef _WIN32
// A destination that exists but cannot be read may differ from the master:
// it is neither skipped as equal nor replaced without its backup, and the
// player hears why. Root reads anything, so then the synchronisation runs in
// a child without root's rights.
TEST_F(Synchronise, UnreadableDestinationIsReportedAndKept)
{
    write(path("game/a.cfg"), "player's a");
    // Write permission without read permission: the file is not read-only, but neither comparing
    // it nor backing it up can work.
    ASSERT_EQ(::chmod(path("game/a.cfg").c_str(), 0222), 0);
    // The child may run as another user, who needs to create the backup folder here and new.cfg in
    // "game".
    ASSERT_EQ(::chmod(root().c_str(), 0777), 0);
    ASSERT_EQ(::chmod(path("game").c_str(), 0777), 0);
    const TargetList list = targets({"a.cfg", "new.cfg", "", "", "", ""});

    const ChildOutcome outcome = runInChild([&] {
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups. Without root the three calls are skipped.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            return std::string("could not give up root");
        return describe(synchronise(list));
    });

    ASSERT_TRUE(outcome.exited);
    // rfind with position 0 can match only at the start, so the report must begin with this path,
    // a tab and the reason.
    EXPECT_EQ(outcome.report.rfind(list.filea + "\tno backup of it could be kept", 0), 0u) << outcome.report;
    // One line end means one failure, so new.cfg was copied without an error.
    EXPECT_EQ(std::count(outcome.report.begin(), outcome.report.end(), '\n'), 1) << outcome.report;
    // When the tests run without root, this process could not read the file either until it has
    // its read bit back.
    ASSERT_EQ(::chmod(path("game/a.cfg").c_str(), 0644), 0);
    EXPECT_EQ(read(path("game/a.cfg")), "player's a");
    EXPECT_EQ(read(path("game/new.cfg")), kMaster);
}
#endif

TEST_F(Synchronise, FailedBackupLeavesThatDestinationAlone)
{
    // A regular file at the store's path keeps the folder from being created, so the backup fails
    // even for root.
    write(path("backups"), "a file where the folder should be");
    write(path("game/a.cfg"), "player's a");

    const core::FileErrors failures = synchronise(targets({"a.cfg", "new.cfg", "", "", "", ""}));

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, path("game/a.cfg"));
    EXPECT_NE(failures[0].reason.find("no backup of it could be kept"), std::string::npos) << failures[0].reason;
    EXPECT_EQ(read(path("game/a.cfg")), "player's a");
    // A new file needs no backup, so the broken store does not stop this copy.
    EXPECT_EQ(read(path("game/new.cfg")), kMaster);
}

} // namespace
