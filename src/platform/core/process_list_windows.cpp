#include "core/game/running_game.h"

#include <string>

#include <windows.h>
#include <tlhelp32.h>

namespace platform {
namespace {

// The system's snapshot of its processes, read by their program file names.
class ToolhelpProcesses final : public core::ProcessList {
public:
    bool anyProcessNamed(const NameTest& matches) const override
    {
        const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        if (snapshot == INVALID_HANDLE_VALUE)
            return false;
        PROCESSENTRY32W entry{};
        entry.dwSize = sizeof entry;
        bool found = false;
        for (BOOL more = ::Process32FirstW(snapshot, &entry); more && !found; more = ::Process32NextW(snapshot, &entry))
            found = matches(narrowed(entry.szExeFile));
        ::CloseHandle(snapshot);
        return found;
    }

private:
    // The names compared are ASCII; any other character stays a mismatch.
    static std::string narrowed(const wchar_t* name)
    {
        std::string text;
        for (; *name; ++name)
            text += *name < 0x80 ? char(*name) : '?';
        return text;
    }
};

} // namespace
} // namespace platform

std::unique_ptr<core::ProcessList> core::systemProcessList() { return std::make_unique<platform::ToolhelpProcesses>(); }
