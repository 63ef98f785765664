#include "platform/core/proc_folder.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

struct FolderCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

bool isProcessNumber(const char* name)
{
    if (*name == '\0')
        return false;
    for (; *name; ++name)
        if (*name < '0' || *name > '9')
            return false;
    return true;
}

// Up to `size` bytes of a file under `folder`; empty when it cannot be read.
std::string_view readSmallFile(int folder, const std::string& name, char* buffer, std::size_t size)
{
    const int file = ::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file < 0)
        return {};
    ssize_t got = 0;
    do
        got = ::read(file, buffer, size);
    while (got < 0 && errno == EINTR);
    ::close(file);
    return got > 0 ? std::string_view(buffer, static_cast<std::size_t>(got)) : std::string_view();
}

// Reading every process's arguments would cost several times the rest, so
// only those that may run another program are read: Wine's loaders (wine,
// wine64, wine-preloader, wine64-preloader, cut to 15 characters), which
// keep their own short name when they do not give the process the Windows
// program's, and processes whose short name cannot be read.
bool mayRunAnotherProgram(std::string_view shortName)
{
    return shortName.empty() || shortName.compare(0, 4, "wine") == 0;
}

} // namespace

ProcFolder::ProcFolder(std::string root) : root_(std::move(root)) {}

bool ProcFolder::anyProcessNamed(const NameTest& matches) const
{
    const std::unique_ptr<DIR, FolderCloser> folder(::opendir(root_.c_str()));
    if (!folder)
        return false;
    const int folderFd = ::dirfd(folder.get());
    // A Windows path in argv[0] can be long; its end, the file name, counts.
    char buffer[4096];
    while (const dirent* entry = ::readdir(folder.get())) {
        if (!isProcessNumber(entry->d_name))
            continue;
        const std::string process(entry->d_name);

        std::string_view shortName = readSmallFile(folderFd, process + "/comm", buffer, sizeof buffer);
        if (!shortName.empty() && shortName.back() == '\n')
            shortName.remove_suffix(1);
        if (!shortName.empty() && matches(shortName))
            return true;
        if (!mayRunAnotherProgram(shortName))
            continue;

        const std::string_view arguments = readSmallFile(folderFd, process + "/cmdline", buffer, sizeof buffer);
        const std::string_view startedAs = arguments.substr(0, arguments.find('\0'));
        if (!startedAs.empty() && matches(startedAs))
            return true;
    }
    return false;
}

} // namespace platform

std::unique_ptr<core::ProcessList> core::systemProcessList() { return std::make_unique<platform::ProcFolder>(); }
