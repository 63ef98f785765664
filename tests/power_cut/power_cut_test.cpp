// Cuts the power under each operation that writes the player's files, at
// every step it takes: before and after each write, fsync and rename, one
// at a time. The files live on LazyFS, a FUSE file system that keeps what
// was written in its own cache until fsync and loses it when it is killed,
// as a machine loses its page cache. A first run of each operation, with
// every call logged, lists its steps; each step then gets a fresh folder,
// a fresh mount and one cut. Last, the power goes after the operation
// reported success.
//
// After each cut, on the folder under the mount: every target holds its
// whole old content or its whole new content (the new one when the
// operation reported success), every target that was replaced has a whole
// backup of its old content, every new copy lies beside a "target path.txt"
// holding its target's whole full path, nothing but temporary files was
// added, and the next run's clean-up removes exactly those.
//
// Usage: power_cut_test DRIVER LAZYFS_FOLDER. Exit 77 (skipped) without
// /dev/fuse, without root, or without LazyFS built.

#include "core/files/atomic_file.h"
#include "core/files/backup_store.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <poll.h>
#include <regex>
#include <sstream>
#include <string>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>; // path below the root -> content
using Arguments = std::vector<std::string>;

constexpr int kSkipped = 77;
constexpr int kWaitMs = 20'000;
constexpr const char* kTargetFileName = core::BackupStore::kTargetFileName;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void writeFile(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

Files snapshot(const fs::path& root)
{
    Files files;
    if (!fs::exists(root))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).generic_string()] = readFile(entry.path());
    return files;
}

void lay(const fs::path& root, const Files& files)
{
    fs::remove_all(root);
    fs::create_directories(root);
    for (const auto& [path, content] : files)
        writeFile(root / path, content);
}

bool isTemporary(const std::string& path) { return core::isTemporaryFileName(fs::path(path).filename().string()); }

int run(const Arguments& command)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // The driver's own reports would drown the summary.
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& argument : command)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// One scenario: the files before, the operation's command line on a folder,
// the files it may change, and whether it keeps backups.
struct Operation {
    std::string name;
    Files before;
    std::function<Arguments(const fs::path& base)> command;
    std::vector<std::string> targets;
    bool keepsBackups = false;
};

