#include "app/termination_watcher.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace app {

#ifdef Q_OS_UNIX
namespace {

// [0] is written by the signal handler, [1] is watched by the event loop.
int wakeSockets[2] = {-1, -1};
constexpr int kWatchedSignals[] = {SIGTERM, SIGHUP};
struct sigaction previousActions[2];

void onSignal(int)
{
    // Only async-signal-safe calls here: the real work runs on the event loop.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeSockets[0], &byte, 1);
}

} // namespace

TerminationWatcher::TerminationWatcher(QObject* parent) : QObject(parent)
{
    Q_ASSERT(wakeSockets[0] == -1);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakeSockets) != 0)
        return; // no watcher: the program still ends on the signal, only without the copies
    notifier_ = new QSocketNotifier(wakeSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationWatcher::drain);

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kWatchedSignals); ++i)
        ::sigaction(kWatchedSignals[i], &action, &previousActions[i]);
}

TerminationWatcher::~TerminationWatcher()
{
    if (!notifier_)
        return;
    for (std::size_t i = 0; i < std::size(kWatchedSignals); ++i)
        ::sigaction(kWatchedSignals[i], &previousActions[i], nullptr);
    delete notifier_;
    ::close(wakeSockets[0]);
    ::close(wakeSockets[1]);
    wakeSockets[0] = wakeSockets[1] = -1;
}

void TerminationWatcher::drain()
{
    char bytes[16];
    [[maybe_unused]] const ssize_t got = ::read(wakeSockets[1], bytes, sizeof bytes);
    emit terminationRequested();
}

#else

TerminationWatcher::TerminationWatcher(QObject* parent) : QObject(parent) {}

TerminationWatcher::~TerminationWatcher() = default;

void TerminationWatcher::drain() {}

#endif

} // namespace app
