// Starts Quillet and the bare window in turn on the X display and measures
// each: the time until its window is mapped, its resident memory two seconds
// after the start, and the CPU time it uses over the following five idle
// seconds. Prints every run, then the medians against the bare window's.
//
// Usage: desktop_bench <runs> <program> <bare window>
// Needs DISPLAY (an Xvfb without a window manager: scripts/bench).

#include "bench_support.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

// Every program started here inherits this environment, so main calls useScratchHome before the
// first measure: the paths it sets with setenv reach the children through posix_spawn.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Counted from the start of the process. When it runs out, measure throws and the whole benchmark
// ends without medians.
constexpr auto kMapTimeout = seconds(20);
// Also counted from the start, not from the mapping: a window mapped after 0.4 s leaves 1.6 s to
// settle, one mapped after 2 s or more leaves none.
constexpr auto kSettleTime = seconds(2);
constexpr auto kIdleTime = seconds(5);
constexpr double kKilobytesPerMegabyte = 1024.0;

struct Figures {
    double startMs = 0;
    double residentMb = 0;
    double idleCpuMs = 0;
};

// Quillet reads its settings a second after it starts; a named target keeps
// it from opening the setup window, as on every run but the first.
void useScratchHome(const bench::ScratchFolder& home)
{
    const auto config = home.path() / "config";
    const auto runtime = home.path() / "runtime";
    bench::fs::create_directories(config / "quillet");
    bench::fs::create_directories(runtime);
    // The XDG specification wants the runtime folder open to its owner alone.
    bench::fs::permissions(runtime, bench::fs::perms::owner_all);
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // child can read it. It holds seven lines: the first names a target, the other six are empty.
    std::ofstream(config / "quillet" / "dims.dll", std::ios::binary)
        << home.file("sof2mp.cfg") << "\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

// Gives -1 when the window carries no usable _NET_WM_PID, which matches no child's pid.
long windowPid(Display* display, Window window)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining,
                           &data)
            == Success
        && data) {
        // Xlib hands over format 32 data as an array of long, even where long has 64 bits, hence
        // the cast below.
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

// Waits for the first top-level window of `child` to be mapped.
bool waitForMappedWindow(Display* display, pid_t child, Clock::time_point deadline)
{
    const int connection = ConnectionNumber(display);
    while (Clock::now() < deadline) {
        // Empty Xlib's own queue before polling: events already read from the connection no longer
        // make it readable, and poll would sleep on past them.
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // The pid must be that of the spawned process itself; a launcher that opens its window
            // from another process would run into the timeout.
            if (event.type == MapNotify && windowPid(display, event.xmap.window) == child)
                return true;
        }
        pollfd ready{connection, POLLIN, 0};
        // Clamped at zero because poll takes a negative timeout as "wait for ever", and the
        // deadline may pass while events are handled.
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        poll(&ready, 1, static_cast<int>(std::max<long long>(left, 0)));
    }
    return false;
}

double residentMegabytes(pid_t child)
{
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    // "VmRSS:   51200 kB" gives 50: stod skips the blanks and stops before the unit. Without such
    // a line the result is 0.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / kKilobytesPerMegabyte;
    return 0;
}

