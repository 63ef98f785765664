// Leaving as players leave: seven 64 KB targets, the first copied over the
// six others, against `cp` of the same files, each copy followed by `sync`.
// Both end with every copy on disk: the program flushes each backup and each
// copy before it replaces a destination, so the flushes are the floor.

#include "bench_support.h"
#include "core/files/backup_store.h"
#include "core/files/synchronise.h"
#include "core/settings/target_list.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr std::uintmax_t kTargetSize = 64 * 1024;
constexpr int kRuns = 21;
constexpr double kMilliseconds = 1000.0;

// Runs a shell command line and waits for it; false when it fails.
bool run(const std::string& commandLine)
{
    const char* argv[] = {"sh", "-c", commandLine.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string quoted(const std::string& path)
{
    std::string result = "'";
    for (const char c : path)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

template <typename Work> double secondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

int main()
{
    const bench::ScratchFolder folder;
    core::TargetList::Texts slots;
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        slots[slot] = folder.file("sof2mp-" + std::to_string(slot) + ".cfg");
    const core::TargetList targets = core::TargetList::fromTexts(slots);
    const auto others = targets.others();

    bench::writeConfigFile(targets.addrs, kTargetSize);
    std::string copyCommand;
    for (const std::string& destination : others)
        copyCommand += "cp " + quoted(targets.addrs) + " " + quoted(destination) + " && sync && ";
    copyCommand += "true";

    // Before each timed copy: six destinations of the same size that differ
    // from the first target in their last bind only (equal ones are left
    // alone, and these are compared to the end), and nothing left to write
    // back, so each timing pays only for its own writes.
    std::string stale = contentOf(targets.addrs);
    stale[stale.size() - 3] ^= 1;
    const auto makeStale = [&] {
        for (const std::string& destination : others)
            std::ofstream(destination, std::ios::binary | std::ios::trunc) << stale;
        ::sync();
    };

    core::BackupStore backups(folder.path() / "backups");
    std::vector<double> ours;
    std::vector<double> floor;
    for (int round = 0; round < kRuns; ++round) {
        makeStale();
        ours.push_back(secondsOf([&] {
            if (!core::synchroniseTargets(targets, backups, true).empty())
                std::fprintf(stderr, "synchronisation reported a failure\n");
        }));
        makeStale();
        floor.push_back(secondsOf([&] {
            if (!run(copyCommand))
                std::fprintf(stderr, "cp or sync failed\n");
        }));
        std::printf("round %2d: synchronise %.2f ms, cp + sync %.2f ms\n", round + 1, ours.back() * kMilliseconds,
                    floor.back() * kMilliseconds);
    }

    const double ourTime = bench::median(ours) * kMilliseconds;
    const double floorTime = bench::median(floor) * kMilliseconds;
    std::printf("\n");
    bench::report("leave: 64 KB over six", ourTime, floorTime, "ms", "cp + sync each, median", "ratio <= 1.2",
                  ourTime <= 1.2 * floorTime);
    return 0;
}
