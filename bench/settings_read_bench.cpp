// Reading the settings file must take time linear in its size, whatever its
// shape: many short lines, one long line, or a long run of NUL bytes.

#include "core/settings/settings_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Builds a file of one shape and size in the temporary folder, reads it repeatedly under the
// timer, and fits the times to a linear curve. Each registered benchmark passes its shape to one
// shared routine, which owns the file for the whole run.
enum class Shape { ShortLines, OneLongLine, NulRun };

std::string contentOf(Shape shape, std::size_t size)
{
    switch (shape) {
    case Shape::ShortLines: {
        std::string bytes;
        bytes.reserve(size + 16);
        // Whole lines only, so the text may pass the size: for 1024 bytes, 36 lines of 29 bytes
        // make 1044.
        while (bytes.size() < size)
            bytes += "/games/sof2/base/sof2mp.cfg\r\n";
        return bytes;
    }
    case Shape::OneLongLine:
        return std::string(size, 'x');
    case Shape::NulRun:
        return "/a" + std::string(size, '\0') + "b\r\n";
    }
    return {};
}

// A settings file of the given shape and size, removed when the run ends.
class SettingsFileOnDisk {
public:
    SettingsFileOnDisk(Shape shape, std::size_t size)
        : path_(fs::temp_directory_path() / ("quillet-bench-" + std::to_string(::getpid()) + ".dll"))
    {
        // The temporary stream closes at the end of this statement, so the content is written out
        // before the first read.
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << contentOf(shape, size);
    }
    ~SettingsFileOnDisk()
    {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove(path_, ignored);
    }
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

void readSettings(benchmark::State& state, Shape shape)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    // Created before the loop, so writing the file is not timed.
    const SettingsFileOnDisk file(shape, size);
    for (auto _ : state) {
        core::SettingsRead read = core::readSettingsFile(file.path());
        benchmark::DoNotOptimize(read);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void ShortLines(benchmark::State& state) { readSettings(state, Shape::ShortLines); }
void OneLongLine(benchmark::State& state) { readSettings(state, Shape::OneLongLine); }
void NulRun(benchmark::State& state) { readSettings(state, Shape::NulRun); }

constexpr std::int64_t kSmallest = 1 << 10;
constexpr std::int64_t kLargest = 16 << 20;

// Steps of four from 1 KiB to 16 MiB give eight sizes for the fit.
BENCHMARK(ShortLines)->RangeMultiplier(4)->Range(kSmallest, kLargest)->Complexity(benchmark::oN);
BENCHMARK(OneLongLine)->RangeMultiplier(4)->Range(kSmallest, kLargest)->Complexity(benchmark::oN);
BENCHMARK(NulRun)->RangeMultiplier(4)->Range(kSmallest, kLargest)->Complexity(benchmark::oN);

} // namespace
