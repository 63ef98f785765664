/*
 * Checks where the settings, the backups and the remembered look are kept on each system, and how
 * they are stored and read. The location rules are tried with a made-up environment, so the rules
 * of both systems run on any machine. The look file and the creation of folders use a real
 * temporary folder. The last tests change the real process environment, and one of them the
 * Windows system folder too, so they put back what they changed.
 */
#include "core/settings/user_folders.h"

#include "core/settings/look_choice.h"
#include "core/settings/settings_store.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

namespace {

using core::System;

// Builds an environment from plain tables, so that a location depends only on what the test lists
// and not on the machine. Files not listed do not exist.
core::UserEnvironment fakeEnvironment(System system, std::map<std::string, std::string> variables,
                                      std::set<std::string> existingFiles = {})
{
    core::UserEnvironment environment;
    environment.system = system;
    // The table is captured by value because the function outlives this call's parameters. A
    // variable that is not listed reads as empty, so unset and empty look the same to the code
    // under test.
    environment.variable = [variables](const std::string& name) {
        const auto found = variables.find(name);
        return found == variables.end() ? std::string() : found->second;
    };
    environment.fileExists = [existingFiles](const std::string& path) { return existingFiles.count(path) > 0; };
    return environment;
}

struct LocationCase {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    System system;
    std::map<std::string, std::string> variables;
    std::string settingsFile; // empty: no location
    std::string backups;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const LocationCase& row, std::ostream* out) { *out << row.name; }

class UserFolders : public ::testing::TestWithParam<LocationCase> {};

TEST_P(UserFolders, FollowTheSystemsRules)
{
    const LocationCase& expected = GetParam();
    const auto environment = fakeEnvironment(expected.system, expected.variables);
    const auto settings = core::settingsLocation(environment);
    const auto backups = core::backupFolder(environment);
    const auto look = core::lookFile(environment);
    // Without a usable base folder all three locations must be absent together, rather than fall
    // back to a relative path. The return keeps the checks below from reading an empty
    // expectation.
    if (expected.settingsFile.empty()) {
        EXPECT_FALSE(settings);
        EXPECT_FALSE(backups);
        EXPECT_FALSE(look);
        return;
    }
    // The look is remembered beside the settings file, in a file of its own.
    ASSERT_TRUE(look);
    // "dims.dll" is 8 characters long, so cutting 8 leaves the folder with its separator:
    // "/cfg/quillet/dims.dll" becomes "/cfg/quillet/look.txt". A row whose settings file had a
    // name of another length would break this.
    EXPECT_EQ(*look, expected.settingsFile.substr(0, expected.settingsFile.size() - 8) + "look.txt");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->file, expected.settingsFile);
    EXPECT_EQ(settings->readFrom, expected.settingsFile);
    ASSERT_TRUE(backups);
    EXPECT_EQ(*backups, expected.backups);
}

