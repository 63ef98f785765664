/*
 * Builds small folder trees with game installs in a made-up home, runs finder::findConfigFiles
 * over them and compares what it reports: the paths in order, how a VirtualStore copy and its
 * original relate, and whether the search was cut short. The search takes its surroundings from a
 * SearchEnvironment, so tests put in their own variables, registry, folder reader, clock and
 * folder budget. Installs and links have to be in place before the search runs, since the result
 * describes the tree as it was then. The last group needs no folders and checks how library
 * folders are read out of Steam's VDF text.
 */
#include "core/finder/config_search.h"

#include "core/finder/steam_libraries.h"
#include "support/made_up_home.h"
#include "support/memory_registry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ostream>
#ifndef _WIN32
#include <unistd.h>
#endif

using core::System;
using finder::FoundConfig;
using finder::SearchResult;

namespace {

// Keeps the order of the result and any repeats, so comparing with a list also checks which file
// comes first and that none is listed twice.
std::vector<std::string> pathsOf(const SearchResult& result)
{
    std::vector<std::string> paths;
    for (const FoundConfig& found : result.found)
        paths.push_back(found.path);
    return paths;
}

// A made-up Windows system drive inside the home folder, and Steam's folder
// in the current user's registry.
finder::SearchEnvironment windowsEnvironment(const MadeUpHome& home)
{
    // The variables point at folders below the home, so the Windows rules run against this tree on
    // whatever system the tests are built for.
    finder::SearchEnvironment environment =
        MadeUpHome::environment(System::Windows, {{"ProgramFiles", home.at("C/Program Files")},
                                                  {"ProgramFiles(x86)", home.at("C/Program Files (x86)")},
                                                  {"SystemDrive", home.at("C")},
                                                  {"LOCALAPPDATA", home.at("C/Users/me/AppData/Local")}});
    // Held by a shared pointer because the environment goes on using the registry after this
    // function has returned.
    auto registry = std::make_shared<MemoryRegistry>();
    // The WindowsSteamFromRegistry and WindowsSteamLibrary rows rest on this value: the first has
    // its install below C/Steam, the second its libraryfolders.vdf.
    registry->setText("Software\\Valve\\Steam", "SteamPath", home.at("C/Steam"), core::Registry::kCurrentUser);
    environment.registry = registry;
    return environment;
}

struct RootCase {
    // The defaults let a row stop after the install folder. A row that needs only a later field
    // passes "" for those before it, and an empty string means the variable or file is left out.
    RootCase(const char* name, System system, std::string install, std::string wineprefix = {}, std::string vdf = {},
             bool virtualStore = false)
        : name(name),
          system(system),
          install(std::move(install)),
          wineprefix(std::move(wineprefix)),
          vdf(std::move(vdf)),
          virtualStore(virtualStore)
    {
    }

    // Also becomes the last part of the test's name, so it must be unique among the rows and made
    // of letters, digits or underscores.
    const char* name;
    System system;
    std::string install;    // the game's folder, below the home
    std::string wineprefix; // $WINEPREFIX below the home, when set
    std::string vdf;        // a libraryfolders.vdf below the home, naming the folder "lib" in it
    // The flag expected on the found file; it does not change how the tree is built.
    bool virtualStore;

