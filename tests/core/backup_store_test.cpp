/*
 * Checks BackupStore and core::restoreBackup on real folders. keep copies what a target holds at
 * that moment into a folder derived from the target's path, so the tests rewrite the target
 * between calls to tell the copies apart. backupsOf gives one target's copies oldest first, while
 * list gives all targets with their copies newest first, so front and back swap meaning between
 * the two. restoreBackup takes a copy from list, keeps the target's present content through the
 * same store, then writes the copy back.
 */
#include "core/files/backup_store.h"

#include "core/files/content_hash.h"
#include "support/temp_folder_test.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

using core::BackupReason;
using core::BackupStore;
namespace fs = std::filesystem;

namespace {

// A target's full path as the store records it: absolute, with the system's separators.
std::string recorded(const std::string& path) { return fs::absolute(path).lexically_normal().string(); }

class Backups : public TempFolderTest {
protected:
    // Constructing the store creates nothing on disk: one test below still puts a plain file at
    // this path before the first keep.
    BackupStore store{path("backups")};

    // Creates the folders above the file as well, overwrites a file already there, and returns the
    // full path that keep expects.
    std::string made(const std::string& name, const std::string& content)
    {
        fs::create_directories(fs::path(path(name)).parent_path());
        write(path(name), content);
        return path(name);
    }

