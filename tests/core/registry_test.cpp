/*
 * Checks how GetKeyValue turns a registry value into text, first against an in-memory registry and
 * then, on Windows, against the system's own. The in-memory tests fill a key, call the function
 * with a text that already holds something, and look at the result code, the text and the number
 * of keys left open. The Windows tests read the same value a second time straight through the
 * system's API and compare. They also call the registry interface directly to pin down its codes
 * for missing and oversized data.
 */
#include "core/registry/registry.h"

#include "support/memory_registry.h"
#include "support/windows_api.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

using core::GetKeyValue;
using core::KeyRead;
using core::Registry;

namespace {

constexpr char kKey[] = "SOFTWARE\\Quillet\\Test";
constexpr char kValue[] = "Value";
// Put into the text before a call, so that a text left alone can be told from one that was
// emptied.
constexpr char kBefore[] = "as it was";

// Adds no closing NUL. A row that wants one builds its string with an explicit length that takes
// it in.
std::vector<unsigned char> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

struct ValueCase {
    const char* name;
    Registry::ValueType type;
    std::vector<unsigned char> bytes;
    KeyRead result;
    // What the text holds after the call, which is kBefore in the row whose type is not converted.
    std::string keyVal;

    // Prints the row's name in test output, where the bytes could run to more than a thousand.
    friend void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }
};

class GetKeyValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(GetKeyValueTest, ReadsValueAsText)
{
    const ValueCase& c = GetParam();
    MemoryRegistry registry;
    registry.set(kKey, kValue, c.type, c.bytes);

    std::string keyVal = kBefore;
    EXPECT_EQ(GetKeyValue(registry, Registry::kLocalMachine, kKey, kValue, keyVal), c.result);
    EXPECT_EQ(keyVal, c.keyVal);
    // Holds for every row, so the key must be closed on the failing paths as well as on success.
    EXPECT_EQ(registry.openKeys, 0) << "the key is left open";
    // Exactly one open is expected, and it asks for no more than the right to read.
    EXPECT_EQ(registry.accessRequested, std::vector<Registry::AccessMask>{Registry::kKeyRead});
}

