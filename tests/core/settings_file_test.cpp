#include "core/settings/settings_file.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

using core::TargetList;
using Texts = TargetList::Texts;
namespace fs = std::filesystem;
using namespace std::string_literals;

class SettingsFile : public ::testing::Test {
protected:
    TempFolder folder;
    const std::string path = folder.file("dims.dll");
};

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
    EXPECT_EQ(fs::file_size(path), targets.addrs.size() + 14);

    ASSERT_FALSE(core::writeSettingsFile(path, TargetList{}));
    EXPECT_EQ(readBytes(path), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(core::readSettingsFile(path).targets, TargetList{});
}

TEST_F(SettingsFile, TextsRoundTripUnchanged)
{
    const TargetList targets = TargetList::fromTexts(
        {" /games/with blanks/sof2mp.cfg ", "", "/b", "", "\t/tab\t", "/\xE9t\xE9/sof2mp.cfg", "/last"});
    ASSERT_FALSE(core::writeSettingsFile(path, targets));
    const core::SettingsRead read = core::readSettingsFile(path);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.targets, targets);
}

TEST_F(SettingsFile, ReadingLeavesTheFileUnchanged)
{
    const std::string bytes = "/a\r\n/b\n\0x"s;
    writeBytes(path, bytes);
    core::readSettingsFile(path);
    EXPECT_EQ(readBytes(path), bytes);
}

// Files as the program writes them, and as a player may have edited them.
struct ParseCase {
    const char* name;
    std::string bytes;
    Texts expected;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const ParseCase& row, std::ostream* out) { *out << row.name; }

class SettingsFileContent : public SettingsFile, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(SettingsFileContent, GivesSevenTexts)
{
    writeBytes(path, GetParam().bytes);
    const core::SettingsRead read = core::readSettingsFile(path);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.targets.texts(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileContent,
    ::testing::Values(
        ParseCase{"Empty", "", {}},
        ParseCase{"FirstAndFifthFilled", "/a\r\n\r\n\r\n\r\n/e\r\n\r\n\r\n", {"/a", "", "", "", "/e", "", ""}},
        ParseCase{"LastGroupWins",
                  "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n",
                  {"8", "9", "10", "11", "12", "13", "14"}},
        ParseCase{"LfOnly", "/a\n/b\n\n\n\n\n/g\n", {"/a", "/b", "", "", "", "", "/g"}},
        ParseCase{"LoneCr", "/a\r/b\r", {"/a", "/b", "", "", "", "", ""}},
        ParseCase{"LoneCrBeforeCrLf", "/a\r\r\n/c", {"/a", "", "/c", "", "", "", ""}},
        ParseCase{"LastLineWithoutEnd", "/a\r\n/b", {"/a", "/b", "", "", "", "", ""}},
        ParseCase{"TrailingCrAtEndOfFile", "/a\r\n/b\r", {"/a", "/b", "", "", "", "", ""}},
        ParseCase{"OneLineOnly", "/a", {"/a", "", "", "", "", "", ""}},
        ParseCase{"IncompleteLastGroupKeepsTheRest", "1\n2\n3\n4\n5\n6\n7\n8\n9\n", {"8", "9", "3", "4", "5", "6", "7"}},
        ParseCase{"EmptyLineAfterAGroup", "1\n2\n3\n4\n5\n6\n7\n\n", {"", "2", "3", "4", "5", "6", "7"}},
        ParseCase{"NulBytesDropped", "/a\0/b\r\n\0\r\n"s, {"/a/b", "", "", "", "", "", ""}},
        ParseCase{"BlanksKept", "  /a b  \r\n", {"  /a b  ", "", "", "", "", "", ""}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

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

    writeBytes(path, longLine);
    EXPECT_EQ(core::readSettingsFile(path).targets.addrs, longLine);
}

#ifdef __linux__
// The kernel refuses to open this file for writing, even for root.
TEST(SettingsFileReadOnly, ExistingFileIsReadWithoutWriteAccess)
{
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

    for (const std::string& text : {"/a\r\n/b"s, "/a\n"s, "/a\0b"s}) {
        const auto error = core::writeSettingsFile(path, TargetList::fromTexts({"/new", "", "", text, "", "", ""}));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->path, path);
    }
    EXPECT_EQ(readBytes(path), before);
}

TEST_F(SettingsFile, WriteIntoMissingFolderReportsIt)
{
    writeBytes(folder.file("plain"), "x");
    const std::string target = folder.file("plain") + "/dims.dll";

    const auto error = core::writeSettingsFile(target, TargetList{});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, target);
    EXPECT_FALSE(error->reason.empty());
    EXPECT_EQ(readBytes(folder.file("plain")), "x");
}

#ifndef _WIN32
// A file size limit binds root too: the new list cannot be written in full,
// as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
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

    std::optional<core::FileError> error;
    {
        FileSizeLimit limit(before.size());
        error = core::writeSettingsFile(path, TargetList::fromTexts({std::string(4096, 'n'), "", "", "", "", "", ""}));
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, path);
    EXPECT_FALSE(error->reason.empty());
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(core::readSettingsFile(path).targets, old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}
#endif

} // namespace