    std::vector<std::string> contentsOf(const std::vector<fs::path>& files)
    {
        // A file that cannot be read appears as "<missing>", so the comparison fails with a
        // readable list instead of reading an empty optional.
        std::vector<std::string> contents;
        for (const fs::path& file : files)
            contents.push_back(read(file.string()).value_or("<missing>"));
        return contents;
    }
};

TEST_F(Backups, KeepsEachTargetInAFolderNamedForItWithItsPathAndTimedCopies)
{
    const std::string target = made("game dir/base/mp/sof2mp.cfg", "first");
    ASSERT_FALSE(store.keep(target, BackupReason::ReplacedOnLeaving));
    write(target, "second");
    ASSERT_FALSE(store.keep(target, BackupReason::BeforeUndo));
    write(target, "third");
    ASSERT_FALSE(store.keep(target, BackupReason::BeforeRestore));

    ASSERT_EQ(namesIn(path("backups")).size(), 1u);
    const fs::path folder = path("backups") + "/" + namesIn(path("backups")).front();
    // The leading ".*" takes whatever folder names of the temporary path fit in front. The eight
    // hexadecimal digits tell apart paths whose readable parts are equal.
    EXPECT_TRUE(std::regex_match(folder.filename().string(), std::regex(".*game dir_base_mp_sof2mp\\.cfg [0-9a-f]{8}")))
        << folder.filename();
    // The folder's name is shortened and altered, so the full path can only be had from this file.
    EXPECT_EQ(read((folder / BackupStore::kTargetFileName).string()), recorded(target));

    // Three copies, likely in one second: none overwrote another.
    const auto kept = store.backupsOf(target);
    EXPECT_EQ(contentsOf(kept), (std::vector<std::string>{"first", "second", "third"}));
    // The number appears only when a name is taken: three copies in one second end up plain, (2)
    // and (3). It is optional here because the clock may move on between the calls.
    const std::regex copyName("\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d( \\([23]\\))? (replaced on leaving|before an "
                              "undo|before a restore)\\.cfg");
    ASSERT_EQ(kept.size(), 3u);
    for (const fs::path& copy : kept)
        EXPECT_TRUE(std::regex_match(copy.filename().string(), copyName)) << copy.filename();
    EXPECT_NE(kept[0].filename().string().find("replaced on leaving"), std::string::npos);
    EXPECT_NE(kept[2].filename().string().find("before a restore"), std::string::npos);
    // Another spelling of the same path shares its copies.
    EXPECT_EQ(store.backupsOf(path("game dir/base/../base/mp/sof2mp.cfg")), kept);
}

struct FolderNameCase {
    const char* name;
    const char* target;
    const char* readable; // the folder's name before the hash
};

void PrintTo(const FolderNameCase& row, std::ostream* out) { *out << row.name; }

class BackupFolderNames : public ::testing::TestWithParam<FolderNameCase> {};

TEST_P(BackupFolderNames, TellTheTargetInCharactersEverySystemTakes)
{
    // Folder names are worked out from the path's text, so the targets in the table need not
    // exist.
    const BackupStore store("backups");
    const std::string name = store.folderOf(GetParam().target).filename().string();
    // The readable part is used as a pattern, so its special characters are escaped first:
    // sof2mp.cfg becomes sof2mp\.cfg, and its dot matches only a dot.
    EXPECT_TRUE(std::regex_match(
        name, std::regex(std::regex_replace(GetParam().readable, std::regex("[.()+]"), "\\$&") + " [0-9a-f]{8}")))
        << name;
    // 48 for the readable part, one blank and eight digits of hash.
    EXPECT_LE(name.size(), 57u);
}

// Folders are added from the file upwards while the whole stays within 48 characters. The first
// path comes to 46 and keeps them all; with "Program Files (x86)" the second would come to 49, so
// it starts at Raven. A run of characters that some system refuses becomes one dash, a dot at the
// very front goes, and a file name too long by itself is cut, extension included.
INSTANTIATE_TEST_SUITE_P(
    Paths, BackupFolderNames,
    ::testing::Values(FolderNameCase{"FoldersNearestTheFileFirst", "/home/joe/.wine/drive_c/SOF2/base/mp/sof2mp.cfg",
                                     "home_joe_.wine_drive_c_SOF2_base_mp_sof2mp.cfg"},
                      FolderNameCase{"WindowsPathWithoutItsDrive",
                                     "C:\\Program Files (x86)\\Raven\\SOF2\\base\\mp\\sof2mp.cfg",
                                     "Raven_SOF2_base_mp_sof2mp.cfg"},
                      FolderNameCase{"UnsafeAndAccentedCharacters",
                                     "/g/J\xc3\xb6"
                                     "e's <cfg>|?*:\"/sof2mp.cfg",
                                     "g_J-e-s -cfg-_sof2mp.cfg"},
                      FolderNameCase{"NoHiddenFolder", "/.x/.sof2mp.cfg", "x_.sof2mp.cfg"},
                      FolderNameCase{"LongNameCut",
                                     "/g/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.cfg",
                                     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}),
    [](const ::testing::TestParamInfo<FolderNameCase>& info) { return std::string(info.param.name); });

TEST_F(Backups, TwoTargetsNeverShareAFolder)
{
    // Both files have the same name, so only their folders can keep the copies apart.
    const std::string one = made("one/sof2mp.cfg", "one");
    const std::string two = made("two/sof2mp.cfg", "two");
    // A folder already holding another path under this target's name and hash.
    const fs::path taken = store.folderOf(one);
    fs::create_directories(taken);
    write((taken / BackupStore::kTargetFileName).string(), "/somewhere/else/sof2mp.cfg");

    // The folder's name matches this target, but the path recorded in it does not, so keep has to
    // read that record and choose another folder.
    ASSERT_FALSE(store.keep(one, BackupReason::ReplacedOnLeaving));
    ASSERT_FALSE(store.keep(two, BackupReason::ReplacedOnLeaving));

    EXPECT_EQ(contentsOf(store.backupsOf(one)), std::vector<std::string>{"one"});
    EXPECT_EQ(contentsOf(store.backupsOf(two)), std::vector<std::string>{"two"});
    EXPECT_NE(store.backupsOf(one).front().parent_path(), taken);
    // The folder of the other path gained no copy, and its record is still the only file in it.
    EXPECT_EQ(namesIn(taken), std::vector<std::string>{BackupStore::kTargetFileName});
}

TEST_F(Backups, KeepsTheNewestTwentyOfEachTarget)
{
    const std::string other = made("a.cfg", "other path");
    ASSERT_FALSE(store.keep(other, BackupReason::BeforeUndo));
    const std::string target = made("b.cfg", "");
    // Three more than are kept: versions 1 to 3 go, and 4 to 23 are the twenty left.
    for (int i = 1; i <= 23; ++i) {
        write(target, "version " + std::to_string(i));
        ASSERT_FALSE(store.keep(target, BackupReason::ReplacedOnLeaving));
    }
    const fs::path folder = store.folderOf(target);
    // A file the store did not make: it must not be counted among the twenty, and the next keep,
    // which drops a copy again, must not remove it.
    write((folder / "notes.txt").string(), "not ours");

    std::vector<std::string> expected;
    for (int i = 4; i <= 23; ++i)
        expected.push_back("version " + std::to_string(i));
    // Copies made within one second differ only by the number in their names, which has to be
    // ordered as a number: as text, (10) would come before (2).
    EXPECT_EQ(contentsOf(store.backupsOf(target)), expected) << "oldest first";
    // The limit holds for each target by itself, so 23 copies of one file push out none of
    // another's.
    EXPECT_EQ(store.backupsOf(other).size(), 1u);
    write(target, "version 24");
    ASSERT_FALSE(store.keep(target, BackupReason::ReplacedOnLeaving));
    EXPECT_EQ(read((folder / "notes.txt").string()), "not ours");
    EXPECT_EQ(store.backupsOf(target).size(), BackupStore::kKeptPerFile);
}

TEST_F(Backups, ListsEveryTargetByPathWithItsCopiesNewestFirst)
{
    const std::string second = made("z/sof2mp.cfg", "zz");
    const std::string first = made("a/sof2mp.cfg", "a");
    // Kept first although its path sorts last, so the order of the list cannot come from the order
    // of keeping.
    ASSERT_FALSE(store.keep(second, BackupReason::ReplacedOnLeaving));
    ASSERT_FALSE(store.keep(first, BackupReason::BeforeUndo));
    write(first, "aaaa");
    ASSERT_FALSE(store.keep(first, BackupReason::BeforeRestore));
    // Neither a folder without a target nor a stray file is a copy.
    fs::create_directories(path("backups/stray"));
    write(path("backups/stray/2026-01-01 00-00-00 replaced on leaving.cfg"), "?");
    write((store.folderOf(first) / "readme.txt").string(), "?");

    const std::vector<core::BackupTarget> targets = store.list();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].path, recorded(first));
    EXPECT_EQ(targets[1].path, recorded(second));
    ASSERT_EQ(targets[0].copies.size(), 2u);
    const core::BackupCopy& newest = targets[0].copies[0];
    EXPECT_EQ(newest.target, recorded(first));
    EXPECT_EQ(newest.reason, BackupReason::BeforeRestore);
    // The size is that of the copy: four bytes for "aaaa", one for the "a" kept before it.
    EXPECT_EQ(newest.size, 4u);
    EXPECT_EQ(read(newest.file.string()), "aaaa");
    EXPECT_EQ(targets[0].copies[1].reason, BackupReason::BeforeUndo);
    EXPECT_EQ(targets[0].copies[1].size, 1u);
    // The clock sets the time, so the test asks only for a plausible year.
    EXPECT_GE(newest.made.year, 2024);
    EXPECT_EQ(targets[1].copies.size(), 1u);
    EXPECT_EQ(targets[1].copies[0].reason, BackupReason::ReplacedOnLeaving);
}

