// Finding a running SOF2 in the process list: by the names a process goes by
// in a made-up /proc, and a real process whose program file is sof2mp.exe.
#include "core/game/running_game.h"

#include "platform/core/proc_folder.h"
#include "support/temp_folder_test.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct NameCase {
    const char* program;
    bool isGame;
};

class IsGameProgram : public testing::TestWithParam<NameCase> {};

TEST_P(IsGameProgram, ByTheProgramFileInAnyCase)
{
    EXPECT_EQ(core::isGameProgram(GetParam().program), GetParam().isGame) << GetParam().program;
}

INSTANTIATE_TEST_SUITE_P(Names, IsGameProgram,
                         testing::Values(NameCase{"sof2mp.exe", true}, NameCase{"SoF2MP.exe", true},
                                         NameCase{"SOF2MP.EXE", true},
                                         NameCase{"C:\\Program Files\\Soldier of Fortune II\\SoF2MP.exe", true},
                                         NameCase{"/home/p/.wine/drive_c/SOF2/sof2mp.exe", true},
                                         NameCase{"Z:\\games/sof2/SoF2MP.exe", true}, NameCase{"sof2mp.exe.bak", false},
                                         NameCase{"notsof2mp.exe", false}, NameCase{"sof2sp.exe", false},
                                         NameCase{"sof2mp", false}, NameCase{"C:\\sof2mp.exe\\launcher.exe", false},
                                         NameCase{"", false}));

// A /proc of our own making: one folder a process, with what each knows.
class MadeUpProc : public TempFolderTest {
protected:
    void addProcess(const std::string& number, const std::string& comm, const std::string& cmdline)
    {
        const fs::path folder = root() / number;
        fs::create_directory(folder);
        write((folder / "comm").string(), comm.empty() ? comm : comm + "\n");
        write((folder / "cmdline").string(), cmdline);
    }

    bool gameRuns() const { return core::gameIsRunning(platform::ProcFolder(root().string())); }
};

TEST_F(MadeUpProc, FindsTheGameByItsShortNameOrAsWineStartedIt)
{
    addProcess("1", "systemd", std::string("/sbin/init\0splash\0", 18));
    addProcess("2", "kthreadd", "");
    EXPECT_FALSE(gameRuns());

    // Wine names the process after the Windows program.
    addProcess("4711", "SoF2MP.exe", std::string("C:\\Games\\SOF2\\SoF2MP.exe\0+set\0fs_game\0", 38));
    EXPECT_TRUE(gameRuns());
}

TEST_F(MadeUpProc, ALoaderThatKeepsItsOwnNameIsKnownByItsFirstArgument)
{
    for (const char* loader : {"wine64-preloade", "wine-preloader", "wine"}) {
        addProcess("20", loader, std::string("Z:\\sof2\\sof2mp.exe\0", 19));
        EXPECT_TRUE(gameRuns()) << loader;
        fs::remove_all(root() / "20");
    }
    // So is a process whose short name cannot be read.
    addProcess("21", "", std::string("C:\\SOF2\\SOF2MP.EXE\0", 19));
    EXPECT_TRUE(gameRuns());
}

TEST_F(MadeUpProc, OnlyTheProgramCountsNotItsArgumentsNorOtherFolders)
{
    addProcess("30", "wine", std::string("wine\0C:\\sof2\\sof2mp.exe\0", 24));
    addProcess("31", "vim", std::string("vim\0sof2mp.exe\0", 15));
    // Not a process folder: /proc/self and the like.
    fs::create_directory(root() / "self");
    write((root() / "self" / "comm").string(), "sof2mp.exe\n");
    EXPECT_FALSE(gameRuns());
}

TEST_F(MadeUpProc, AListThatCannotBeReadTellsNothing)
{
    EXPECT_FALSE(core::gameIsRunning(platform::ProcFolder((root() / "missing").string())));
    addProcess("40", "sof2mp.exe", "");
    ::chmod((root() / "40" / "comm").c_str(), 0);
    if (std::ifstream((root() / "40" / "comm").string()).is_open())
        GTEST_SKIP() << "running with the right to read any file";
    EXPECT_FALSE(gameRuns());
}

// A real process whose program file is named sof2mp.exe: a copy of sleep.
class FakeGameProcess : public TempFolderTest {
protected:
    pid_t start()
    {
        const fs::path program = root() / "sof2mp.exe";
        fs::copy_file("/bin/sleep", program);
        fs::permissions(program, fs::perms::owner_all);
        const std::string path = program.string();
        char* const arguments[] = {const_cast<char*>(path.c_str()), const_cast<char*>("600"), nullptr};
        pid_t child = 0;
        EXPECT_EQ(::posix_spawn(&child, path.c_str(), nullptr, nullptr, arguments, environ), 0);
        return child;
    }

    static void stop(pid_t child)
    {
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
    }
};

TEST_F(FakeGameProcess, IsFoundWhileItRunsAndNotOnceItIsGone)
{
    const pid_t child = start();
    ASSERT_GT(child, 0);
    // posix_spawn returns once the program runs, so /proc already shows it.
    const bool seenInProc = core::gameIsRunning(platform::ProcFolder("/proc"));
    const bool seenBySystem = core::gameIsRunning(*core::systemProcessList());
    stop(child);
    EXPECT_TRUE(seenInProc);
    EXPECT_TRUE(seenBySystem);
    // Other tests may run fake games of their own meanwhile: look for this one.
    const std::string program = (root() / "sof2mp.exe").string();
    EXPECT_FALSE(platform::ProcFolder("/proc").anyProcessNamed([&](std::string_view name) { return name == program; }));
}

} // namespace
