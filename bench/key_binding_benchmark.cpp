// The key note reads the first target on the window's thread each time a
// choice changes, to tell what the key already does. On a 16 KB
// configuration (the largest the game runs) it must take well under a frame
// (target: under 1 ms); on the largest it reads (the read limit, 4 MB) it
// must stay under what a player notices (target: under 100 ms). Floor: the
// same file's bytes read whole into memory.

#include "bench_support.h"
#include "benchmark_medians.h"
#include "core/composer/key_binding.h"
#include "core/console/config_file.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr std::int64_t kLargestRun = 16 * 1024;
constexpr auto kReadLimit = static_cast<std::int64_t>(core::console::kConfigReadLimit);

// A game-written configuration of about `bytes`, the key bound near the end.
std::string sampleConfig(std::size_t bytes)
{
    std::string config = "unbindall\r\n";
    for (int line = 0; config.size() < bytes; ++line)
        config += "bind KEY" + std::to_string(line) + " \"say_team ^1Holding ^7the flag; +attack\"\r\n"
                  + "seta cg_setting" + std::to_string(line) + " \"1\"\r\n";
    return config + "bind KP_HOME \"say ^1hi\"\r\n";
}

// The configuration on disk, in the scratch folder.
class ConfigOnDisk {
public:
    explicit ConfigOnDisk(std::int64_t bytes) : path_(folder_.file("sof2mp.cfg"))
    {
        std::ofstream(path_, std::ios::binary) << sampleConfig(static_cast<std::size_t>(bytes));
    }
    const std::string& path() const { return path_; }

private:
    bench::ScratchFolder folder_;
    std::string path_;
};

void KeyNote(benchmark::State& state)
{
    const ConfigOnDisk file(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(core::keyNoteForFile("bind KP_Home Say hi", file.path()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void ReadWholeFloor(benchmark::State& state)
{
    const ConfigOnDisk file(state.range(0));
    for (auto _ : state) {
        std::ifstream in(file.path(), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        benchmark::DoNotOptimize(bytes);
    }
}

// The note and its floor, each on the largest configuration the game runs and on the most the note reads.
void onBothSizes(benchmark::internal::Benchmark* measure)
{
    measure->Arg(kLargestRun)
        ->Arg(kReadLimit)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Repetitions(5)
        ->ReportAggregatesOnly();
}

BENCHMARK(KeyNote)->Apply(onBothSizes);
BENCHMARK(ReadWholeFloor)->Apply(onBothSizes);

} // namespace

int main(int argc, char** argv)
{
    bench::MedianRecorder recorder;
    bench::runBenchmarks(argc, argv, recorder);
    std::printf("\n");
    const struct {
        std::int64_t size;
        const char* what;
        const char* target;
        double targetMicroseconds;
    } figures[] = {{kLargestRun, "key note, 16 KB target", "< 1 ms", 1e3},
                   {kReadLimit, "key note, 4 MB target", "< 100 ms", 100e3}};
    for (const auto& figure : figures) {
        const std::string size = std::to_string(figure.size);
        const double* note = recorder.microseconds("KeyNote/" + size);
        const double* floor = recorder.microseconds("ReadWholeFloor/" + size);
        if (note && floor)
            bench::report(figure.what, *note, *floor, "us", "reading the file whole", figure.target,
                          *note < figure.targetMicroseconds);
    }
    return 0;
}