// One LazyFS mount of `root` on `mount`, its log in a file of its own.
class LazyFs {
public:
    LazyFs(const fs::path& lazyfs, const fs::path& work, const fs::path& root, const fs::path& mount,
           bool logOperations)
        : log_(work / "lazyfs.log"), mount_(mount)
    {
        const fs::path config = work / "lazyfs.toml";
        const fs::path fifo = work / "faults.fifo";
        writeFile(config, "[faults]\nfifo_path=\"" + fifo.string()
                              + "\"\n[cache]\napply_eviction=false\n"
                                "[cache.simple]\ncustom_size=\"0.001gb\"\nblocks_per_page=1\n[filesystem]\n"
                                "log_all_operations="
                              + (logOperations ? "true" : "false") + "\nlogfile=\"\"\n");
        fs::create_directories(mount);
        writeFile(log_, "");
        fifo_ = fifo;
        pid_ = ::fork();
        if (pid_ == 0) {
            const int out = ::open(log_.c_str(), O_WRONLY | O_APPEND);
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
            const std::string program = (lazyfs / "bin" / "lazyfs").string();
            const std::string subdir = "subdir=" + root.string();
            ::execl(program.c_str(), program.c_str(), mount.c_str(), "--config-path", config.c_str(), "-o",
                    "modules=subdir", "-o", subdir.c_str(), "-f", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        waitForMount();
    }

    ~LazyFs() { cutPower(); }
    LazyFs(const LazyFs&) = delete;
    LazyFs& operator=(const LazyFs&) = delete;

    // LazyFS stops at the first call that matches, losing what was not synced.
    void cutAt(const std::string& command, const std::string& from, const std::string& to)
    {
        const int fd = ::open(fifo_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            throw Failure("cannot open LazyFS's fault FIFO: " + std::string(std::strerror(errno)));
        const std::string line = command + "\n";
        const bool sent = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
        ::close(fd);
        if (!sent)
            throw Failure("cannot write to LazyFS's fault FIFO");
        // LazyFS echoes the patterns it took: one cut short would stop it at
        // some other step.
        waitForLog(to.empty() ? "from regex path = " + from + "\n" : "to regex path = " + to + "\n",
                   "INVALID crash fault");
    }

    // Kills LazyFS (if a cut has not already) and unmounts: every byte not
    // synced is gone. Returns whether a cut point fired.
    bool cutPower()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
            ::umount2(mount_.c_str(), MNT_DETACH);
        }
        return readFile(log_).find("Triggered fault condition") != std::string::npos;
    }

    std::string log() const { return readFile(log_); }

private:
    bool alive() const { return ::waitpid(pid_, nullptr, WNOHANG) == 0; }

    bool mounted() const
    {
        std::ifstream mounts("/proc/self/mountinfo");
        std::string line;
        while (std::getline(mounts, line)) {
            std::istringstream fields(line);
            std::string field, point;
            for (int i = 0; i < 4; ++i)
                fields >> field;
            fields >> point;
            if (point == mount_.string())
                return true;
        }
        return false;
    }

    // The mount table signals every change to whoever polls it.
    void waitForMount()
    {
        const int fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
        for (;;) {
            if (mounted())
                break;
            if (!alive())
                throw Failure("LazyFS stopped before mounting:\n" + log());
            pollfd change{fd, POLLPRI, 0};
            if (::poll(&change, 1, kWaitMs) <= 0) {
                ::close(fd);
                throw Failure("LazyFS did not mount within 20 s:\n" + log());
            }
            char buffer[4096];
            ::lseek(fd, 0, SEEK_SET);
            while (::read(fd, buffer, sizeof buffer) > 0) {
            }
        }
        ::close(fd);
    }

    void waitForLog(const std::string& wanted, const std::string& refused)
    {
        const int watch = ::inotify_init1(IN_CLOEXEC);
        ::inotify_add_watch(watch, log_.c_str(), IN_MODIFY);
        for (;;) {
            const std::string text = log();
            if (text.find(refused) != std::string::npos)
                throw Failure("LazyFS refused the cut point:\n" + text);
            if (text.find(wanted) != std::string::npos)
                break;
            pollfd change{watch, POLLIN, 0};
            if (::poll(&change, 1, kWaitMs) <= 0) {
                ::close(watch);
                throw Failure("LazyFS did not log \"" + wanted + "\":\n" + text);
            }
            char buffer[4096];
            [[maybe_unused]] const ssize_t ignored = ::read(watch, buffer, sizeof buffer);
        }
        ::close(watch);
    }

    fs::path log_;
    fs::path mount_;
    fs::path fifo_;
    pid_t pid_ = -1;
};

// A step: one write, fsync or rename the operation made, as LazyFS logged it.
struct Step {
    std::string op;
    std::string path;
    std::string to;
};

std::vector<Step> stepsIn(const std::string& log)
{
    static const std::regex call(R"(lfs_(write|fsync)\(path=([^,]*),|lfs_(rename)\(from=([^,]*),to=([^)]*)\))");
    std::vector<Step> steps;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), call); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m[1].matched)
            steps.push_back({m[1], m[2], ""});
        else
            steps.push_back({m[3], m[4], m[5]});
    }
    return steps;
}

// The path as a pattern matching it in any run: temporary files' random
// letters and a backup copy's local date and time (with its number within
// the second) differ from run to run. LazyFS splits its commands at '=', so
// the pattern has none.
std::string patternOf(const std::string& path)
{
    static const std::string stamp = R"([0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}-[0-9]{2}-[0-9]{2}( \([0-9]+\))?)";
    static const std::regex varying(R"(\.quillet-[A-Za-z0-9]{6}$)"
                                    "|"
                                    + stamp);
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    std::string pattern;
    std::size_t at = 0;
    for (auto it = std::sregex_iterator(path.begin(), path.end(), varying); it != std::sregex_iterator(); ++it) {
        pattern += std::regex_replace(path.substr(at, it->position() - at), special, R"(\$&)");
        pattern += it->str()[0] == '.' ? R"(\.quillet-[A-Za-z0-9]{6})" : stamp;
        at = it->position() + it->length();
    }
    return pattern + std::regex_replace(path.substr(at), special, R"(\$&)") + "$";
}

std::string describe(const std::string& timing, const Step& step, const fs::path& root)
{
    std::string text = timing + " " + step.op + " of " + fs::relative(step.path, root).generic_string();
    if (!step.to.empty())
        text += " to " + fs::relative(step.to, root).generic_string();
    return text;
}

