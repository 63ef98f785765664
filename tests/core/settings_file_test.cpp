/*
 * Checks the settings file in both directions: seven texts written as seven lines, and any bytes
 * at all read back as seven texts. Most tests write raw bytes or a TargetList to a file in a
 * temporary folder, run the reader or writer, and compare texts and file contents. A large table
 * runs the line rule twice per row, once on the bytes alone and once through a file. The rest
 * cover failures, where an error must name the path, reading must give an empty list and a failed
 * write must leave the old file as it was.
 */
#include "core/settings/settings_file.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

#ifndef _WIN32
#include "support/fault_injection.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

using core::TargetList;
using Texts = TargetList::Texts;
namespace fs = std::filesystem;
using namespace std::string_literals;

class SettingsFile : public ::testing::Test {
protected:
    TempFolder folder;
    // Built from `folder`, which therefore has to be declared first, since members are initialised
    // in the order of their declaration.
    const std::string path = folder.file("dims.dll");
};

// Reading has a side effect here: a missing file is created with no bytes in it, and that is not
// an error.
TEST_F(SettingsFile, MissingFileIsCreatedEmptyAndReadsAsSevenEmptySlots)
{
    const core::SettingsRead read = core::readSettingsFile(path);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.targets, TargetList{});
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(SettingsFile, WritesSevenCrLfLinesInSlotOrder)
{
    TargetList targets;
    targets.addrs = "C:\\Games\\SOF2\\base\\sof2mp.cfg";
    ASSERT_FALSE(core::writeSettingsFile(path, targets));
    EXPECT_EQ(readBytes(path), targets.addrs + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    // Seven line ends of two bytes make the 14. Empty slots keep their line, because a text's slot
    // is known only by its line number.
    EXPECT_EQ(fs::file_size(path), targets.addrs.size() + 14);

    // The shorter list must replace the longer one completely, with nothing of the old text left
    // after it.
    ASSERT_FALSE(core::writeSettingsFile(path, TargetList{}));
    EXPECT_EQ(readBytes(path), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(core::readSettingsFile(path).targets, TargetList{});
}

TEST_F(SettingsFile, TextsRoundTripUnchanged)
{
    // Blanks and tabs at the ends must not be trimmed, and the byte E9 alone is not valid UTF-8,
    // so the texts have to pass through as plain bytes.
    const TargetList targets = TargetList::fromTexts(
        {" /games/with blanks/sof2mp.cfg ", "", "/b", "", "\t/tab\t", "/\xE9t\xE9/sof2mp.cfg", "/last"});
    ASSERT_FALSE(core::writeSettingsFile(path, targets));
    const core::SettingsRead read = core::readSettingsFile(path);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.targets, targets);
}

TEST_F(SettingsFile, ReadingLeavesTheFileUnchanged)
{
    // Mixed line ends, a NUL and a last line without an end are things that writing the list back
    // would tidy up, so a rewrite would show.
    const std::string bytes = "/a\r\n/b\n\0x"s;
    writeBytes(path, bytes);
    core::readSettingsFile(path);
    EXPECT_EQ(readBytes(path), bytes);
}

// The line rule, on files as the program writes them, as a player may have
// edited them, and as no version of this program wrote them: damaged or
// replaced by something else. Any bytes give seven texts.
struct ContentCase {
    const char* name;
    std::function<std::string()> bytes; // built on use: some rows are megabytes
    Texts expected;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const ContentCase& row, std::ostream* out) { *out << row.name; }

std::string repeated(const std::string& piece, std::size_t times)
{
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Every byte but the line ends and NUL, high bytes included.
std::string everyOrdinaryByte()
{
    // Gives 253 bytes: 1 to 255 without CR and LF. An int counts them because an unsigned char
    // could never reach 256 and the loop would not end.
    std::string out;
    for (int byte = 1; byte < 256; ++byte)
        if (byte != '\r' && byte != '\n')
            out += static_cast<char>(byte);
    return out;
}

// Shared by a row's input and its expected text, so both are sure to be the same.
const std::string kTenMegabytes(10 * 1024 * 1024, 'm');

class SettingsFileContent : public SettingsFile, public ::testing::WithParamInterface<ContentCase> {};

// The bytes alone give the texts; read from a file they give the same, never
// fail on content, and leave the file as it was.
TEST_P(SettingsFileContent, GivesSevenTextsByTheLineRule)
{
    const std::string bytes = GetParam().bytes();
    // The parser is checked before any file is involved, so a failure below but not here points to
    // the file handling.
    EXPECT_EQ(core::parseSettingsText(bytes).texts(), GetParam().expected);

    writeBytes(path, bytes);
    const core::SettingsRead read = core::readSettingsFile(path);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.targets.texts(), GetParam().expected);
    EXPECT_EQ(readBytes(path), bytes) << "reading changed the file";
}

// CR LF together, a lone CR and a lone LF each end one line, so CR CR LF ends two. Line n goes to
// slot (n - 1) mod 7 + 1 and replaces what was there, even when it is empty: with nine lines, 8
// and 9 replace 1 and 2 while 3 to 7 stay. An end on the last line starts no further one, or the
// row of 14 lines would have an empty first slot. NUL bytes vanish before the text is stored.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileContent,
    ::testing::Values(
        ContentCase{"Empty", [] { return ""s; }, {}},
        ContentCase{"FirstAndFifthFilled",
                    [] { return "/a\r\n\r\n\r\n\r\n/e\r\n\r\n\r\n"s; },
                    {"/a", "", "", "", "/e", "", ""}},
        ContentCase{"LastGroupWins",
                    [] { return "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n"s; },
                    {"8", "9", "10", "11", "12", "13", "14"}},
        ContentCase{"LfOnly", [] { return "/a\n/b\n\n\n\n\n/g\n"s; }, {"/a", "/b", "", "", "", "", "/g"}},
        ContentCase{"LoneCr", [] { return "/a\r/b\r"s; }, {"/a", "/b", "", "", "", "", ""}},
        ContentCase{"LoneCrBeforeCrLf", [] { return "/a\r\r\n/c"s; }, {"/a", "", "/c", "", "", "", ""}},
        ContentCase{"CrCrLfIsTwoEnds", [] { return "/a\r\r\n/c\r\n"s; }, {"/a", "", "/c", "", "", "", ""}},
        // LF then CR is two line ends, not one.
        ContentCase{"LfCrIsTwoEnds", [] { return "/a\n\r/c"s; }, {"/a", "", "/c", "", "", "", ""}},
        ContentCase{"LastLineWithoutEnd", [] { return "/a\r\n/b"s; }, {"/a", "/b", "", "", "", "", ""}},
        ContentCase{"NoFinalLineEnd",
                    [] { return "/a\r\n/b\r\n/c\r\n/d\r\n/e\r\n/f\r\n/g"s; },
                    {"/a", "/b", "/c", "/d", "/e", "/f", "/g"}},
        ContentCase{"TrailingCrAtEndOfFile", [] { return "/a\r\n/b\r"s; }, {"/a", "/b", "", "", "", "", ""}},
        ContentCase{"OneLineOnly", [] { return "/a"s; }, {"/a", "", "", "", "", "", ""}},
        ContentCase{"IncompleteLastGroupKeepsTheRest",
                    [] { return "1\n2\n3\n4\n5\n6\n7\n8\n9\n"s; },
                    {"8", "9", "3", "4", "5", "6", "7"}},
        ContentCase{
            "EmptyLineAfterAGroup", [] { return "1\n2\n3\n4\n5\n6\n7\n\n"s; }, {"", "2", "3", "4", "5", "6", "7"}},
        ContentCase{"OnlyCr", [] { return repeated("\r", 9); }, {}},
        ContentCase{"OnlyLf", [] { return repeated("\n", 9); }, {}},
        ContentCase{"OnlyNul", [] { return repeated("\0"s, 4096); }, {}},
        ContentCase{"NulBytesDropped", [] { return "/a\0/b\r\n\0\r\n"s; }, {"/a/b", "", "", "", "", "", ""}},
        ContentCase{"NulBetweenEveryByte", [] { return "\0/\0a\0\r\0\n\0"s; }, {"/a", "", "", "", "", "", ""}},
        ContentCase{"BlanksKept", [] { return "  /a b  \r\n"s; }, {"  /a b  ", "", "", "", "", "", ""}},
        ContentCase{"HighBytesKept",
                    [] { return "\xFF\xFE\x80/\xE9t\xE9\r\n\x81\x9D\n"s; },
                    {"\xFF\xFE\x80/\xE9t\xE9", "\x81\x9D", "", "", "", "", ""}},
        ContentCase{"EveryByteValue",
                    [] { return everyOrdinaryByte() + "\0\r\n"s + everyOrdinaryByte(); },
                    {everyOrdinaryByte(), everyOrdinaryByte(), "", "", "", "", ""}},
        // 10,000 = 1,428 groups of seven and four lines over the last group.
        ContentCase{"TenThousandNumberedLines",
                    [] {
                        std::string bytes;
                        for (int line = 1; line <= 10'000; ++line)
                            bytes += std::to_string(line) + "\r\n";
                        return bytes;
                    },
                    {"9997", "9998", "9999", "10000", "9994", "9995", "9996"}},
        ContentCase{"TenThousandEmptyLines", [] { return repeated("\r\n", 10'000); }, {}},
        ContentCase{"TenMegabyteLineWithoutEnd",
                    [] { return "/a\n" + kTenMegabytes; },
                    {"/a", kTenMegabytes, "", "", "", "", ""}},
        ContentCase{"TenMegabytesOfNulInALine",
                    [] { return "/a" + std::string(10 * 1024 * 1024, '\0') + "b\r\n/c"; },
                    {"/ab", "/c", "", "", "", "", ""}}),
    [](const ::testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsFile, LongLinesAndManyLinesAreReadWhole)
{
    const std::string longLine(10 * 1024 * 1024, 'x');
    std::string bytes = longLine + "\r\n";
    for (int line = 1; line <= 10'000; ++line)
        bytes += std::to_string(line) + "\r\n";
    writeBytes(path, bytes);

    // 10,001 lines: the last group is lines 9,997 to 10,001, over the group before's last two.
    const Texts expected{"9996", "9997", "9998", "9999", "10000", "9994", "9995"};
    const core::SettingsRead read = core::readSettingsFile(path);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.targets.texts(), expected);

    // The ten megabytes now stand alone without a line end and must arrive whole in the first
    // slot.
    writeBytes(path, longLine);
    EXPECT_EQ(core::readSettingsFile(path).targets.addrs, longLine);
}

#ifdef __linux__
// The kernel refuses to open this file for writing, even for root.
TEST(SettingsFileReadOnly, ExistingFileIsReadWithoutWriteAccess)
{
    // Files in /proc report a size of zero although they have content, so this also needs a reader
    // that reads to the end instead of trusting the size.
    const std::string path = "/proc/version";
    std::string firstLine = readBytes(path);
    firstLine.resize(firstLine.find('\n'));

    const core::SettingsRead read = core::readSettingsFile(path);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.targets.addrs, firstLine);
}
#endif

TEST_F(SettingsFile, ReadErrorsNameTheFileAndTheReason)
{
    // Two ways to fail: a folder stands at the path itself, or a plain file stands where its
    // parent folder should be. In the second case the missing file cannot be created either.
    const std::string blockedByFile = folder.file("plain") + "/dims.dll";
    writeBytes(folder.file("plain"), "x");
    fs::create_directory(path);

    for (const std::string& unreadable : {path, blockedByFile}) {
        const core::SettingsRead read = core::readSettingsFile(unreadable);
        ASSERT_TRUE(read.error) << unreadable;
        EXPECT_EQ(read.error->path, unreadable);
        EXPECT_FALSE(read.error->reason.empty());
        EXPECT_EQ(read.targets, TargetList{});
    }
}

TEST_F(SettingsFile, NameWithNulNeverReachesTheFileSystem)
{
    // This is the name a C string would end with at the NUL. If either call passed the name on as
    // such, a file would appear here that nobody asked for.
    const std::string cut = folder.file("dims");
    const std::string withNul = cut + std::string(1, '\0') + ".dll";

    EXPECT_TRUE(core::readSettingsFile(withNul).error);
    EXPECT_TRUE(core::writeSettingsFile(withNul, TargetList{}));
    EXPECT_FALSE(fs::exists(cut));
}

TEST_F(SettingsFile, TextWithLineBreakIsRefusedAndOldListKept)
{
    ASSERT_FALSE(core::writeSettingsFile(path, TargetList::fromTexts({"/old", "", "", "", "", "", ""})));
    const std::string before = readBytes(path);

    // A line break inside a text would make two lines of it and move the texts after it to other
    // slots. A NUL would be dropped on reading, so the text would come back as `/ab`.
    for (const std::string& text : {"/a\r\n/b"s, "/a\n"s, "/a\0b"s}) {
        // The bad text sits in the fourth slot behind a good first one. The list must be refused
        // as a whole, before `/new` replaces anything on disk.
        const auto error = core::writeSettingsFile(path, TargetList::fromTexts({"/new", "", "", text, "", "", ""}));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->path, path);
    }
    EXPECT_EQ(readBytes(path), before);
}

TEST_F(SettingsFile, WriteIntoMissingFolderReportsIt)
{
    writeBytes(folder.file("plain"), "x");
    // A plain file takes the place of the folder, so the path cannot be created even by making
    // folders for it.
    const std::string target = folder.file("plain") + "/dims.dll";

    const auto error = core::writeSettingsFile(target, TargetList{});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, target);
    EXPECT_FALSE(error->reason.empty());
    // The file in the way must come through untouched, not be replaced by a folder or by the list.
    EXPECT_EQ(readBytes(folder.file("plain")), "x");
}

#ifndef _WIN32
// A file size limit binds root too: the new list cannot be written in full,
// as on a full disk.
class FileSizeLimit {
public:
    // Applies to the whole process until the object goes, so its scope should hold just the write
    // under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // the write fail with an error the program can report.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // limit again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the signal's handler, so there is no moment in which a write
        // could be stopped with the default handler in place.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

TEST_F(SettingsFile, FailedWriteKeepsTheOldListAndLeavesNoTemporaryFile)
{
    const TargetList old = TargetList::fromTexts({"/old/sof2mp.cfg", "/b", "", "", "", "", ""});
    ASSERT_FALSE(core::writeSettingsFile(path, old));
    const std::string before = readBytes(path);

    // Declared outside the block so that the error outlives the limit, which is lifted before the
    // checks run.
    std::optional<core::FileError> error;
    {
        // The old list takes 31 bytes: 15 and 2 for the texts and 14 for the line ends. The new
        // one needs 4,110, so at most its beginning can be written, whichever file it goes to
        // first.
        FileSizeLimit limit(before.size());
        error = core::writeSettingsFile(path, TargetList::fromTexts({std::string(4096, 'n'), "", "", "", "", "", ""}));
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, path);
    EXPECT_FALSE(error->reason.empty());
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(core::readSettingsFile(path).targets, old);
    // One entry in the folder means the settings file alone: anything written on the way to the
    // failure has been removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}
#endif

#ifndef _WIN32
// Something other than a file at the settings path is reported, never read
// from: a FIFO would otherwise hold the program at start-up for good. Read in
// a child, so a read that waits ends the test instead of hanging it.
TEST(SettingsPathHoldingNoFile, IsReportedWithoutWaiting)
{
    TempFolder folder;
    const std::string fifo = folder.file("fifo.dll");
    const std::string directory = folder.file("folder.dll");
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here. The reader
    // has to find out what the path holds before it opens it that way.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(directory);

    for (const std::string& path : {fifo, directory}) {
        // The child sends its findings back as text, since a list or an error in its memory could
        // not reach the test.
        const ChildOutcome outcome = runInChild([&] {
            const core::SettingsRead read = core::readSettingsFile(path);
            return describe(read.error) + (read.targets == TargetList{} ? "" : "texts were read");
        });
        // A child stopped by a signal has not exited by itself, which is how a read that waited
        // shows up.
        ASSERT_TRUE(outcome.exited) << path << " ended by signal " << outcome.signal;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the report begins with the path and a tab.
        EXPECT_EQ(outcome.report.rfind(path + '\t', 0), 0u) << outcome.report;
    }
}
#endif

} // namespace
