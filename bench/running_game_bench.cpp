// Looking for a running SOF2 before each append, on the window's thread: with
// 500 processes on the system it must take well under 10 ms. The floor is the
// least a look at each process costs: listing /proc and reading each short
// name with bare system calls. The CPU time is printed too: on a machine
// shared with busy neighbours the wall time is mostly waiting for a core.

#include "core/game/running_game.h"

#include "bench_support.h"
#include "platform/core/proc_folder.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr std::size_t kProcesses = 500;
// Other programs' processes come and go while it runs: a few more sleepers
// keep the count at 500 or over when it is taken.
constexpr std::size_t kSpare = 20;
constexpr int kRuns = 51;
constexpr double kTargetMs = 10.0;

std::vector<std::string> processNumbers()
{
    std::vector<std::string> numbers;
    if (DIR* folder = ::opendir("/proc")) {
        while (const dirent* entry = ::readdir(folder))
            if (entry->d_name[0] >= '0' && entry->d_name[0] <= '9')
                numbers.emplace_back(entry->d_name);
        ::closedir(folder);
    }
    return numbers;
}

// Idle processes that bring the system up to `count`, ended when this goes.
class Sleepers {
public:
    explicit Sleepers(std::size_t count)
    {
        const char* argv[] = {"sleep", "600", nullptr};
        for (std::size_t have = processNumbers().size(); have < count; ++have) {
            pid_t child = 0;
            if (::posix_spawnp(&child, "sleep", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
                break;
            children_.push_back(child);
        }
    }
    ~Sleepers()
    {
        for (const pid_t child : children_)
            ::kill(child, SIGKILL);
        for (const pid_t child : children_)
            ::waitpid(child, nullptr, 0);
    }
    Sleepers(const Sleepers&) = delete;
    Sleepers& operator=(const Sleepers&) = delete;

private:
    std::vector<pid_t> children_;
};

template <typename Work> double millisecondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::size_t readEveryShortName()
{
    std::size_t bytes = 0;
    char buffer[64];
    DIR* folder = ::opendir("/proc");
    if (!folder)
        return 0;
    while (const dirent* entry = ::readdir(folder)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        const int comm = ::openat(::dirfd(folder), (std::string(entry->d_name) + "/comm").c_str(), O_RDONLY);
        if (comm < 0)
            continue;
        const ssize_t got = ::read(comm, buffer, sizeof buffer);
        bytes += got > 0 ? static_cast<std::size_t>(got) : 0;
        ::close(comm);
    }
    ::closedir(folder);
    return bytes;
}

double cpuMilliseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

int main()
{
    const Sleepers sleepers(kProcesses + kSpare);
    const std::size_t processes = processNumbers().size();
    const platform::ProcFolder proc("/proc");

    std::vector<double> check, checkCpu, floor;
    bool found = false;
    std::size_t bytes = 0;
    for (int run = 0; run < kRuns; ++run) {
        const double cpuBefore = cpuMilliseconds();
        check.push_back(millisecondsOf([&] { found |= core::gameIsRunning(proc); }));
        checkCpu.push_back(cpuMilliseconds() - cpuBefore);
        floor.push_back(millisecondsOf([&] { bytes += readEveryShortName(); }));
    }
    if (found)
        std::printf("note: a process named sof2mp.exe runs, so the check stopped early\n");
    const double median = bench::median(check);
    std::printf("game check CPU time, median: %.3f ms\n", bench::median(checkCpu));
    bench::report("game check, " + std::to_string(processes) + " processes", median, bench::median(floor), "ms",
                  "short names only", "under 10 ms with 500 processes", median < kTargetMs && processes >= kProcesses);
    return bytes == 0;
}