// The name an earlier version gave its flat copies.
std::string earlierName(const std::string& target, int number, const char* utcStamp)
{
    // Sixteen hexadecimal digits and the closing NUL.
    char hash[17] = {};
    // Hashes the path in the form the store records, as another spelling would give another hash
    // and the copy would not be matched to its target.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(core::contentHash(recorded(target))));
    char running[11] = {};
    // Padded to ten digits, so that 2 becomes 0000000002 and the names sort by number.
    std::snprintf(running, sizeof running, "%010d", number);
    return "sof2mp.cfg." + std::string(hash) + "." + running + "." + utcStamp;
}

TEST_F(Backups, CopiesOfAnEarlierVersionMoveIntoTheirTargetsFolders)
{
    const std::string target = made("game/sof2mp.cfg", "now");
    const std::string gone = path("gone/sof2mp.cfg");
    // Both copies carry the same time stamp, so only the running number tells that this one is the
    // newer.
    made("backups/" + earlierName(target, 2, "20240618T012345Z"), "older");
    made("backups/" + earlierName(target, 1, "20240618T012345Z"), "oldest");
    made("backups/" + earlierName(gone, 1, "20250101T000000Z"), "of a file not listed");

    // The empty text is an unused slot and has to be passed over.
    store.adoptEarlierCopies({target, ""});

    const std::vector<core::BackupTarget> targets = store.list();
    ASSERT_EQ(targets.size(), 1u);
    ASSERT_EQ(targets[0].copies.size(), 2u);
    for (const core::BackupCopy& copy : targets[0].copies) {
        EXPECT_EQ(copy.reason, BackupReason::Unknown);
        // 012345Z ends in 45 seconds, and time zones shift by whole minutes, so this holds
        // wherever the test runs.
        EXPECT_EQ(copy.made.second, 45) << "the stamp's time, in local time";
        EXPECT_NE(copy.file.filename().string().find("reason not recorded"), std::string::npos);
    }
    EXPECT_EQ(read(targets[0].copies[0].file.string()), "older");
    EXPECT_EQ(read(targets[0].copies[1].file.string()), "oldest");
    // A copy of a file the list does not name stays where it is, and keeping
    // a copy takes in the earlier copies of its own target only.
    EXPECT_EQ(read(path("backups/" + earlierName(gone, 1, "20250101T000000Z"))), "of a file not listed");
    // Left in the old form after the adoption above, to be picked up by the next keep.
    made("backups/" + earlierName(target, 3, "20240619T000000Z"), "found on keeping");
    ASSERT_FALSE(store.keep(target, BackupReason::ReplacedOnLeaving));
    // The earlier copies go in by their own age, so the one just made is last although all of them
    // are in the folder by now.
    EXPECT_EQ(contentsOf(store.backupsOf(target)),
              (std::vector<std::string>{"oldest", "older", "found on keeping", "now"}));
    EXPECT_TRUE(read(path("backups/" + earlierName(gone, 1, "20250101T000000Z"))));
}

