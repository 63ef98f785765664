/*
 * Runs core::appendBindLine on real files in a temporary folder and checks what is on disk
 * afterwards and which failures come back; an empty result is read as success. Tests name the
 * seven slots of a TargetList by short names, which the fixture turns into paths under the test
 * folder, and assign a member directly when a slot needs a text of another kind. Two tables drive
 * the parameterised tests: one pairs a file's content before and after the append, the other pairs
 * a maker of an unwritable target with a piece of the expected reason.
 */
#include "core/composer/append_bind.h"

#include "support/temp_folder_test.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using core::appendBindLine;
using core::TargetList;

namespace {

const std::string kBind = "bind F1 say hello";
// CR LF is what a new or empty file gets; the tests of files that end their lines with LF compare
// with kBind and a bare LF instead.
const std::string kLine = kBind + "\r\n";

class AppendBind : public TempFolderTest {
protected:
    // Slot texts given as names inside the test folder; "" stays empty.
    TargetList targets(const TargetList::Texts& names) const
    {
        TargetList::Texts full;
        // An empty text has to stay empty, as joining it to the folder would turn an unused slot
        // into a named target.
        for (std::size_t i = 0; i < names.size(); ++i)
            full[i] = names[i].empty() ? "" : path(names[i]);
        return TargetList::fromTexts(full);
    }
};

TEST_F(AppendBind, OnlyTheFirstTargetGetsOneLineAndNothingElseIsCreated)
{
    write(path("a.cfg"), "seta name x\r\n");
    EXPECT_TRUE(appendBindLine(targets({"a.cfg", "", "", "", "", "", ""}), kBind).empty());
    EXPECT_EQ(read(path("a.cfg")), "seta name x\r\n" + kLine);
    // The listing shows that the six empty slots created nothing and that no helper file was left.
    EXPECT_EQ(namesIn(root()), std::vector<std::string>{"a.cfg"});
}

TEST_F(AppendBind, SevenTargetsEachGainTheLineOnceAndMissingFilesAreCreated)
{
    const TargetList list = targets({"0", "1", "2", "3", "4", "5", "6"});
    // Only the first of the seven exists beforehand, so one call covers both an empty file and
    // files still to be created.
    write(path("0"), "");
    EXPECT_TRUE(appendBindLine(list, kBind).empty());
    for (const std::string& file : list.texts())
        EXPECT_EQ(read(file), kLine) << file;
}

TEST_F(AppendBind, EmptySlotsBetweenTargetsAreSkippedAndLaterOnesWritten)
{
    EXPECT_TRUE(appendBindLine(targets({"m", "", "b", "", "", "", "f"}), kBind).empty());
    // The names come back sorted, not in slot order.
    EXPECT_EQ(namesIn(root()), (std::vector<std::string>{"b", "f", "m"}));
    EXPECT_EQ(read(path("f")), kLine);
}

// One file is one target, however many slots name it and however they
// spell it: the bind goes in once, and once is what Undo takes back.
TEST_F(AppendBind, SlotsNamingOneFileWriteItOnce)
{
    write(path("same"), "");
    // A hard link is a second directory entry for the same file, so comparing paths, even after
    // following symbolic links, cannot tell that the two are one.
    std::filesystem::create_hard_link(path("same"), path("hard"));
    TargetList list = targets({"same", "", "same", "./same", "hard", "", "other"});
#ifndef _WIN32
    // The relative link text is resolved from the link's own folder, so it leads to the `same`
    // written above.
    ASSERT_EQ(::symlink("same", path("link").c_str()), 0);
    list.filee = path("link");
#endif
    std::vector<core::AppendedBytes> written;

    EXPECT_TRUE(appendBindLine(list, kBind, &written).empty());

    EXPECT_EQ(read(path("same")), kLine);
    EXPECT_EQ(read(path("other")), kLine);
    // One record for `same` and one for `other`: a repeated name adds no record, or Undo would
    // take the line back more than once.
    EXPECT_EQ(written.size(), 2u);
}

// A name that is not a full path would create a file wherever Quillet was
// started: it is reported, nothing is created for it, and the full paths
// still get the bind.
TEST_F(AppendBind, NameThatIsNotAFullPathIsReportedAndNothingIsCreated)
{
    const std::filesystem::path started = std::filesystem::current_path();
    // With the test folder as the current one, a relative name opened by mistake would create its
    // file where the listing below sees it.
    std::filesystem::current_path(root());
    TargetList list = targets({"", "game.cfg", "", "", "", "", ""});
    // Set directly, because targets() would have made a full path of it.
    list.addrs = "sof2mp.cfg";
    list.fileb = "base/sof2mp.cfg";

    const core::FileErrors failures = appendBindLine(list, kBind);
    // Put back before the first ASSERT, which leaves the test when it fails and would keep the
    // whole process in the temporary folder.
    std::filesystem::current_path(started);

    ASSERT_EQ(failures.size(), 2u);
    // The path is reported as the slot spells it, not made absolute.
    EXPECT_EQ(failures[0].path, "sof2mp.cfg");
    EXPECT_EQ(failures[0].reason, core::kNotFullPathReason);
    EXPECT_EQ(failures[1].path, "base/sof2mp.cfg");
    EXPECT_EQ(namesIn(root()), std::vector<std::string>{"game.cfg"});
    EXPECT_EQ(read(path("game.cfg")), kLine);
}

TEST_F(AppendBind, RepeatedBindsAppendInClickOrderEvenWhenIdentical)
{
    const TargetList list = targets({"m", "a", "", "", "", "", ""});
    for (const std::string& bind : {kBind, std::string("bind F2 name x"), kBind})
        EXPECT_TRUE(appendBindLine(list, bind).empty());
    // Only targets are compared for repeats, never lines: the third call adds kBind again although
    // the file already holds it.
    const std::string expected = kLine + "bind F2 name x\r\n" + kLine;
    EXPECT_EQ(read(path("m")), expected);
    EXPECT_EQ(read(path("a")), expected);
}

#ifndef _WIN32
TEST_F(AppendBind, SymbolicLinkIsWrittenThroughAndStaysALink)
{
    write(path("real.cfg"), "x\r\n");
    ASSERT_EQ(::symlink(path("real.cfg").c_str(), path("link.cfg").c_str()), 0);
    EXPECT_TRUE(appendBindLine(targets({"link.cfg", "", "", "", "", "", ""}), kBind).empty());
    EXPECT_EQ(read(path("real.cfg")), "x\r\n" + kLine);
    // Replacing the file under the link's own name would have left an ordinary file here and
    // real.cfg unchanged.
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.cfg")));
}
#endif

struct LineEndCase {
    const char* name;
    std::string before;
    std::string after;
};

// Without this, googletest would print a failing row as raw bytes.
void PrintTo(const LineEndCase& row, std::ostream* out) { *out << row.name; }

class AppendLineEnd : public AppendBind, public ::testing::WithParamInterface<LineEndCase> {};

TEST_P(AppendLineEnd, BindStartsOnALineOfItsOwn)
{
    write(path("t.cfg"), GetParam().before);
    EXPECT_TRUE(appendBindLine(targets({"t.cfg", "", "", "", "", "", ""}), kBind).empty());
    EXPECT_EQ(read(path("t.cfg")), GetParam().after);
}

// The last line end in the file decides, and CR LF is used when there is none. In "seta a 1\nseta
// b 2" the LF after the first line is used twice: to end the second line, then to end the bind. A
// lone CR does not count as a line end, so that file gets a full CR LF after it before the bind.
INSTANTIATE_TEST_SUITE_P(
    Table, AppendLineEnd,
    ::testing::Values(
        LineEndCase{"EmptyFile", "", kLine}, LineEndCase{"EndsWithCrLf", "seta a 1\r\n", "seta a 1\r\n" + kLine},
        LineEndCase{"LfFileKeepsLf", "seta a 1\n", "seta a 1\n" + kBind + "\n"},
        LineEndCase{"LfFileWithLastLineUnended", "seta a 1\nseta b 2", "seta a 1\nseta b 2\n" + kBind + "\n"},
        LineEndCase{"CrLfFileWithLastLineUnended", "seta a 1\r\nseta b 2", "seta a 1\r\nseta b 2\r\n" + kLine},
        LineEndCase{"LastLineEndDecidesInAMixedFile", "seta a 1\nseta b 2\r\n", "seta a 1\nseta b 2\r\n" + kLine},
        LineEndCase{"LastLineUnended", "seta a 1", "seta a 1\r\n" + kLine},
        LineEndCase{"EndsWithLoneCr", "seta a 1\r", "seta a 1\r\r\n" + kLine}),
    [](const auto& info) { return std::string(info.param.name); });

// A target that cannot be written is listed with its reason, left as it was,
// and the targets after it are still written.
struct FailureCase {
    // Becomes the end of the test's name, where googletest takes only letters, digits and
    // underscores.
    const char* name;
    // Makes the bad target inside `folder`; answers the slot text.
    std::string (*make)(const std::string& folder);
    // A piece of the expected reason, looked for anywhere in it.
    const char* reason;
};

// An empty first slot is a failure, while an empty later slot is passed over.
std::string emptySlot(const std::string&) { return ""; }
std::string missingFolder(const std::string& folder) { return folder + "/nowhere/sof2mp.cfg"; }
std::string readOnlyFile(const std::string& folder)
{
    const std::string file = folder + "/locked.cfg";
    TempFolderTest::write(file, "seta a 1\r\n");
#ifdef _WIN32
    TempFolderTest::setReadOnly(file);
#else
    ::chmod(file.c_str(), 0444);
#endif
    return file;
}
std::string folderItself(const std::string& folder)
{
    std::filesystem::create_directory(folder + "/dir.cfg");
    return folder + "/dir.cfg";
}
#ifdef _WIN32
// A device name means the device in any folder.
std::string device(const std::string& folder) { return folder + "/NUL"; }
#else
// Opening a pipe for writing while nobody reads it blocks, so an append that did not look at the
// kind of file first would hang here instead of failing.
std::string fifo(const std::string& folder)
{
    const std::string file = folder + "/pipe.cfg";
    ::mkfifo(file.c_str(), 0666);
    return file;
}
// Writes to this device succeed and vanish, so without a check the bind would be lost and reported
// as written.
std::string device(const std::string&) { return "/dev/null"; }
// The link's own folder exists; the missing one is where the link leads, so the reason has to come
// from following it.
std::string danglingLinkIntoMissingFolder(const std::string& folder)
{
    const std::string link = folder + "/dangling.cfg";
    EXPECT_EQ(::symlink((folder + "/gone/sof2mp.cfg").c_str(), link.c_str()), 0);
    return link;
}
#endif
// The NUL is added as a counted string, since a literal would end at it. System calls would end
// the path there too and write good.cfg, which the test checks for.
std::string nulByte(const std::string& folder) { return folder + "/good.cfg" + std::string(1, '\0') + "x"; }

void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }

