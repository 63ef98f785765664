#pragma once

// Runs a piece of the program in a child process under a fault, so that the
// fault (a file size limit, a kill) cannot harm the test process, and the
// child's report comes back through a pipe.

#include "core/files/file_error.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// How a child ended, and what it reported before.
struct ChildOutcome {
    bool exited = false; // returned normally rather than killed by a signal
    int signal = 0;      // the signal that ended it, when it did not exit
    std::string report;
};

// A child that outlives this is stuck: the alarm ends it and the test fails.
constexpr unsigned kChildSecondsLimit = 120;

inline void writeAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote <= 0)
            return;
        done += static_cast<std::size_t>(wrote);
    }
}

inline std::string readToEnd(int fd)
{
    std::string bytes;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

// Starts `work` in a child; `onStarted` runs in the parent while the child
// works (it may kill it). Returns once the child has ended.
inline ChildOutcome runInChild(const std::function<std::string()>& work,
                               const std::function<void(pid_t)>& onStarted = {})
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(kChildSecondsLimit);
        writeAll(channel[1], work());
        ::close(channel[1]);
        ::_exit(0); // no test framework teardown in the child
    }
    ::close(channel[1]);
    if (child > 0 && onStarted)
        onStarted(child);
    ChildOutcome outcome;
    outcome.report = readToEnd(channel[0]);
    ::close(channel[0]);
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.exited = child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}

// In the child: writes beyond `bytes` into any one file fail with EFBIG, as
// they would on a full disk. It binds root too.
inline void limitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// One "path\treason" line per failure, so the parent can check them.
inline std::string describe(const core::FileErrors& failures)
{
    std::string out;
    for (const core::FileError& failure : failures)
        out += failure.path + '\t' + failure.reason + '\n';
    return out;
}

inline std::string describe(const std::optional<core::FileError>& failure)
{
    return failure ? describe(core::FileErrors{*failure}) : std::string();
}

// The whole file in one read: fast enough for files of many megabytes even
// in an unoptimised, sanitised build.
inline std::string readLargeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::error_code error;
    std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(path, error)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Whether two files hold the same bytes, read in chunks so 200 MB files fit.
inline bool sameBytes(const std::string& first, const std::string& second)
{
    std::error_code firstError;
    std::error_code secondError;
    const auto firstSize = std::filesystem::file_size(first, firstError);
    if (firstError || firstSize != std::filesystem::file_size(second, secondError) || secondError)
        return false;
    std::ifstream a(first, std::ios::binary);
    std::ifstream b(second, std::ios::binary);
    if (!a || !b)
        return false;
    std::string chunkA(1 << 20, '\0');
    std::string chunkB(1 << 20, '\0');
    for (;;) {
        a.read(chunkA.data(), static_cast<std::streamsize>(chunkA.size()));
        b.read(chunkB.data(), static_cast<std::streamsize>(chunkB.size()));
        if (a.gcount() != b.gcount()
            || std::memcmp(chunkA.data(), chunkB.data(), static_cast<std::size_t>(a.gcount())) != 0)
            return false;
        if (a.gcount() == 0)
            return true;
    }
}

// The names in a folder, sorted, so a test sees every file left behind.
inline std::vector<std::string> fileNamesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
