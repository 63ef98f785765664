#pragma once

#include "core/game/running_game.h"

#include <string>

namespace platform {

// The processes a /proc folder lists: each numbered folder is one process,
// known by its short name (`comm`: the program file's name, or the Windows
// program's that Wine gives the process) and, for Wine's loaders, by the
// program it was started as (the first argument in `cmdline`, which Wine
// sets to the Windows path of the program it runs). The program file (the
// `exe` link) tells nothing more: for a Wine process it is Wine's loader.
class ProcFolder final : public core::ProcessList {
public:
    explicit ProcFolder(std::string root = "/proc");

    bool anyProcessNamed(const NameTest& matches) const override;

private:
    std::string root_;
};

} // namespace platform
