// Synchronisation of a 100 MB first target over six others, against copying
// the same files with cp followed by sync. Both end with the data on disk:
// the program syncs each copy before it replaces the destination.

#include "bench_support.h"

#include "core/files/backup_store.h"
#include "core/files/synchronise.h"
#include "core/settings/target_list.h"

#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr std::uintmax_t kMasterSize = 100ull * 1024 * 1024;
constexpr std::uintmax_t kStaleSize = 1024;
constexpr int kRuns = 5;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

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

template <typename Work>
double secondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

    bench::writeConfigFile(targets.addrs, kMasterSize);
    std::string copyCommand;
    for (const std::string& destination : others)
        copyCommand += "cp " + quoted(targets.addrs) + " " + quoted(destination) + " && ";
    copyCommand += "sync";

    // Before each timed copy: six destinations that differ from the master
    // (equal ones are left alone), and nothing left to write back, so each
    // timing pays only for its own writes.
    const auto makeStale = [&] {
        for (const std::string& destination : others)
            bench::writeConfigFile(destination, kStaleSize);
        ::sync();
    };

    core::BackupStore backups(folder.path() / "backups");
    std::vector<double> ours;
    std::vector<double> floor;
    makeStale();
    run("cat " + quoted(targets.addrs) + " > /dev/null"); // both read the master from the cache
    for (int round = 0; round < kRuns; ++round) {
        makeStale();
        ours.push_back(secondsOf([&] {
            if (!core::synchroniseTargets(targets, backups).empty())
                std::fprintf(stderr, "synchronisation reported a failure\n");
        }));
        makeStale();
        floor.push_back(secondsOf([&] {
            if (!run(copyCommand))
                std::fprintf(stderr, "cp or sync failed\n");
        }));
        std::printf("round %d: synchronise %.3f s, cp + sync %.3f s\n", round + 1, ours.back(), floor.back());
    }

    const double megabytes = static_cast<double>(kMasterSize * others.size()) / kBytesPerMegabyte;
    const double ourThroughput = megabytes / bench::median(ours);
    const double floorThroughput = megabytes / bench::median(floor);
    std::printf("\n");
    bench::report("synchronise 100 MB over 6", ourThroughput, floorThroughput, "MB/s", "cp + sync, median",
                  "ratio >= 0.8", ourThroughput >= 0.8 * floorThroughput);
    return 0;
}
