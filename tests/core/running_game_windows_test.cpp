// Finding a running SOF2 in Windows' own process list: a stand-in program
// named as the game's is found while it runs and not once it has ended.
#include "core/game/running_game.h"
#include "support/windows_api.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// This test program's own folder, where the build puts the stand-ins.
fs::path ownFolder()
{
    wchar_t path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return fs::path(std::wstring(path, length)).parent_path();
}

// The stand-in, started with a pipe for its standard input: it ends when the
// pipe is closed.
class StandInGame {
public:
    explicit StandInGame(const fs::path& program)
    {
        SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE readEnd = nullptr;
        if (!::CreatePipe(&readEnd, &input_, &inheritable, 0))
            return;
        // Only the child's end is handed on.
        ::SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = readEnd;
        startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
        startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
        std::wstring commandLine = L"\"" + program.wstring() + L"\"";
        PROCESS_INFORMATION started{};
        if (::CreateProcessW(program.wstring().c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                             &startup, &started)) {
            process_ = started.hProcess;
            ::CloseHandle(started.hThread);
        }
        ::CloseHandle(readEnd);
    }
    ~StandInGame()
    {
        end();
        if (input_)
            ::CloseHandle(input_);
    }
    StandInGame(const StandInGame&) = delete;
    StandInGame& operator=(const StandInGame&) = delete;

    bool started() const { return process_ != nullptr; }

    // Closes its input and waits for it to end; true when it did.
    bool end()
    {
        if (!process_)
            return false;
        ::CloseHandle(input_);
        input_ = nullptr;
        const bool ended = ::WaitForSingleObject(process_, 30000) == WAIT_OBJECT_0;
        if (!ended)
            ::TerminateProcess(process_, 1);
        ::CloseHandle(process_);
        process_ = nullptr;
        return ended;
    }

private:
    HANDLE input_ = nullptr;
    HANDLE process_ = nullptr;
};

bool gameRuns() { return core::gameIsRunning(*core::systemProcessList()); }

class SystemProcessList : public testing::TestWithParam<const char*> {};

TEST_P(SystemProcessList, FindsTheGameWhileItRunsAndNotOnceItHasEnded)
{
    const fs::path program = ownFolder() / fs::u8path(GetParam());
    ASSERT_TRUE(fs::is_regular_file(program)) << program.string();
    ASSERT_FALSE(gameRuns()) << "a game already runs";

    StandInGame game(program);
    ASSERT_TRUE(game.started()) << program.string();
    EXPECT_TRUE(gameRuns());

    ASSERT_TRUE(game.end());
    EXPECT_FALSE(gameRuns());
}

// The game's program file is named both ways in the wild.
INSTANTIATE_TEST_SUITE_P(ProgramNames, SystemProcessList,
                         testing::Values("stand_in_game/lower/sof2mp.exe", "stand_in_game/mixed/SoF2MP.exe"));

} // namespace
