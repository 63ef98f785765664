// Create Bind reads the first target to tell what the key already does, on
// the window's thread: a configuration of a few hundred kilobytes must take
// no noticeable time (well under 10 ms), and the largest one read (the read
// limit) must stay short too.
#include "core/composer/key_binding.h"
#include "core/console/config_file.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A game-written configuration of about `bytes`, the key bound near the end.
std::string sampleConfig(std::size_t bytes)
{
    std::string config = "unbindall\r\n";
    for (int line = 0; config.size() < bytes; ++line)
        config += "bind KEY" + std::to_string(line) + " \"say_team ^1Holding ^7the flag; +attack\"\r\n"
                  + "seta cg_setting" + std::to_string(line) + " \"1\"\r\n";
    return config + "bind KP_HOME \"say ^1hi\"\r\n";
}

void readsTheFirstTarget(benchmark::State& state)
{
    const std::filesystem::path file
        = std::filesystem::temp_directory_path() / ("quillet-benchmark-" + std::to_string(state.range(0)) + ".cfg");
    std::ofstream(file, std::ios::binary) << sampleConfig(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(core::keyNoteForFile("bind KP_Home Say hi", file.string()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    std::filesystem::remove(file);
}

BENCHMARK(readsTheFirstTarget)->Arg(300 * 1024)->Arg(static_cast<int>(core::console::kConfigReadLimit))
    ->Unit(benchmark::kMillisecond);

} // namespace