// Each system's own variables come first, then the home or profile folder. An XDG value that is
// empty or relative counts as unset: "relative/data" gives way to "/home/p/.local/share". A base
// with a trailing separator, such as "/data/", must not give a doubled one. The Windows rows also
// set XDG_CONFIG_HOME or HOME to show that these are ignored there, and NoHome and
// WindowsNoProfile expect no location at all.
INSTANTIATE_TEST_SUITE_P(
    Systems, UserFolders,
    ::testing::Values(LocationCase{"XdgVariables",
                                   System::Posix,
                                   {{"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "/data/"}, {"HOME", "/home/p"}},
                                   "/cfg/quillet/dims.dll",
                                   "/data/quillet/backups"},
                      LocationCase{"HomeWhenXdgUnset",
                                   System::Posix,
                                   {{"HOME", "/home/p"}},
                                   "/home/p/.config/quillet/dims.dll",
                                   "/home/p/.local/share/quillet/backups"},
                      LocationCase{"HomeWhenXdgEmptyOrRelative",
                                   System::Posix,
                                   {{"XDG_CONFIG_HOME", ""}, {"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/p/"}},
                                   "/home/p/.config/quillet/dims.dll",
                                   "/home/p/.local/share/quillet/backups"},
                      LocationCase{"NoHome", System::Posix, {}, "", ""},
                      LocationCase{"WindowsAppData",
                                   System::Windows,
                                   {{"APPDATA", "C:\\Users\\p\\AppData\\Roaming"},
                                    {"LOCALAPPDATA", "C:\\Users\\p\\AppData\\Local\\"},
                                    {"XDG_CONFIG_HOME", "/cfg"}},
                                   "C:\\Users\\p\\AppData\\Roaming\\Quillet\\dims.dll",
                                   "C:\\Users\\p\\AppData\\Local\\Quillet\\backups"},
                      LocationCase{"WindowsUserProfile",
                                   System::Windows,
                                   {{"USERPROFILE", "C:\\Users\\p"}},
                                   "C:\\Users\\p\\AppData\\Roaming\\Quillet\\dims.dll",
                                   "C:\\Users\\p\\AppData\\Local\\Quillet\\backups"},
                      LocationCase{"WindowsNoProfile", System::Windows, {{"HOME", "/home/p"}}, "", ""}),
    [](const ::testing::TestParamInfo<LocationCase>& info) { return std::string(info.param.name); });

// A location has two paths: file is where the list is stored, readFrom is where it is read. They
// differ only while the old file exists and the new one does not.
TEST(SettingsLocation, WindowsReadsTheOldSystemFileUntilANewOneExists)
{
    const std::string legacy = "c:\\windows\\system32\\dims.dll";
    const std::string current = "C:\\Users\\p\\AppData\\Roaming\\Quillet\\dims.dll";
    const std::map<std::string, std::string> variables{{"APPDATA", "C:\\Users\\p\\AppData\\Roaming"}};

    const auto onlyOld = core::settingsLocation(fakeEnvironment(System::Windows, variables, {legacy}));
    ASSERT_TRUE(onlyOld);
    EXPECT_EQ(onlyOld->file, current);
    EXPECT_EQ(onlyOld->readFrom, legacy);

    // With both files present the new one wins, so an old list left in place cannot hide what was
    // stored later.
    const auto both = core::settingsLocation(fakeEnvironment(System::Windows, variables, {legacy, current}));
    ASSERT_TRUE(both);
    EXPECT_EQ(both->readFrom, current);

    // The old path means nothing elsewhere.
    const auto posix = core::settingsLocation(fakeEnvironment(System::Posix, {{"HOME", "/h"}}, {legacy}));
    ASSERT_TRUE(posix);
    EXPECT_EQ(posix->readFrom, "/h/.config/quillet/dims.dll");
}

TEST(LookChoice, IsRememberedAndAnythingElseReadsAsTheUsualLook)
{
    TempFolder folder;
    const std::string file = folder.file("quillet/look.txt");
    EXPECT_FALSE(core::readHighContrast(file)); // no file yet

    // A returned value is an error, so ASSERT_FALSE here means that the choice was stored.
    ASSERT_FALSE(core::storeHighContrast(file, true));
    EXPECT_EQ(readBytes(file), "high contrast\n");
    EXPECT_TRUE(core::readHighContrast(file));
    ASSERT_FALSE(core::storeHighContrast(file, false));
    EXPECT_FALSE(core::readHighContrast(file));

    // The line ending may be CRLF or missing, as after an edit by hand, and the choice still
    // counts.
    for (const std::string& bytes : {std::string("high contrast\r\n"), std::string("high contrast")}) {
        writeBytes(file, bytes);
        EXPECT_TRUE(core::readHighContrast(file)) << bytes;
    }
    // The match is exact in case and length, so a longer line that merely begins with the words
    // does not count. The length 13 (4 + 1 + 8) keeps the NUL and what follows it; without it the
    // string would end at "high".
    for (const std::string& bytes : {std::string(), std::string("High Contrast"), std::string("high contrast please"),
                                     std::string("high\0contrast", 13)}) {
        writeBytes(file, bytes);
        EXPECT_FALSE(core::readHighContrast(file)) << bytes;
    }
}

TEST(LookChoice, AFailureToStoreNamesTheFileAndLeavesOthersAlone)
{
    TempFolder folder;
    // A plain file takes the folder's name, so the folder cannot be created and storing must fail
    // without replacing that file.
    writeBytes(folder.file("quillet"), "a file where the folder should be");
    const auto error = core::storeHighContrast(folder.file("quillet/look.txt"), true);
    ASSERT_TRUE(error);
    EXPECT_NE(error->path.find("quillet"), std::string::npos);
    EXPECT_EQ(readBytes(folder.file("quillet")), "a file where the folder should be");
}

TEST(CreateFolderFor, CreatesMissingParentsAndReportsWhatBlocksThem)
{
    TempFolder folder;
    const std::string file = folder.file("a/b/dims.dll");
    EXPECT_FALSE(core::createFolderFor(file));
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("a/b")));
    // A folder that is already there is a success, so callers may ask before every store.
    EXPECT_FALSE(core::createFolderFor(file));

    writeBytes(folder.file("plain"), "x");
    // The obstacle is two levels above the file: "plain/sub" is merely missing, and "plain" is
    // what blocks it. The reason must tell this apart from a folder that could have been created.
    const auto error = core::createFolderFor(folder.file("plain/sub/dims.dll"));
    ASSERT_TRUE(error);
    EXPECT_NE(error->path.find("plain"), std::string::npos);
    EXPECT_EQ(error->reason, "a part of its folder path is a file, not a folder");
}