class PowerCutTest {
public:
    PowerCutTest(fs::path driver, fs::path lazyfs, fs::path work)
        : driver_(std::move(driver)),
          lazyfs_(std::move(lazyfs)),
          work_(std::move(work)),
          root_(work_ / "root"),
          mount_(work_ / "mount")
    {
    }

    // Returns the number of violations found.
    std::size_t check(const Operation& operation)
    {
        operation_ = &operation;
        // What the operation makes of the files when nothing goes wrong, on
        // the mount point before anything is mounted there: the backups name
        // their targets by full path, so it takes the paths of the runs that cut.
        lay(mount_, operation.before);
        const int plain = run(commandOn(mount_));
        after_ = snapshot(mount_);
        fs::remove_all(mount_);
        if (plain != 0)
            throw Failure(operation.name + " fails even without a power cut");

        // The first run logs the steps; its power goes after the report.
        lay(root_, operation.before);
        std::string log;
        int status = 0;
        {
            LazyFs mount(lazyfs_, work_, root_, mount_, true);
            status = run(commandOn(mount_));
            mount.cutPower();
            log = mount.log();
        }
        if (status != 0)
            throw Failure(operation.name + " fails on LazyFS:\n" + log);
        std::size_t tried = 1;
        std::size_t notFired = 0;
        verify("after it reported success", status);

        std::map<std::string, int> seen;
        std::vector<std::string> unreached;
        for (const Step& step : stepsIn(log)) {
            const std::string from = patternOf(step.path);
            const std::string to = step.to.empty() ? "" : patternOf(step.to);
            for (const std::string timing : {"before", "after"}) {
                const std::string where = describe(timing, step, root_);
                // LazyFS stops at the first call that matches: a later one on
                // the same path cannot be singled out.
                if (++seen[timing + step.op + from + to] > 1) {
                    violation(where, "the same call again, which a cut cannot single out");
                    continue;
                }
                lay(root_, operation.before);
                bool fired = false;
                {
                    LazyFs mount(lazyfs_, work_, root_, mount_, false);
                    std::string command = "lazyfs::crash::timing=" + timing + "::op=" + step.op + "::from_rgx=" + from;
                    if (!to.empty())
                        command += "::to_rgx=" + to;
                    mount.cutAt(command, from, to);
                    status = run(commandOn(mount_));
                    fired = mount.cutPower();
                }
                ++tried;
                if (!fired) {
                    ++notFired;
                    unreached.push_back(where);
                }
                verify(where + (fired ? "" : " (never reached)"), status);
            }
        }
        std::cout << operation.name << ": " << tried << " cut points tried (" << notFired << " never reached), "
                  << violations_.size() - reported_ << " violations\n";
        for (; reported_ < violations_.size(); ++reported_)
            std::cout << "  " << violations_[reported_] << '\n';
        // A cut point that is never reached cut nothing: the step list is wrong.
        for (const std::string& where : unreached)
            std::cout << "  never reached: " << where << '\n';
        return notFired;
    }

    std::size_t violations() const { return violations_.size(); }

private:
    Arguments commandOn(const fs::path& base) const
    {
        Arguments command{driver_.string()};
        for (const std::string& argument : operation_->command(base))
            command.push_back(argument);
        return command;
    }

    void violation(const std::string& where, const std::string& what)
    {
        violations_.push_back(operation_->name + ", power cut " + where + ": " + what);
    }

    bool isBackup(const std::string& path) const
    {
        return operation_->keepsBackups && path.rfind("backups/", 0) == 0 && !isTemporary(path);
    }

    static bool isTargetFile(const std::string& path) { return fs::path(path).filename() == kTargetFileName; }

    // The file a backup folder's "target path.txt" names, below the root;
    // empty when it is missing or is not the whole full path of a file the
    // scenario has.
    std::string targetOfFolder(const Files& found, const std::string& folder) const
    {
        const auto file = found.find(folder + "/" + kTargetFileName);
        if (file == found.end())
            return {};
        for (const auto& [path, content] : operation_->before)
            if (file->second == (mount_ / path).string())
                return path;
        return {};
    }