    friend void PrintTo(const RootCase& row, std::ostream* out) { *out << row.name; }
};

// A path as Steam quotes it in a .vdf file: backslashes doubled.
std::string vdfQuoted(const std::string& path)
{
    // Only backslashes are escaped, so C:\lib is written as "C:\\lib" and a path with slashes just
    // gains the quotes. The path must not hold a quote itself, which would end the value early.
    std::string quoted = "\"";
    for (const char c : path)
        quoted += c == '\\' ? std::string(2, c) : std::string(1, c);
    return quoted + '"';
}

class EachRoot : public testing::TestWithParam<RootCase> {};

TEST_P(EachRoot, FindsTheInstallBelowIt)
{
    const RootCase& row = GetParam();
    MadeUpHome home;
    // The returned path is that of the config file, in the same form in which the search is
    // expected to report it.
    const std::string config = home.install(row.install);
    home.install("Documents/SOF2"); // a home folder is no root
    if (!row.vdf.empty())
        home.write(row.vdf,
                   "\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\t" + vdfQuoted(home.at("lib")) + "\n\t}\n}\n");
    // Left empty when the row has no prefix, so WINEPREFIX is then absent instead of being set to
    // an empty string.
    std::map<std::string, std::string> variables;
    if (!row.wineprefix.empty())
        variables["WINEPREFIX"] = home.at(row.wineprefix);

    // A Windows row gets the fixed variables of windowsEnvironment, so a wineprefix given in such
    // a row would have no effect.
    const SearchResult result =
        finder::findConfigFiles(row.system == System::Windows ? windowsEnvironment(home) : home.environment(variables));

    // An ASSERT, because the next line reads found[0], which does not exist in an empty result.
    // Expecting exactly one path also proves that the install in Documents was passed over.
    ASSERT_EQ(pathsOf(result), std::vector<std::string>{config});
    EXPECT_EQ(result.found[0].virtualStore, row.virtualStore);
    EXPECT_FALSE(result.stoppedEarly);
}

// Each row puts one install below one kind of root. The game's folder goes by several names, and
// the number below compatdata varies, so neither may be taken as fixed. ProtonLibrary joins two
// steps: the VDF file leads to lib, and the prefix is then found in lib's own compatdata folder.
INSTANTIATE_TEST_SUITE_P(
    Roots, EachRoot,
    testing::Values(
        RootCase{"WinePrefixVariable", System::Posix, "prefix/drive_c/Program Files/SOF2", "prefix"},
        RootCase{"DotWine", System::Posix, ".wine/drive_c/Program Files/Soldier of Fortune II - Double Helix"},
        RootCase{"DotWineX86", System::Posix, ".wine/drive_c/Program Files (x86)/SOF2 Gold"},
        RootCase{"DotWineGog", System::Posix, ".wine/drive_c/GOG Games/SOF2"},
        RootCase{"DotWineGames", System::Posix, ".wine/drive_c/Games/Activision/SOF2"},
        RootCase{"Lutris", System::Posix, "Games/sof2/drive_c/Program Files/SOF2"},
        RootCase{"ProtonDotSteam", System::Posix, ".steam/steam/steamapps/compatdata/2480/pfx/drive_c/Games/SOF2"},
        RootCase{"ProtonLocalShare", System::Posix,
                 ".local/share/Steam/steamapps/compatdata/2480/pfx/drive_c/Program Files/SOF2"},
        RootCase{"ProtonLibrary", System::Posix, "lib/steamapps/compatdata/9/pfx/drive_c/Program Files/SOF2", "",
                 ".local/share/Steam/steamapps/libraryfolders.vdf"},
        RootCase{"SteamCommon", System::Posix, ".steam/steam/steamapps/common/Soldier of Fortune II Double Helix"},
        RootCase{"SteamLibraryCommon", System::Posix, "lib/steamapps/common/SOF2", "",
                 ".steam/steam/steamapps/libraryfolders.vdf"},
        RootCase{"Bottles", System::Posix, ".local/share/bottles/bottles/sof2/drive_c/Program Files/SOF2"},
        RootCase{"PlayOnLinux", System::Posix, ".PlayOnLinux/wineprefix/SOF2/drive_c/Program Files/SOF2"},
        RootCase{"PrefixVirtualStore", System::Posix,
                 ".wine/drive_c/users/player/AppData/Local/VirtualStore/Program Files/SOF2", "", "", true},
        RootCase{"WindowsProgramFiles", System::Windows, "C/Program Files/Soldier of Fortune II - Double Helix"},
        RootCase{"WindowsProgramFilesX86", System::Windows, "C/Program Files (x86)/SOF2"},
        RootCase{"WindowsGogGames", System::Windows, "C/GOG Games/SOF2 Gold"},
        RootCase{"WindowsGames", System::Windows, "C/Games/SOF2"},
        RootCase{"WindowsSteamFromRegistry", System::Windows, "C/Steam/steamapps/common/SOF2"},
        RootCase{"WindowsSteamLibrary", System::Windows, "lib/steamapps/common/SOF2", "",
                 "C/Steam/steamapps/libraryfolders.vdf"},
        RootCase{"WindowsVirtualStore", System::Windows,
                 "C/Users/me/AppData/Local/VirtualStore/Program Files (x86)/SOF2", "", "", true}),
    [](const testing::TestParamInfo<RootCase>& info) { return std::string(info.param.name); });

class FolderLevels : public testing::TestWithParam<int> {};

TEST_P(FolderLevels, AtMostThreeBetweenRootAndBase)
{
    const int levels = GetParam();
    MadeUpHome home;
    // Games is the root here, so with 0 levels the base folder lies directly in it, and with 3 the
    // path is Games/level0/level1/level2/base.
    std::string folder = ".wine/drive_c/Games";
    for (int level = 0; level < levels; ++level)
        folder += "/level" + std::to_string(level);
    const std::string config = home.install(folder);

    const SearchResult result = finder::findConfigFiles(home.environment());

    EXPECT_EQ(pathsOf(result), levels <= 3 ? std::vector<std::string>{config} : std::vector<std::string>{});
}

// 3 is the deepest install still found and 4 the first one missed, so moving the limit by one
// either way fails a row.
INSTANTIATE_TEST_SUITE_P(Depth, FolderLevels, testing::Values(0, 1, 3, 4));

// Wine never redirects a program to VirtualStore: in a prefix the game reads
// the original, and each copy knows the original it is never read for.
TEST(ConfigSearch, InAWinePrefixTheOriginalIsReadNotTheVirtualStoreCopy)
{
    MadeUpHome home;
    const std::string wine = home.install(".wine/drive_c/Program Files/SOF2");
    const std::string wineCopy =
        home.install(".wine/drive_c/users/player/AppData/Local/VirtualStore/Program Files/SOF2");
    // The second prefix uses another user name and the other Program Files folder, so a copy has
    // to be matched with the original of its own prefix.
    const std::string lutris = home.install("Games/sof2/drive_c/Program Files (x86)/SOF2");
    const std::string lutrisCopy =
        home.install("Games/sof2/drive_c/users/steamuser/AppData/Local/VirtualStore/Program Files (x86)/SOF2");

    const SearchResult result = finder::findConfigFiles(home.environment());

    EXPECT_EQ(pathsOf(result), (std::vector<std::string>{wineCopy, wine, lutrisCopy, lutris}));
    EXPECT_TRUE(result.found.at(0).virtualStore);
    EXPECT_FALSE(result.found.at(1).virtualStore);
    // unreadFor sits on the copy and names the original. hiddenBy would sit on an original and
    // name its copy, so in a prefix it stays empty on every entry.
    EXPECT_EQ(result.found.at(0).unreadFor, wine);
    EXPECT_EQ(result.found.at(2).unreadFor, lutris);
    for (const finder::FoundConfig& found : result.found)
        EXPECT_EQ(found.hiddenBy, "") << found.path;
    EXPECT_EQ(result.found.at(1).unreadFor, "");
}

TEST(ConfigSearch, ListsWindowsVirtualStoreCopyFirst)
{
    MadeUpHome home;
    // Has no copy in VirtualStore, so it must come out with an empty hiddenBy and after the pair
    // from Program Files.
    const std::string games = home.install("C/Games/SOF2");
    const std::string original = home.install("C/Program Files/SOF2");
    const std::string copy = home.install("C/Users/me/AppData/Local/VirtualStore/Program Files/SOF2");

    const SearchResult result = finder::findConfigFiles(windowsEnvironment(home));

    EXPECT_EQ(pathsOf(result), (std::vector<std::string>{copy, original, games}));
    EXPECT_TRUE(result.found.at(0).virtualStore);
    // The reverse of a Wine prefix: here the copy is the file that counts, so its unreadFor is
    // empty and the original carries the copy's path in hiddenBy.
    EXPECT_EQ(result.found.at(0).unreadFor, "");
    EXPECT_EQ(result.found.at(1).hiddenBy, copy);
    EXPECT_EQ(result.found.at(2).hiddenBy, "");
}

// Symbolic links, as POSIX systems have them.
#ifndef _WIN32
TEST(ConfigSearch, NeverFollowsALinkOutOfARoot)
{
    MadeUpHome home;
    // Both outside folders lie below the home but under no root, so a link is the only way the
    // search could come to them.
    home.install("outside/SOF2");
    home.install("outside-base-holder/SOF2");
    home.link(".wine/drive_c/Games/shortcut", "outside");
    // An install whose base folder is a link out of the root.
    home.makeFolder(".wine/drive_c/Games/Linked");
    // The folder Linked is real and inside the root; only its base is a link. Checking links just
    // while walking down to the game's folder would let this one through.
    home.link(".wine/drive_c/Games/Linked/base", "outside-base-holder/SOF2/base");
    // A link inside the root leads to an install already listed.
    const std::string inside = home.install(".wine/drive_c/Games/SOF2");
    home.link(".wine/drive_c/Games/alias", ".wine/drive_c/Games/SOF2");

    const SearchResult result = finder::findConfigFiles(home.environment());

    EXPECT_EQ(pathsOf(result), std::vector<std::string>{inside});
}

TEST(ConfigSearch, WalksNoFolderTwiceAroundALoop)
{
    MadeUpHome home;
    const std::string config = home.install(".wine/drive_c/Games/a/SOF2");
    // Counted before the links exist, as the number to compare with. Taken later, it would include
    // any extra folders the loop causes and the check would prove nothing.
    const std::size_t withoutLoop = finder::findConfigFiles(home.environment()).foldersSearched;
    home.link(".wine/drive_c/Games/a/up", ".wine/drive_c/Games");
    home.link(".wine/drive_c/Games/a/self", ".wine/drive_c/Games/a");

    const SearchResult result = finder::findConfigFiles(home.environment());

    EXPECT_EQ(pathsOf(result), std::vector<std::string>{config});
    // The path list alone could look right even if folders were walked again and repeats dropped
    // afterwards; the equal count rules that out.
    EXPECT_EQ(result.foldersSearched, withoutLoop);
}

TEST(ConfigSearch, ListsAFileReachedTwiceOnce)
{
    MadeUpHome home;
    // Reached twice because WINEPREFIX is set to the same folder that is searched by default as
    // ~/.wine.
    const std::string wine = home.install(".wine/drive_c/Games/SOF2");
    home.install(".local/share/Steam/steamapps/compatdata/1/pfx/drive_c/Games/SOF2");
    home.makeFolder(".steam");
    // Here the root itself is a link, and it is followed, unlike links met below a root. Both
    // spellings lead to one Steam folder.
    home.link(".steam/steam", ".local/share/Steam");

    const SearchResult result = finder::findConfigFiles(home.environment({{"WINEPREFIX", home.at(".wine")}}));

    // The Proton file keeps the spelling of the root that came first, .steam/steam, and is not
    // listed again under .local/share/Steam.
    EXPECT_EQ(pathsOf(result),
              (std::vector<std::string>{
                  wine, home.at(".steam/steam/steamapps/compatdata/1/pfx/drive_c/Games/SOF2/base/mp/sof2mp.cfg")}));
}
#endif

TEST(ConfigSearch, SkipsAFolderItCannotRead)
{
    MadeUpHome home;
    home.install(".wine/drive_c/Games/locked/SOF2");
    const std::string open = home.install(".wine/drive_c/Games/open/SOF2");
    finder::SearchEnvironment environment = home.environment();
    const std::filesystem::path locked = home.at(".wine/drive_c/Games/locked");
    // The path is captured by value, so the function does not depend on the local variable.
    // Returning false stands for a failed read; for the locked folder the && stops before the disk
    // is touched, and other folders are read as usual.
    environment.readFolder = [locked](const std::filesystem::path& folder,
                                      std::vector<std::filesystem::directory_entry>& entries) {
        return folder != locked && finder::readFolderFromDisk(folder, entries);
    };

    const SearchResult result = finder::findConfigFiles(environment);

    EXPECT_EQ(pathsOf(result), std::vector<std::string>{open});
    // An unreadable folder is skipped without marking the search as cut short; that flag is for a
    // spent budget or a cancel.
    EXPECT_FALSE(result.stoppedEarly);
}

// Permission bits, as POSIX systems have them, that do not bind root.
#ifndef _WIN32
TEST(ConfigSearch, SkipsAFolderWithoutReadPermission)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root from reading";
    MadeUpHome home;
    home.install(".wine/drive_c/Games/locked/SOF2");
    const std::string open = home.install(".wine/drive_c/Games/open/SOF2");
    const std::filesystem::path locked = home.at(".wine/drive_c/Games/locked");
    std::filesystem::permissions(locked, std::filesystem::perms::none);