#ifndef _WIN32
TEST(SettingsLocation, CurrentSystemReadsTheRealEnvironment)
{
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // The text is copied before setenv, which may invalidate the pointer getenv returned.
    // Afterwards saved only tells whether the variable was set, since unset and empty are restored
    // differently.
    const std::string previous = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", "/run/quillet-test-config", 1);
    const auto location = core::settingsLocation();
    // The variable is restored before the first assertion, because a failing ASSERT leaves the
    // test at once and would pass the changed value on to later tests.
    if (saved)
        setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");

    ASSERT_TRUE(location);
    EXPECT_EQ(location->file, "/run/quillet-test-config/quillet/dims.dll");
}
#else
// An environment variable set for one test, its old value put back after.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name)
    {
        // The old value is copied before the variable is changed. If there was none, saved_ stays
        // empty and the destructor removes the variable.
        if (const char* old = std::getenv(name))
            saved_ = old;
        _putenv_s(name_, value.c_str());
    }
    ~ScopedVariable() { _putenv_s(name_, saved_.c_str()); } // an empty value removes it
    // A copy would restore the variable a second time, at the end of its own life.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::string saved_;
};

// The gap in slot 1 shows that empty slots between used ones survive storing and reading.
const core::TargetList kStoredList = core::TargetList::fromTexts(
    {"C:\\Games\\SOF2\\base\\mp\\sof2mp.cfg", "", "D:\\SOF2\\base\\mp\\sof2mp.cfg", "", "", "", ""});

TEST(SettingsLocation, CurrentSystemKeepsTheListUnderAppData)
{
    TempFolder appData;
    // Declared after the folder, so it is destroyed first: APPDATA is put back before the folder
    // it named goes away.
    const ScopedVariable variable("APPDATA", appData.path().string());
    const std::string expected = appData.path().string() + "\\Quillet\\dims.dll";

    const auto location = core::settingsLocation();
    ASSERT_TRUE(location);
    EXPECT_EQ(location->file, expected);

    ASSERT_FALSE(core::storeTargets(kStoredList));
    // Seven lines, one for each slot, each ended by CRLF. An empty slot is an empty line, because
    // the line's position is all that tells which slot a name belongs to.
    EXPECT_EQ(readBytes(expected),
              "C:\\Games\\SOF2\\base\\mp\\sof2mp.cfg\r\n\r\nD:\\SOF2\\base\\mp\\sof2mp.cfg\r\n\r\n\r\n\r\n\r\n");
    const core::SettingsRead read = core::readStoredTargets();
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.targets, kStoredList);
}

// The list older versions kept in the system folder is read, never changed,
// until the first list is stored in the player's own folder.
TEST(SettingsLocation, CurrentSystemReadsTheOldSystemFileUntilANewOneIsStored)
{
    const std::string legacy = "c:\\windows\\system32\\dims.dll";
    if (std::filesystem::exists(legacy))
        GTEST_SKIP() << "a list an older version kept is there: it is not the test's to change";
    const std::string oldBytes = "C:\\Old\\base\\mp\\sof2mp.cfg\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    writeBytes(legacy, oldBytes);
    // Reading the bytes back tells whether the write took effect. An account without the right to
    // write there skips the test instead of failing it.
    if (readBytes(legacy) != oldBytes)
        GTEST_SKIP() << "this account may not write to the system folder";
    // Made only after both skips, so it never removes a list that was there before the test. As a
    // destructor it also runs when an ASSERT ends the test early, and the error code keeps a
    // failed removal from throwing out of it.
    struct RemovedAfter {
        std::string file;
        ~RemovedAfter()
        {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
    } removed{legacy};

    TempFolder appData;
    const ScopedVariable variable("APPDATA", appData.path().string());
    const std::string current = appData.path().string() + "\\Quillet\\dims.dll";

    const auto before = core::settingsLocation();
    ASSERT_TRUE(before);
    EXPECT_EQ(before->file, current);
    EXPECT_EQ(before->readFrom, legacy);
    const core::SettingsRead old = core::readStoredTargets();
    EXPECT_FALSE(old.error);
    EXPECT_EQ(old.targets.addrs, "C:\\Old\\base\\mp\\sof2mp.cfg");
    EXPECT_FALSE(std::filesystem::exists(current)) << "reading stores nothing";

    ASSERT_FALSE(core::storeTargets(kStoredList));
    EXPECT_EQ(readBytes(legacy), oldBytes);
    // Storing created the new file, so the location, worked out afresh on each call, now reads
    // from there although the old file still exists.
    EXPECT_EQ(core::settingsLocation()->readFrom, current);
    EXPECT_EQ(core::readStoredTargets().targets, kStoredList);
}
#endif

} // namespace