TEST_F(Backups, LeftoversOfAKilledRunGoAndCopiesStay)
{
    const std::string target = made("a.cfg", "a");
    ASSERT_FALSE(store.keep(target, BackupReason::ReplacedOnLeaving));
    const fs::path folder = store.folderOf(target);
    const std::string copy = store.backupsOf(target).front().filename().string();
    // Named as the atomic writer names its temporaries: a dot, the final name, ".quillet-" and six
    // characters. One lies beside the copies and one in the store's top folder, so both levels
    // have to be swept.
    write((folder / ("." + copy + ".quillet-Ab12Cd")).string(), "half");
    write(path("backups/.x.quillet-Ab12Cd"), "half");

    store.removeLeftovers();

    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{copy, BackupStore::kTargetFileName}));
    EXPECT_EQ(namesIn(path("backups")), std::vector<std::string>{folder.filename().string()});
}

TEST_F(Backups, FailuresNameTheFileAndLeaveNothingBehind)
{
    write(path("a.cfg"), "content");
    // A plain file where the store needs its folder, so no copy can be made. The error still names
    // the target, not the store's path.
    write(path("backups"), "a file, not a folder");
    const auto blocked = store.keep(path("a.cfg"), BackupReason::ReplacedOnLeaving);
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->path, path("a.cfg"));

    BackupStore elsewhere(path("other"));
    const auto missing = elsewhere.keep(path("absent.cfg"), BackupReason::BeforeUndo);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->path, path("absent.cfg"));
    EXPECT_TRUE(elsewhere.backupsOf(path("absent.cfg")).empty());
    // A target that cannot be read must not leave an empty store behind.
    EXPECT_FALSE(fs::exists(path("other")));
}