    void verify(const std::string& where, int status)
    {
        const Operation& operation = *operation_;
        const Files found = snapshot(root_);
        const auto unchanged = [&operation](const std::string& path, const std::string& content) {
            const auto before = operation.before.find(path);
            return before != operation.before.end() && before->second == content;
        };

        // Every copy this run made, by the target its folder names.
        std::multimap<std::string, std::string> copies;
        for (const auto& [path, content] : found) {
            if (!isBackup(path) || unchanged(path, content))
                continue;
            const std::string folder = fs::path(path).parent_path().generic_string();
            const std::string target = targetOfFolder(found, folder);
            if (isTargetFile(path)) {
                if (target.empty())
                    violation(where, path + " is not the whole full path of a target (\"" + content + "\")");
            } else if (target.empty()) {
                violation(where, "the copy " + path + " has no whole " + kTargetFileName + " beside it");
            } else if (content != operation.before.at(target)) {
                violation(where, "the copy " + path + " is not a whole old content of " + target);
            } else {
                copies.emplace(target, content);
            }
        }

        for (const std::string& target : operation.targets) {
            const auto it = found.find(target);
            const std::string& old = operation.before.at(target);
            const std::string& now = after_.at(target);
            if (it == found.end()) {
                violation(where, target + " is gone");
                continue;
            }
            const auto kept = copies.equal_range(target);
            if (it->second != old && it->second != now)
                violation(where, target + " holds neither its old content nor its new one ("
                                     + std::to_string(it->second.size()) + " bytes)");
            else if (status == 0 && it->second != now)
                violation(where, target + " lost what the operation reported done");
            else if (operation.keepsBackups && old != now && it->second == now && kept.first == kept.second)
                violation(where, target + " was replaced without a whole backup of its old content");
        }
        for (const auto& [path, content] : found) {
            if (isTemporary(path) || isBackup(path))
                continue;
            if (std::find(operation.targets.begin(), operation.targets.end(), path) == operation.targets.end()) {
                const auto before = operation.before.find(path);
                if (before == operation.before.end())
                    violation(where, "left " + path + ", which is no temporary file");
                else if (before->second != content)
                    violation(where, path + " changed, which the operation never writes");
            }
        }

        // The next run clears the temporary files and nothing else.
        Arguments cleanup{driver_.string(), "cleanup", (root_ / "backups").string()};
        for (const auto& [path, content] : operation.before)
            cleanup.push_back((root_ / path).string());
        run(cleanup);
        Files expected = found;
        for (auto it = expected.begin(); it != expected.end();)
            it = isTemporary(it->first) ? expected.erase(it) : std::next(it);
        const Files cleaned = snapshot(root_);
        if (cleaned != expected) {
            for (const auto& [path, content] : cleaned)
                if (!expected.count(path))
                    violation(where, "the next run left " + path);
            for (const auto& [path, content] : expected)
                if (!cleaned.count(path))
                    violation(where, "the next run removed " + path);
        }
    }

    fs::path driver_, lazyfs_, work_, root_, mount_;
    const Operation* operation_ = nullptr;
    Files after_;
    std::vector<std::string> violations_;
    std::size_t reported_ = 0;
};

// Three targets with line ends of each kind, one without a last line end,
// and a decoy that only looks like a temporary file.
Files gameFiles()
{
    return {
        {"game/a/sof2mp.cfg", "seta name \"Alpha\"\r\nbind F1 \"say hi\"\r\n"},
        {"game/b/sof2mp.cfg", "seta name \"Bravo\"\nbind F2 \"say yes\"\n"},
        {"game/c/sof2mp.cfg", "seta name \"Charlie\"\r\nbind F3 \"say no\""},
        {"game/b/.sof2mp.cfg.quillet-abc12", "the player's own"},
    };
}

const std::vector<std::string> kTargets{"game/a/sof2mp.cfg", "game/b/sof2mp.cfg", "game/c/sof2mp.cfg"};
const std::string kLine = "bind F5 \"say ^1power\"";

Arguments targetsOn(const fs::path& base)
{
    Arguments paths;
    for (const std::string& target : kTargets)
        paths.push_back((base / target).string());
    return paths;
}

// The record of an append names the folder it was made in.
std::string recordOn(const std::string& record, const fs::path& from, const fs::path& to)
{
    std::string text = record;
    for (std::size_t at = text.find(from.string()); at != std::string::npos; at = text.find(from.string(), at))
        text.replace(at, from.string().size(), to.string()), at += to.string().size();
    return text;
}

