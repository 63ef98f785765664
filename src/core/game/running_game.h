#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace core {

// The processes running on this system, seen only through the names they go by.
class ProcessList {
public:
    using NameTest = std::function<bool(std::string_view name)>;

    virtual ~ProcessList() = default;

    // Calls `matches` with the names each running process goes by (its
    // program file, the program it was started as, its short name) until a
    // call returns true, and tells whether one did. A list that cannot be
    // read, or a process that cannot be looked at, gives no names.
    virtual bool anyProcessNamed(const NameTest& matches) const = 0;
};

// The process list of this system: the system's snapshot on Windows, /proc
// elsewhere (which also shows the programs Wine, Proton or Lutris run).
std::unique_ptr<ProcessList> systemProcessList();

// Whether `program`, a program file's name or full path in Windows or POSIX
// form, is SOF2's multiplayer program, "sof2mp.exe" in any letter case.
bool isGameProgram(std::string_view program);

// Whether SOF2's multiplayer program runs: then it rewrites sof2mp.cfg from
// memory when a setting changes and when it quits.
bool gameIsRunning(const ProcessList& processes);

} // namespace core
