// Create Bind without the windows, as the main window does it: compose a
// bind and append it to seven targets of 16 KB (the largest configuration the
// game runs), keeping what each append wrote for Undo, which reads each file
// to fingerprint its content, and flushing each to the disk. The floor
// appends the same line to the same files with bare system calls, flushed
// the same way. Target: under 50 ms.

#include "bench_support.h"
#include "benchmark_medians.h"
#include "core/composer/append_bind.h"
#include "core/composer/bind_composer.h"
#include "core/settings/target_list.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// The game runs none of a configuration past its 16 KB command buffer.
constexpr std::uintmax_t kTargetSize = 16 * 1024;
constexpr double kTargetMicroseconds = 50 * 1000.0;

// Say_Team on the key pad's 5, with a decorated message.
core::Selection teamMessage()
{
    core::Selection selection;
    selection.kind = 2;
    selection.key = 5;
    selection.message = " ^1Cover me!  ^3Health:  #h ";
    return selection;
}

core::TargetList sevenTargets(const bench::ScratchFolder& folder)
{
    core::TargetList::Texts slots;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        slots[slot] = folder.file("sof2mp-" + std::to_string(slot) + ".cfg");
        bench::writeConfigFile(slots[slot], kTargetSize);
    }
    return core::TargetList::fromTexts(slots);
}

// Each append meets the same files, on the disk as a player's are between
// two binds: they go back to their size and are flushed, untimed.
void putBack(benchmark::State& state, const core::TargetList& targets)
{
    state.PauseTiming();
    for (const std::string& path : targets.texts()) {
        const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (file < 0 || ::ftruncate(file, static_cast<off_t>(kTargetSize)) != 0 || ::fsync(file) != 0)
            state.SkipWithError("a target could not be put back");
        ::close(file);
    }
    state.ResumeTiming();
}

void CreateBind(benchmark::State& state)
{
    const bench::ScratchFolder folder;
    const core::TargetList targets = sevenTargets(folder);
    core::BindComposer composer;
    const core::Selection selection = teamMessage();
    std::vector<core::AppendedBytes> written;
    for (auto _ : state) {
        const std::string& line = composer.compose(selection);
        written.clear();
        if (!core::appendBindLine(targets, line, &written).empty())
            state.SkipWithError("a target could not be written");
        putBack(state, targets);
    }
}

// What appending one line durably costs at the least: open, write, fsync,
// close per file.
void PlainAppendFloor(benchmark::State& state)
{
    const bench::ScratchFolder folder;
    const core::TargetList targets = sevenTargets(folder);
    core::BindComposer composer;
    const std::string line = composer.compose(teamMessage()) + "\r\n";
    for (auto _ : state) {
        for (const std::string& path : targets.texts()) {
            const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            if (file < 0 || ::write(file, line.data(), line.size()) != static_cast<ssize_t>(line.size())
                || ::fsync(file) != 0)
                state.SkipWithError("a target could not be written");
            ::close(file);
        }
        putBack(state, targets);
    }
}

constexpr int kRepetitions = 9;

BENCHMARK(CreateBind)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK(PlainAppendFloor)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv)
{
    bench::MedianRecorder recorder;
    bench::runBenchmarks(argc, argv, recorder);
    const double* createBind = recorder.microseconds("CreateBind");
    const double* floor = recorder.microseconds("PlainAppendFloor");
    std::printf("\n");
    if (createBind && floor)
        bench::report("Create Bind, 7 x 16 KB", *createBind, *floor, "us", "open/write/fsync/close", "< 50 ms per bind",
                      *createBind < kTargetMicroseconds);
    return 0;
}