// utime + stime, in milliseconds.
double cpuMilliseconds(pid_t child)
{
    std::ifstream statFile("/proc/" + std::to_string(child) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // The program's name may hold blanks; the fields after it may not.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    unsigned long long ticks = 0;
    // Fields are numbered from 1 as in proc's manual. The text left after the name starts at field
    // 3, the state; 14 is utime and 15 stime.
    for (int index = 3; index <= 15 && fields >> field; ++index)
        if (index == 14 || index == 15)
            ticks += std::stoull(field);
    // At 100 ticks a second, 7 ticks make 70 ms, so idle figures move in steps of 10 ms.
    return 1000.0 * static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Figures measure(Display* display, const std::string& program)
{
    XSync(display, True); // forget maps of earlier runs
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t child = 0;
    // Taken before the spawn, so that creating the process counts towards the start time.
    const auto start = Clock::now();
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        throw std::runtime_error("cannot start " + program);

    Figures figures;
    const bool mapped = waitForMappedWindow(display, child, start + kMapTimeout);
    figures.startMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (mapped) {
        std::this_thread::sleep_until(start + kSettleTime);
        figures.residentMb = residentMegabytes(child);
        // Only the difference is kept, which leaves the CPU time of starting up out of the idle
        // figure.
        const double before = cpuMilliseconds(child);
        std::this_thread::sleep_for(kIdleTime);
        figures.idleCpuMs = cpuMilliseconds(child) - before;
    }
    // With WNOHANG, 0 means the child has not ended. One that ended early would have given
    // meaningless memory and CPU figures, so the run is rejected below.
    const bool stillRunning = waitpid(child, nullptr, WNOHANG) == 0;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (!mapped || !stillRunning)
        throw std::runtime_error(program + (mapped ? " ended while idle" : " mapped no window"));
    return figures;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <runs> <program> <bare window>\n", argv[0]);
        return 2;
    }
    const int runs = std::stoi(argv[1]);
    const std::string program = argv[2];
    const std::string bare = argv[3];
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display: run under xvfb-run\n");
        return 2;
    }
    // Reports maps of the root's direct children. Without a window manager those are the programs'
    // own top-level windows; one that reparents would put its frames there instead.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    try {
        // Made inside the try block, so the folder is removed on success and on a caught error
        // alike.
        const bench::ScratchFolder home;
        useScratchHome(home);
        std::vector<Figures> ours;
        std::vector<Figures> floor;
        for (int run = 0; run < runs; ++run) {
            // Alternating the order keeps a warm cache from favouring one side.
            if (run % 2 == 0) {
                ours.push_back(measure(display, program));
                floor.push_back(measure(display, bare));
            } else {
                floor.push_back(measure(display, bare));
                ours.push_back(measure(display, program));
            }
            std::printf("run %d: quillet %.1f ms, %.1f MB, %.0f ms CPU idle | bare window %.1f ms, %.1f MB, %.0f ms "
                        "CPU idle\n",
                        run + 1, ours.back().startMs, ours.back().residentMb, ours.back().idleCpuMs,
                        floor.back().startMs, floor.back().residentMb, floor.back().idleCpuMs);
            std::fflush(stdout);
        }

        // Each figure gets its own median, so the three printed for one program may come from
        // different runs.
        const auto medianOf = [](const std::vector<Figures>& all, double Figures::*figure) {
            std::vector<double> values;
            for (const Figures& figures : all)
                values.push_back(figures.*figure);
            return bench::median(values);
        };
        const double start = medianOf(ours, &Figures::startMs);
        const double startFloor = medianOf(floor, &Figures::startMs);
        const double memory = medianOf(ours, &Figures::residentMb);
        const double memoryFloor = medianOf(floor, &Figures::residentMb);
        const double idle = medianOf(ours, &Figures::idleCpuMs);
        const double idleFloor = medianOf(floor, &Figures::idleCpuMs);
        std::printf("\n");
        // Multiplying the floor avoids dividing by it: a floor of 200 ms allows up to 220 ms.
        bench::report("start to mapped window", start, startFloor, "ms", "bare window, median", "ratio <= 1.10",
                      start <= 1.10 * startFloor);
        bench::report("resident memory at 2 s", memory, memoryFloor, "MB", "bare window, median", "ratio <= 1.10",
                      memory <= 1.10 * memoryFloor);
        // The floor can be 0 when the bare window uses less than a tick; the target is then met
        // only by 0.
        bench::report("CPU over 5 idle seconds", idle, idleFloor, "ms", "bare window, median",
                      "no more than the bare window", idle <= idleFloor);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        XCloseDisplay(display);
        return 1;
    }
    XCloseDisplay(display);
    // A missed target still exits with 0; 1 and 2 mean that the measuring itself failed or could
    // not begin.
    return 0;
}
