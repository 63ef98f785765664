// Create Bind without the windows: compose a bind and append it to seven
// targets, against the floor of appending the same line with bare system
// calls; and the same append to a small and to a very large target, which
// must cost about the same (the append never reads the file it extends).

#include "bench_support.h"

#include "core/composer/append_bind.h"
#include "core/composer/bind_composer.h"
#include "core/settings/target_list.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace {

constexpr std::uintmax_t kSmallTarget = 1024;
constexpr std::uintmax_t kLargeTarget = 100ull * 1024 * 1024;
constexpr double kMicrosecondsPerMillisecond = 1000.0;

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
        bench::writeConfigFile(slots[slot], kSmallTarget);
    }
    return core::TargetList::fromTexts(slots);
}

void CreateBind(benchmark::State& state)
{
    const bench::ScratchFolder folder;
    const core::TargetList targets = sevenTargets(folder);
    core::BindComposer composer;
    const core::Selection selection = teamMessage();
    for (auto _ : state) {
        const std::string& line = composer.compose(selection);
        if (!core::appendBindLine(targets, line).empty())
            state.SkipWithError("a target could not be written");
    }
}

// What appending one line costs at the least: open, write, close per file.
void PlainAppendFloor(benchmark::State& state)
{
    const bench::ScratchFolder folder;
    const core::TargetList targets = sevenTargets(folder);
    core::BindComposer composer;
    const std::string line = composer.compose(teamMessage()) + "\r\n";
    for (auto _ : state) {
        for (const std::string& path : targets.texts()) {
            const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            if (file < 0 || ::write(file, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
                state.SkipWithError("a target could not be written");
            ::close(file);
        }
    }
}

// One target of the given size, put back to that size after every append so
// each append meets the same file.
void AppendToOneTarget(benchmark::State& state)
{
    const bench::ScratchFolder folder;
    const auto size = static_cast<std::uintmax_t>(state.range(0));
    core::TargetList target;
    target.addrs = folder.file("sof2mp.cfg");
    bench::writeConfigFile(target.addrs, size);
    const std::string line = core::BindComposer().compose(teamMessage());
    for (auto _ : state) {
        if (!core::appendBindLine(target, line).empty())
            state.SkipWithError("the target could not be written");
        state.PauseTiming();
        if (::truncate(target.addrs.c_str(), static_cast<off_t>(size)) != 0)
            state.SkipWithError("the target could not be put back");
        state.ResumeTiming();
    }
}

constexpr int kRepetitions = 9;

BENCHMARK(CreateBind)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK(PlainAppendFloor)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK(AppendToOneTarget)
    ->Arg(static_cast<int64_t>(kSmallTarget))
    ->Arg(static_cast<int64_t>(kLargeTarget))
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly();

// Prints Google Benchmark's table as usual and keeps each benchmark's median
// for the summary.
class MedianRecorder : public benchmark::ConsoleReporter {
public:
    MedianRecorder() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                microseconds[nameOf(run)] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> microseconds;

private:
    // "CreateBind" or "AppendToOneTarget/1024", without the run options.
    static std::string nameOf(const Run& run)
    {
        const auto& name = run.run_name;
        return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    MedianRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    const auto& median = recorder.microseconds;
    const auto createBind = median.find("CreateBind");
    const auto floor = median.find("PlainAppendFloor");
    const auto small = median.find("AppendToOneTarget/1024");
    const auto large = median.find("AppendToOneTarget/104857600");
    std::printf("\n");
    if (createBind != median.end() && floor != median.end())
        bench::report("Create Bind, 7 targets", createBind->second, floor->second, "us",
                      "plain open/write/close of the line", "< 1 ms per bind",
                      createBind->second < kMicrosecondsPerMillisecond);
    if (small != median.end() && large != median.end())
        bench::report("append to a 100 MB target", large->second, small->second, "us", "append to a 1 KB target",
                      "ratio <= 1.5", large->second <= 1.5 * small->second);
    return 0;
}