// The text rows use 15 characters, or 16 bytes with the NUL. A value of 1024 bytes fills the
// buffer and is taken whole even without a NUL, and one byte more makes it unreadable. Numbers are
// stored low byte first: 78 56 34 12 becomes &h12345678. With 05 01 00 00 the top byte is zero and
// is left out, giving &h000105 with six digits.
INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueTest,
    testing::Values(
        ValueCase{"TextWithClosingNul", Registry::kText, bytesOf(std::string("C:\\msinfo32.exe", 16)), KeyRead::Found,
                  "C:\\msinfo32.exe"},
        ValueCase{"TextWithoutClosingNul", Registry::kText, bytesOf("C:\\msinfo32.exe"), KeyRead::Found,
                  "C:\\msinfo32.exe"},
        ValueCase{"TextOfOneNul", Registry::kText, {0}, KeyRead::Found, ""},
        ValueCase{"TextOfExactlyTheBuffer", Registry::kText, std::vector<unsigned char>(1024, 'a'), KeyRead::Found,
                  std::string(1024, 'a')},
        ValueCase{"TextLongerThanTheBuffer", Registry::kText, std::vector<unsigned char>(1025, 'a'),
                  KeyRead::Unreadable, ""},
        ValueCase{"DoubleWord", Registry::kDoubleWord, {0x78, 0x56, 0x34, 0x12}, KeyRead::Found, "&h12345678"},
        ValueCase{
            "DoubleWordLosesZeroTopByte", Registry::kDoubleWord, {0x05, 0x01, 0x00, 0x00}, KeyRead::Found, "&h000105"},
        ValueCase{
            "DoubleWordInUppercase", Registry::kDoubleWord, {0xab, 0x0c, 0xef, 0xff}, KeyRead::Found, "&hFFEF0CAB"},
        ValueCase{"OtherTypeLeavesTextAlone", 3 /* REG_BINARY */, {0x01, 0x02}, KeyRead::Found, kBefore},
        ValueCase{"EmptyValueHoldsNoData", Registry::kText, {}, KeyRead::NoData, ""}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// The open itself fails here, so there is nothing to close, and a close all the same would upset
// the count.
TEST(GetKeyValue, MissingKeyEmptiesTextAndClosesNothing)
{
    MemoryRegistry registry;
    std::string keyVal = kBefore;
    EXPECT_EQ(GetKeyValue(registry, Registry::kLocalMachine, kKey, kValue, keyVal), KeyRead::Unreadable);
    EXPECT_EQ(keyVal, "");
    EXPECT_EQ(registry.openKeys, 0);
}

TEST(GetKeyValue, MissingValueEmptiesTextAndClosesKey)
{
    MemoryRegistry registry;
    // A different value makes the key exist. Opening it succeeds and only the query fails, which
    // is the path where the key could be left open.
    registry.setText(kKey, "Other", "text");
    std::string keyVal = kBefore;
    EXPECT_EQ(GetKeyValue(registry, Registry::kLocalMachine, kKey, kValue, keyVal), KeyRead::Unreadable);
    EXPECT_EQ(keyVal, "");
    EXPECT_EQ(registry.openKeys, 0);
}

// The system's own registry, where there is one.
#ifndef _WIN32
TEST(SystemRegistry, IsNoneWhereTheSystemKeepsNone) { EXPECT_EQ(core::systemRegistry(), nullptr); }
#else
// The system's registry, read through the same calls the program makes, and
// checked against the system's own reading of the same values.
constexpr char kVersionKey[] = "Software\\Microsoft\\Windows NT\\CurrentVersion";
constexpr char kNoSuchKey[] = "Software\\Quillet Test\\No Such Key";

// A value as the system reads it, without the program's code: its type and bytes.
struct SystemValue {
    // Stays REG_NONE when the value cannot be read, which the caller's check of the type then
    // turns into a failure.
    DWORD type = REG_NONE;
    std::vector<unsigned char> bytes;
};

SystemValue systemValue(Registry::Root root, const char* key, const char* value)
{
    // The predefined roots are 32-bit numbers with the top bit set. Going through LONG extends the
    // sign, which gives the handle value that 64-bit Windows expects.
    const HKEY rootKey = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
    SystemValue read;
    DWORD size = 0;
    // Without a buffer this call only reports type and size, so that the bytes can be sized for
    // the second call. RRF_NOEXPAND keeps environment variables in a text as they are stored.
    if (::RegGetValueA(rootKey, key, value, RRF_RT_ANY | RRF_NOEXPAND, &read.type, nullptr, &size) != ERROR_SUCCESS)
        return {};
    read.bytes.resize(size);
    if (::RegGetValueA(rootKey, key, value, RRF_RT_ANY | RRF_NOEXPAND, &read.type, read.bytes.data(), &size)
        != ERROR_SUCCESS)
        return {};
    // The first call may report more room than the data needs. The second sets the size to what it
    // wrote, and the rest is cut off.
    read.bytes.resize(size);
    return read;
}

struct RealKeyCase {
    const char* name;
    Registry::Root root;
    const char* key;
    const char* value;
    KeyRead result;

    friend void PrintTo(const RealKeyCase& c, std::ostream* out) { *out << c.name; }
};

class SystemRegistry : public testing::TestWithParam<RealKeyCase> {};

TEST_P(SystemRegistry, ReadsWhatTheSystemHolds)
{
    const RealKeyCase& c = GetParam();
    const auto registry = core::systemRegistry();
    std::string keyVal = kBefore;

    ASSERT_EQ(GetKeyValue(*registry, c.root, c.key, c.value, keyVal), c.result);

    if (c.result != KeyRead::Found) {
        EXPECT_EQ(keyVal, "");
        return;
    }
    const SystemValue expected = systemValue(c.root, c.key, c.value);
    if (expected.type == REG_SZ) {
        const std::string text(expected.bytes.begin(), expected.bytes.end());
        // The system's bytes include the closing NUL, which the program's text must not have.
        // Without a NUL, find gives npos and the whole text is compared.
        EXPECT_EQ(keyVal, text.substr(0, text.find('\0')));
        // Two empty texts would also be equal, so this makes sure that something was really read.
        EXPECT_FALSE(keyVal.empty());
    } else {
        ASSERT_EQ(expected.type, static_cast<DWORD>(REG_DWORD));
        ASSERT_EQ(keyVal.rfind("&h", 0), 0u) << keyVal;
        DWORD number = 0;
        std::memcpy(&number, expected.bytes.data(), sizeof number);
        // Compared as numbers, so it does not matter whether a zero top byte was left out of the
        // digits.
        EXPECT_EQ(std::stoul(keyVal.substr(2), nullptr, 16), number) << keyVal;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SystemRegistry,
    testing::Values(
        RealKeyCase{"TextValue", Registry::kLocalMachine, kVersionKey, "CurrentVersion", KeyRead::Found},
        RealKeyCase{"ProductName", Registry::kLocalMachine, kVersionKey, "ProductName", KeyRead::Found},
        RealKeyCase{"KeyNamesIgnoreCase", Registry::kLocalMachine, "SOFTWARE\\microsoft\\windows nt\\currentversion",
                    "ProductName", KeyRead::Found},
        RealKeyCase{"DoubleWord", Registry::kLocalMachine, kVersionKey, "InstallDate", KeyRead::Found},
        RealKeyCase{"MissingKey", Registry::kLocalMachine, kNoSuchKey, "CurrentVersion", KeyRead::Unreadable},
        RealKeyCase{"MissingKeyOfTheUser", Registry::kCurrentUser, kNoSuchKey, "CurrentVersion", KeyRead::Unreadable},
        RealKeyCase{"MissingValue", Registry::kLocalMachine, kVersionKey, "No Such Value", KeyRead::Unreadable}),
    [](const testing::TestParamInfo<RealKeyCase>& info) { return std::string(info.param.name); });

// The in-memory registry the other tests use answers with these same codes.
TEST(SystemRegistry, AnswersWithTheSystemsOwnCodes)
{
    const auto registry = core::systemRegistry();
    Registry::Key key{};
    EXPECT_EQ(registry->openKey(Registry::kLocalMachine, kNoSuchKey, Registry::kKeyRead, key), Registry::kFileNotFound);

    ASSERT_EQ(registry->openKey(Registry::kLocalMachine, kVersionKey, Registry::kKeyRead, key), Registry::kSuccess);
    Registry::ValueType type = 0;
    // Two bytes cannot hold the product's name, so the query must answer kMoreData and put the
    // size needed into `size`.
    unsigned char small[2] = {};
    std::uint32_t size = sizeof small;
    EXPECT_EQ(registry->queryValue(key, "ProductName", type, small, size), Registry::kMoreData);
    EXPECT_EQ(size, systemValue(Registry::kLocalMachine, kVersionKey, "ProductName").bytes.size());

    unsigned char buffer[64] = {};
    // The call before changed `size` to the length it needed, so it has to be set back to the
    // buffer's own length.
    size = sizeof buffer;
    EXPECT_EQ(registry->queryValue(key, "No Such Value", type, buffer, size), Registry::kFileNotFound);
    registry->closeKey(key);
}
#endif

} // namespace