class Restoring : public Backups {
protected:
    // A target with one copy of "old" kept, now holding "new".
    core::BackupCopy keptCopy(const std::string& target)
    {
        // Takes a name inside the test folder, not a full path as keep does.
        made(target, "old");
        // EXPECT and not ASSERT, which googletest allows only in functions that return nothing.
        EXPECT_FALSE(store.keep(path(target), BackupReason::ReplacedOnLeaving));
        write(path(target), "new");
        // The first target listed is the right one only while the store holds no other.
        return store.list().front().copies.front();
    }
};

TEST_F(Restoring, KeepsWhatTheTargetHoldsThenPutsTheCopyBack)
{
    const core::BackupCopy copy = keptCopy("game/sof2mp.cfg");

    EXPECT_FALSE(core::restoreBackup(copy, store));

    EXPECT_EQ(read(path("game/sof2mp.cfg")), "old");
    const std::vector<core::BackupCopy> copies = store.list().front().copies;
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].reason, BackupReason::BeforeRestore);
    EXPECT_EQ(read(copies[0].file.string()), "new");
    // Restoring reads the copy and leaves it in its place, so it can be put back again.
    EXPECT_EQ(copies[1].file, copy.file);
    EXPECT_EQ(namesIn(path("game")), std::vector<std::string>{"sof2mp.cfg"});

    // Equal already: nothing more is kept. Gone: it comes back.
    EXPECT_FALSE(core::restoreBackup(copy, store));
    // With no file there is no present content to keep, so the number of copies stays at two.
    fs::remove(path("game/sof2mp.cfg"));
    EXPECT_FALSE(core::restoreBackup(copy, store));
    EXPECT_EQ(read(path("game/sof2mp.cfg")), "old");
    EXPECT_EQ(store.list().front().copies.size(), 2u);
}

TEST_F(Restoring, TheOldestOfTwentyStaysWhileItIsPutBack)
{
    const std::string target = made("a.cfg", "");
    // Fills the store to its limit, so the copy made before the restore is the twenty-first and
    // one has to go. Dropping the oldest, as usual, would delete the very copy being put back.
    for (int i = 1; i <= 20; ++i) {
        write(target, "version " + std::to_string(i));
        ASSERT_FALSE(store.keep(target, BackupReason::ReplacedOnLeaving));
    }
    write(target, "now");
    // The list has the newest first, so the oldest is at the back.
    const core::BackupCopy oldest = store.list().front().copies.back();

    EXPECT_FALSE(core::restoreBackup(oldest, store));

    EXPECT_EQ(read(target), "version 1");
    const auto kept = contentsOf(store.backupsOf(target));
    ASSERT_EQ(kept.size(), BackupStore::kKeptPerFile);
    // Version 1 survives and "now" is added, so the one dropped came from between them.
    EXPECT_EQ(kept.front(), "version 1");
    EXPECT_EQ(kept.back(), "now");
}

TEST_F(Restoring, RefusesAndLeavesTheTargetWhenTheCopyOrTheFolderIsMissing)
{
    core::BackupCopy copy = keptCopy("game/sof2mp.cfg");
    const fs::path copyFile = copy.file;

    // A well-formed name with no file behind it, so the refusal comes from reading the copy, not
    // from its name.
    copy.file = copyFile.parent_path() / "2020-01-01 00-00-00 replaced on leaving.cfg";
    auto refused = core::restoreBackup(copy, store);
    ASSERT_TRUE(refused);
    // The error names whichever side is at fault: the copy here, the target below.
    EXPECT_EQ(refused->path, copy.file.string());
    EXPECT_FALSE(refused->reason.empty());

    copy.file = copyFile;
    // The copy is readable again and only the target's folder is missing; restoring must not
    // create it.
    copy.target = path("no such folder/sof2mp.cfg");
    refused = core::restoreBackup(copy, store);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->path, copy.target);
    EXPECT_EQ(refused->reason, "its folder does not exist");
    EXPECT_FALSE(fs::exists(path("no such folder")));

    EXPECT_EQ(read(path("game/sof2mp.cfg")), "new");
    EXPECT_EQ(store.list().front().copies.size(), 1u) << "nothing kept for a refused restore";
}

} // namespace
