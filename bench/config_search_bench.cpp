// How long Find searches a Wine prefix as its Program Files grows, and that
// the folder budget caps the time for a prefix larger than it.

#include "core/finder/config_search.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// ~/.wine with `folders` folders in Program Files, 30 to a level, and the
// game one level in. Removed when the run ends.
class PrefixOnDisk {
public:
    explicit PrefixOnDisk(long folders)
    {
        const char* scratch = std::getenv("QUILLET_BENCH_DIR");
        home_ = fs::path(scratch ? scratch : fs::temp_directory_path().string())
                / ("config-search-" + std::to_string(::getpid()) + "-" + std::to_string(folders));
        const fs::path programFiles = home_ / ".wine" / "drive_c" / "Program Files";
        fs::create_directories(programFiles / "SOF2" / "base" / "mp");
        std::ofstream(programFiles / "SOF2" / "base" / "mp" / "sof2mp.cfg") << "bind F1 \"say hi\"\n";
        for (long made = 0; made < folders;) {
            const fs::path first = programFiles / ("vendor" + std::to_string(made / 900));
            const fs::path second = first / ("product" + std::to_string(made / 30 % 30));
            fs::create_directories(second / ("part" + std::to_string(made % 30)));
            made += 1;
        }
    }
    ~PrefixOnDisk()
    {
        std::error_code ignored;
        fs::remove_all(home_, ignored);
    }

    finder::SearchEnvironment environment() const
    {
        finder::SearchEnvironment environment = finder::currentSearchEnvironment();
        const std::string home = home_.string();
        environment.user.system = core::System::Posix;
        environment.user.variable = [home](const std::string& name) { return name == "HOME" ? home : std::string(); };
        return environment;
    }

private:
    fs::path home_;
};

void searchPrefix(benchmark::State& state)
{
    const PrefixOnDisk prefix(state.range(0));
    const finder::SearchEnvironment environment = prefix.environment();
    finder::SearchResult result;
    for (auto _ : state) {
        result = finder::findConfigFiles(environment);
        benchmark::DoNotOptimize(result);
    }
    state.counters["folders searched"] = static_cast<double>(result.foldersSearched);
    state.counters["stopped early"] = result.stoppedEarly ? 1 : 0;
    if (result.found.size() != 1)
        state.SkipWithError("the install was not found");
}

BENCHMARK(searchPrefix)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
