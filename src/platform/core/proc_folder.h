#pragma once

#include "core/game/running_game.h"

#include <string>

namespace platform {

// The processes a /proc folder lists: each numbered folder is one process,
// known by its short name (`comm`), the program it was started as (the
// first argument in `cmdline`, which Wine sets to the Windows path of the
// program it runs) and its program file (the `exe` link; for a Wine process
// that is the Wine loader).
class ProcFolder final : public core::ProcessList {
public:
    explicit ProcFolder(std::string root = "/proc");

    bool anyProcessNamed(const NameTest& matches) const override;

private:
    std::string root_;
};

} // namespace platform