class AppendFailure : public AppendBind, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AppendFailure, IsListedAndTheOthersAreStillWritten)
{
    const std::string bad = GetParam().make(root().string());
    // Empty when the target cannot be read, so the later comparison also shows that a missing file
    // was not created.
    const auto before = read(bad);
    TargetList list = targets({"", "first.cfg", "", "", "", "", "last.cfg"});
    // The bad target goes in front of and between good ones, and in two slots, to show that it
    // neither stops the rest nor is listed twice.
    list.addrs = bad;
    list.filec = bad;

    const core::FileErrors failures = appendBindLine(list, kBind);

    // An empty text in a later slot names no file, and the same name twice is
    // one target: the failure is listed once.
    ASSERT_EQ(failures.size(), 1u);
    for (const core::FileError& failure : failures) {
        EXPECT_EQ(failure.path, bad);
        EXPECT_NE(failure.reason.find(GetParam().reason), std::string::npos) << failure.reason;
    }
    EXPECT_EQ(read(bad), before);
    EXPECT_EQ(read(path("first.cfg")), kLine);
    EXPECT_EQ(read(path("last.cfg")), kLine);
    EXPECT_FALSE(std::filesystem::exists(path("good.cfg")));
}

const FailureCase kFailureCases[] = {
    {"EmptyFirstSlot", emptySlot, "no file is named"},
    {"MissingFolder", missingFolder, "folder does not exist"},
#ifdef _WIN32
    {"ReadOnlyByAttribute", readOnlyFile, "read-only"},
#else
    {"ReadOnlyByPermissionBits", readOnlyFile, "read-only"},
#endif
    {"Folder", folderItself, "it is a folder"},
#ifndef _WIN32
    {"Fifo", fifo, "not an ordinary file"},
#endif
    {"Device", device, "not an ordinary file"},
#ifndef _WIN32
    {"DanglingLinkIntoMissingFolder", danglingLinkIntoMissingFolder, "folder does not exist"},
#endif
    {"NulByteInPath", nulByte, "NUL"},
};

INSTANTIATE_TEST_SUITE_P(Table, AppendFailure, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppendBind, BindHoldingALineBreakIsWrittenNowhere)
{
    write(path("m"), "x\r\n");
    // Written as given, the text would add `quit` to the file as a command of its own. Both
    // targets report the refusal, and the missing one is not even created.
    const auto failures = appendBindLine(targets({"m", "a", "", "", "", "", ""}), "bind F1 say hi\r\nquit");
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_EQ(read(path("m")), "x\r\n");
    EXPECT_FALSE(std::filesystem::exists(path("a")));
}

} // namespace