    const SearchResult result = finder::findConfigFiles(home.environment());
    // Given back before the check, because a folder without permissions could not be emptied when
    // the tree is removed.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);

    EXPECT_EQ(pathsOf(result), std::vector<std::string>{open});
}
#endif

// Ten installs, one per root-level folder of ~/.wine/drive_c/Games.
class SpentBudget : public testing::Test {
protected:
    SpentBudget()
    {
        // The end is exclusive, so the folders are a to j.
        for (char name = 'a'; name < 'k'; ++name)
            home.install(std::string(".wine/drive_c/Games/") + name + "/SOF2");
    }
    MadeUpHome home;
};

TEST_F(SpentBudget, StopsAfterTheFolderLimitAndSaysSo)
{
    finder::SearchEnvironment environment = home.environment();
    // The full run shows that the default budget covers the whole tree and gives the folder count
    // from which the smaller limit is worked out.
    const SearchResult whole = finder::findConfigFiles(environment);
    ASSERT_EQ(whole.found.size(), 10u);
    ASSERT_FALSE(whole.stoppedEarly);

    // Taken from the measured count and not written as a number, so the test still fits if the
    // search comes to look at more or fewer folders.
    environment.budget.folders = whole.foldersSearched - 3;
    const SearchResult cut = finder::findConfigFiles(environment);

    EXPECT_TRUE(cut.stoppedEarly);
    EXPECT_EQ(cut.foldersSearched, environment.budget.folders);
    // The three folders left out cost one install each: 10 - 3 = 7. What was found before the
    // limit is kept.
    EXPECT_EQ(cut.found.size(), 7u);
}

