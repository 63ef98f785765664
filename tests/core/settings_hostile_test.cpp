// Settings files no version of this program wrote: damaged, edited by hand
// or replaced by something else. Reading never fails on their content and
// always gives seven texts by the line rule of the reader.

#include "core/settings/settings_file.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

#ifndef _WIN32
#include "support/fault_injection.h"

#include <sys/stat.h>
#endif

namespace {

using core::TargetList;
using Texts = TargetList::Texts;
using namespace std::string_literals;

struct HostileCase {
    const char* name;
    std::function<std::string()> bytes; // built on use: some rows are megabytes
    Texts expected;
};

void PrintTo(const HostileCase& row, std::ostream* out) { *out << row.name; }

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
    std::string out;
    for (int byte = 1; byte < 256; ++byte)
        if (byte != '\r' && byte != '\n')
            out += static_cast<char>(byte);
    return out;
}

class HostileSettingsFile : public ::testing::TestWithParam<HostileCase> {
protected:
    TempFolder folder;
    const std::string path = folder.file("dims.dll");
};

TEST_P(HostileSettingsFile, ReadsSevenTextsByTheLineRule)
{
    const std::string bytes = GetParam().bytes();
    writeBytes(path, bytes);

    const core::SettingsRead read = core::readSettingsFile(path);

    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.targets.texts(), GetParam().expected);
    EXPECT_EQ(readBytes(path), bytes) << "reading changed the file";
}

const std::string kTenMegabytes(10 * 1024 * 1024, 'm');

INSTANTIATE_TEST_SUITE_P(
    Files, HostileSettingsFile,
    ::testing::Values(
        HostileCase{"Empty", [] { return ""s; }, {}},
        HostileCase{"OnlyCr", [] { return repeated("\r", 9); }, {}},
        HostileCase{"OnlyLf", [] { return repeated("\n", 9); }, {}},
        HostileCase{"OnlyNul", [] { return repeated("\0"s, 4096); }, {}},
        // LF then CR is two line ends, not one.
        HostileCase{"LfCrIsTwoEnds", [] { return "/a\n\r/c"s; }, {"/a", "", "/c", "", "", "", ""}},
        HostileCase{"CrCrLfIsTwoEnds", [] { return "/a\r\r\n/c\r\n"s; }, {"/a", "", "/c", "", "", "", ""}},
        HostileCase{"NoFinalLineEnd",
                    [] { return "/a\r\n/b\r\n/c\r\n/d\r\n/e\r\n/f\r\n/g"s; },
                    {"/a", "/b", "/c", "/d", "/e", "/f", "/g"}},
        HostileCase{"HighBytesKept",
                    [] { return "\xFF\xFE\x80/\xE9t\xE9\r\n\x81\x9D\n"s; },
                    {"\xFF\xFE\x80/\xE9t\xE9", "\x81\x9D", "", "", "", "", ""}},
        HostileCase{"EveryByteValue",
                    [] { return everyOrdinaryByte() + "\0\r\n"s + everyOrdinaryByte(); },
                    {everyOrdinaryByte(), everyOrdinaryByte(), "", "", "", "", ""}},
        HostileCase{"NulBetweenEveryByte",
                    [] { return "\0/\0a\0\r\0\n\0"s; },
                    {"/a", "", "", "", "", "", ""}},
        // 10,000 = 1,428 groups of seven and four lines over the last group.
        HostileCase{"TenThousandNumberedLines",
                    [] {
                        std::string bytes;
                        for (int line = 1; line <= 10'000; ++line)
                            bytes += std::to_string(line) + "\r\n";
                        return bytes;
                    },
                    {"9997", "9998", "9999", "10000", "9994", "9995", "9996"}},
        HostileCase{"TenThousandEmptyLines", [] { return repeated("\r\n", 10'000); }, {}},
        HostileCase{"TenMegabyteLineWithoutEnd", [] { return "/a\n" + kTenMegabytes; },
                    {"/a", kTenMegabytes, "", "", "", "", ""}},
        HostileCase{"TenMegabytesOfNulInALine",
                    [] { return "/a" + std::string(10 * 1024 * 1024, '\0') + "b\r\n/c"; },
                    {"/ab", "/c", "", "", "", "", ""}}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

#ifndef _WIN32
// Something other than a file at the settings path is reported, never read
// from: a FIFO would otherwise hold the program at start-up for good. Read in
// a child, so a read that waits ends the test instead of hanging it.
TEST(SettingsPathHoldingNoFile, IsReportedWithoutWaiting)
{
    TempFolder folder;
    const std::string fifo = folder.file("fifo.dll");
    const std::string directory = folder.file("folder.dll");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(directory);

    for (const std::string& path : {fifo, directory}) {
        const ChildOutcome outcome = runInChild([&] {
            const core::SettingsRead read = core::readSettingsFile(path);
            return describe(read.error) + (read.targets == TargetList{} ? "" : "texts were read");
        });
        ASSERT_TRUE(outcome.exited) << path << " ended by signal " << outcome.signal;
        EXPECT_EQ(outcome.report.rfind(path + '\t', 0), 0u) << outcome.report;
    }
}
#endif

} // namespace
