// Opening the Keys window on a 10,000-line sof2mp.cfg with 2,000 binds of
// every kind its list shows (the last bind of each key is the one listed):
// the time from making the window, the picture and the list, to its first paint, and what it adds to the
// process's memory (resident, from /proc/self/statm), in a process whose
// first window is already painted, as the main window is when the Keys
// window is asked for. Each figure is the median of fresh processes, since a
// window is made once per run. Floors:
// reading the same file's binds alone, and nothing for the memory.
// Targets: under 100 ms, and under 5 MB.

#include "bench_support.h"
#include "core/composer/key_binding.h"
#include "core/console/key_names.h"
#include "core/settings/target_list.h"
#include "ui/keys/keys_window.h"
#include "ui/widgets/radio_calls_reader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QWidget>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 7;
constexpr int kLines = 10000;
constexpr int kBinds = 2000;
// What the binds do, in turn: chat of each kind, radio calls, other commands.
constexpr std::array<const char*, 5> kBound{
    {"\"say_team ^1line #h ", "\"say ^3all ", "\"name ^4Ann", "\"vsay_team affirmative\" //", "\"+attack\" //"}};

long residentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

void writeConfig(const std::string& path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "unbindall\r\n";
    for (int line = 1; line < kLines; ++line) {
        if (line % (kLines / kBinds) == 0) {
            // 200 keys, each bound ten times; the last bind of each is what it does.
            const int bind = line / (kLines / kBinds);
            out << "bind " << core::console::nameOfKey(32 + bind % 200) << ' '
                << kBound[std::size_t(bind) % kBound.size()] << line << "\"\r\n";
        } else {
            out << "seta setting" << line << " \"" << line << "\"\r\n";
        }
    }
}

// Stops the event loop at the watched window's first paint.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            QCoreApplication::exit(0);
        }
        return false;
    }
    bool painted = false;
};

int once(int argc, char** argv, const std::string& path)
{
    QApplication application(argc, argv);
    // The program's main window is up before the Keys window is asked for:
    // a window already painted, with text, pays the display's and the
    // fonts' first costs here, as it does there.
    QWidget shown;
    shown.resize(642, 564);
    QLabel text(QStringLiteral("Quillet"), &shown);
    FirstPaint shownPaint;
    shown.installEventFilter(&shownPaint);
    shown.show();
    QApplication::exec();

    core::TargetList targets;
    targets.addrs = path;
    const long before = residentKilobytes();
    QElapsedTimer clock;
    clock.start();
    ui::RadioCallsReader radioCalls;
    ui::KeysWindow keys(targets, radioCalls);
    FirstPaint paint;
    keys.installEventFilter(&paint);
    keys.showWindow();
    QApplication::exec();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    std::printf("%.3f %ld\n", ms, residentKilobytes() - before);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--once")
        return once(argc, argv, argv[2]);

    bench::ScratchFolder scratch;
    const std::string path = scratch.file("sof2mp.cfg");
    writeConfig(path);

    std::vector<double> opening;
    std::vector<double> memory;
    for (int run = 0; run < kRuns; ++run) {
        const std::string command = std::string(argv[0]) + " --once '" + path + "'";
        FILE* child = ::popen(command.c_str(), "r");
        double ms = 0;
        long kb = 0;
        if (!child || std::fscanf(child, "%lf %ld", &ms, &kb) != 2)
            return 1;
        ::pclose(child);
        opening.push_back(ms);
        memory.push_back(double(kb));
    }

    std::vector<double> reading;
    std::size_t bound = 0; // keeps the reading from being optimised away
    for (int run = 0; run < kRuns; ++run) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        QElapsedTimer clock;
        clock.start();
        bound += core::bindingsIn(text.str()).size();
        reading.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    if (bound == 0)
        return 1;
    const double openMs = bench::median(opening);
    const double addedKb = bench::median(memory);
    bench::report("Keys window, first paint", openMs, bench::median(reading), "ms", "reading the binds alone",
                  "< 100 ms", openMs < 100.0);
    bench::report("Keys window, memory added", addedKb / 1024.0, 0.0, "MB", "none", "< 5 MB", addedKb < 5 * 1024);
    return 0;
}