TEST_F(SpentBudget, StopsWhenTheTimeIsUpAndSaysSo)
{
    finder::SearchEnvironment environment = home.environment();
    // Shared, so that copies of the clock function all move the same time forward. It starts at
    // the clock's zero point.
    auto now = std::make_shared<std::chrono::steady_clock::time_point>();
    // Time passes only when the search asks for it, so the test needs no waiting and gives the
    // same result on a slow machine. The folder count expected below therefore depends on how
    // often the search looks at the clock.
    environment.clock = [now] { return *now += std::chrono::milliseconds(500); }; // every look at the clock

    const SearchResult result = finder::findConfigFiles(environment);

    EXPECT_TRUE(result.stoppedEarly);
    EXPECT_EQ(result.foldersSearched, 3u); // 0.5 s, 1 s, 1.5 s; at 2 s it stops
}

TEST_F(SpentBudget, StopsWhenCancelled)
{
    // Already set before the search starts, so not even the first of the ten installs may be
    // reported. The search gets only a pointer, and the flag has to outlive the call.
    const std::atomic<bool> cancelled{true};
    const SearchResult result = finder::findConfigFiles(home.environment(), &cancelled);

    EXPECT_TRUE(result.stoppedEarly);
    EXPECT_TRUE(result.found.empty());
}