std::vector<Operation> operations(const fs::path& driver, const fs::path& work)
{
    std::vector<Operation> list;

    const fs::path appendRecord = work / "append.record";
    list.push_back({"append", gameFiles(),
                    [appendRecord](const fs::path& base) {
                        Arguments command{"append", kLine, appendRecord.string()};
                        for (const std::string& path : targetsOn(base))
                            command.push_back(path);
                        return command;
                    },
                    kTargets, false});

    list.push_back({"synchronise",
                    gameFiles(),
                    [](const fs::path& base) {
                        Arguments command{"synchronise", (base / "backups").string()};
                        for (const std::string& path : targetsOn(base))
                            command.push_back(path);
                        return command;
                    },
                    {"game/b/sof2mp.cfg", "game/c/sof2mp.cfg"},
                    true});

    // Undo starts from the files an append left, and its record.
    const fs::path appended = work / "appended";
    lay(appended, gameFiles());
    Arguments append{driver.string(), "append", kLine, (work / "undo.record").string()};
    for (const std::string& path : targetsOn(appended))
        append.push_back(path);
    if (run(append) != 0)
        throw Failure("the append that undo takes back failed");
    const std::string record = readFile(work / "undo.record");
    const fs::path undoRecord = work / "undo-on.record";
    list.push_back({"undo", snapshot(appended),
                    [record, appended, undoRecord](const fs::path& base) {
                        writeFile(undoRecord, recordOn(record, appended, base));
                        return Arguments{"undo", (base / "backups").string(), undoRecord.string()};
                    },
                    kTargets, true});

    // Restore starts from two leavings, with the first file changed between
    // them, and puts back the oldest copy of the second target: the copies
    // name their targets by full path, so they are made where the runs mount.
    const fs::path mount = work / "mount";
    lay(mount, gameFiles());
    Arguments leave{driver.string(), "synchronise", (mount / "backups").string()};
    for (const std::string& path : targetsOn(mount))
        leave.push_back(path);
    const bool leftTwice =
        run(leave) == 0
        && (writeFile(mount / kTargets[0], "seta name \"Alpha\"\r\nbind F9 \"say changed\"\r\n"), run(leave) == 0);
    Files leftBehind = snapshot(mount);
    fs::remove_all(mount);
    if (!leftTwice)
        throw Failure("the leavings that restore starts from failed");
    list.push_back({"restore",
                    leftBehind,
                    [](const fs::path& base) {
                        return Arguments{"restore", (base / "backups").string(), (base / kTargets[1]).string()};
                    },
                    {kTargets[1]},
                    true});

    list.push_back(
        {"settings",
         {{"settings/dims.dll", "/old/a.cfg\r\n/old/b.cfg\r\n\r\n\r\n\r\n\r\n\r\n"}},
         [](const fs::path& base) {
             return Arguments{"settings", (base / "settings/dims.dll").string(), "/new/a.cfg", "", "/new/c.cfg"};
         },
         {"settings/dims.dll"},
         false});
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: power_cut_test DRIVER LAZYFS_FOLDER\n";
        return 2;
    }
    const fs::path driver = fs::absolute(argv[1]);
    const fs::path lazyfs = argv[2];
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        std::cout << "Skipped: /dev/fuse is missing or not usable, so LazyFS cannot mount\n";
        return kSkipped;
    }
    if (::geteuid() != 0) {
        std::cout << "Skipped: mounting LazyFS takes root\n";
        return kSkipped;
    }
    if (::access((lazyfs / "bin" / "lazyfs").c_str(), X_OK) != 0) {
        std::cout << "Skipped: LazyFS is not built in " << lazyfs.string()
                  << " (tests/power_cut/build-lazyfs builds it)\n";
        return kSkipped;
    }

    // LazyFS ignores a config path with "-o" in it, in any case, taking it for
    // an option: no '-' may come before the random letters.
    char pattern[] = "/tmp/quillet-power-cut.XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made) {
        std::cerr << "cannot make a temporary folder\n";
        return 1;
    }
    const fs::path work = made;
    int status = 0;
    try {
        PowerCutTest test(driver, lazyfs, work);
        std::size_t notFired = 0;
        for (const Operation& operation : operations(driver, work))
            notFired += test.check(operation);
        status = test.violations() == 0 && notFired == 0 ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cout << "FAILED: " << failure.what() << '\n';
        status = 1;
    }
    ::umount2((work / "mount").c_str(), MNT_DETACH);
    std::error_code ignored;
    fs::remove_all(work, ignored);
    return status;
}
