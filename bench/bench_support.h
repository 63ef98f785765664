#pragma once

// What the benchmarks share: a scratch folder, medians, and one way of
// printing a figure against the floor it was measured with.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace bench {

namespace fs = std::filesystem;

// A fresh folder under $QUILLET_BENCH_DIR (the system's temporary folder when
// unset), removed with everything in it when the benchmark ends. The folder
// decides which disk the file benchmarks measure.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const char* base = std::getenv("QUILLET_BENCH_DIR");
        std::string pattern = ((base && *base) ? fs::path(base) : fs::temp_directory_path()) / "quillet-bench-XXXXXX";
        fs::create_directories(fs::path(pattern).parent_path());
        if (!::mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "cannot make a scratch folder");
        path_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// A configuration file of `size` bytes made of bind lines, as a long-used
// sof2mp.cfg would be.
inline void writeConfigFile(const std::string& path, std::uintmax_t size)
{
    static const std::string line = "bind KP_5 Say_Team ^1Cover me! ^3Health: #h\r\n";
    std::string chunk;
    while (chunk.size() < (1u << 20))
        chunk += line;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (std::uintmax_t written = 0; written < size;) {
        const auto part = static_cast<std::streamsize>(std::min<std::uintmax_t>(chunk.size(), size - written));
        out.write(chunk.data(), part);
        written += static_cast<std::uintmax_t>(part);
    }
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// One figure against its floor: "<what>: <value> <unit> against <floor> <unit>
// (<floor name>), ratio <r>; target <text>: met|NOT met". A zero floor has no
// ratio; the verdict is the caller's.
inline void report(const std::string& what, double value, double floor, const std::string& unit,
                   const std::string& floorName, const std::string& target, bool met)
{
    std::printf("%-28s %10.3f %s against %10.3f %s (%s), ", what.c_str(), value, unit.c_str(), floor, unit.c_str(),
                floorName.c_str());
    if (floor > 0.0)
        std::printf("ratio %.3f", value / floor);
    else
        std::printf("ratio n/a (zero floor)");
    std::printf("; target %s: %s\n", target.c_str(), met ? "met" : "NOT met");
    std::fflush(stdout);
}

} // namespace bench