TEST(ConfigSearch, SaysWhereItLookedWhenItFindsNothing)
{
    MadeUpHome home;
    // The only root folder this test makes; the list below still names the others, so a root is
    // reported whether or not it is there.
    home.makeFolder(".local/share/Steam");

    // An absolute path outside the made-up home, so it must come back exactly as given.
    const SearchResult result = finder::findConfigFiles(home.environment({{"WINEPREFIX", "/opt/prefix"}}));

    EXPECT_TRUE(result.found.empty());
    // The order is that of the search, with the variable's prefix first. Roots that stand for many
    // folders are shown as one pattern ending in * and not spelled out.
    EXPECT_EQ(result.lookedIn,
              (std::vector<std::string>{"/opt/prefix", home.at(".wine"), home.at("Games/*"), home.at(".steam/steam"),
                                        home.at(".local/share/Steam"), home.at(".local/share/bottles/bottles/*"),
                                        home.at(".PlayOnLinux/wineprefix/*")}));
}

struct VdfCase {
    const char* name;
    std::string text;
    // In the order of the text, with escapes undone: a doubled backslash in the file is a single
    // one here.
    std::vector<std::string> folders;

    friend void PrintTo(const VdfCase& row, std::ostream* out) { *out << row.name; }
};

class LibraryFolders : public testing::TestWithParam<VdfCase> {};

TEST_P(LibraryFolders, AreReadFromTheVdfText)
{
    EXPECT_EQ(finder::libraryFoldersIn(GetParam().text), GetParam().folders);
}

// Two layouts are read. In Today a folder is the "path" value inside a numbered block, and the
// numbered pair under "apps" is no folder; in Older the numbered key holds the folder directly,
// and keys such as "ContentStatsID" are passed over. Truncated shows that a value without its
// closing quote still counts, and StrayBraces that a "path" outside a libraryfolders block does
// not.
INSTANTIATE_TEST_SUITE_P(
    Vdf, LibraryFolders,
    testing::Values(
        VdfCase{"Today",
                "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"C:\\\\Program Files (x86)\\\\Steam\"\n"
                "\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n"
                "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"D:\\\\SteamLibrary\"\n\t}\n}\n",
                {"C:\\Program Files (x86)\\Steam", "D:\\SteamLibrary"}},
        VdfCase{"Older",
                "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n"
                "\t\"ContentStatsID\"\t\t\"-123\"\n\t\"1\"\t\t\"/mnt/games/Steam\"\n}\n",
                {"/mnt/games/Steam"}},
        VdfCase{"CommentsQuotesAndBareWords",
                "// written by Steam\nlibraryfolders {\n \"1\" { path \"/a \\\"b\\\"\" }\n}",
                {"/a \"b\""}},
        VdfCase{"Truncated", "\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/x", {"/x"}},
        VdfCase{"StrayBraces", "}}{{\"path\" \"/never\"", {}}, VdfCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<VdfCase>& info) { return std::string(info.param.name); });

} // namespace
