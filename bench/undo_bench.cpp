// Undo on a 1 MB target: the append taken back (read, checked, backed up,
// replaced atomically with its flushes) against the atomic replacement of
// the same content alone, which carries the same flushes. Target: within
// 50 ms of that floor.

#include "bench_support.h"
#include "core/composer/undo_append.h"
#include "core/files/atomic_file.h"
#include "core/settings/target_list.h"

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 7;
constexpr std::uintmax_t kTargetSize = 1u << 20;

double millisecondsOf(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    bench::ScratchFolder scratch;
    const std::string target = scratch.file("sof2mp.cfg");
    bench::writeConfigFile(target, kTargetSize);
    const core::TargetList targets = core::TargetList::fromTexts({target, "", "", "", "", "", ""});
    std::string content;
    {
        std::ifstream in(target, std::ios::binary);
        content.assign(std::istreambuf_iterator<char>(in), {});
    }

    std::vector<double> undo;
    std::vector<double> floor;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<core::AppendedBytes> written;
        if (!core::appendBindLine(targets, "bind F5 Say go", &written).empty())
            return 1;
        core::BackupStore backups(scratch.path() / "backups");
        auto start = std::chrono::steady_clock::now();
        if (!core::undoAppend(written, backups).empty())
            return 1;
        undo.push_back(millisecondsOf(start));

        start = std::chrono::steady_clock::now();
        if (core::replaceFileContent(target, content))
            return 1;
        floor.push_back(millisecondsOf(start));
    }
    const double undoMs = bench::median(undo);
    const double floorMs = bench::median(floor);
    bench::report("undo, 1 MB target", undoMs, floorMs, "ms", "atomic replacement alone", "<= floor + 50 ms",
                  undoMs <= floorMs + 50.0);
    return 0;
}
