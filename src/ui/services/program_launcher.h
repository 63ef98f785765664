#pragma once

#include <QString>

namespace desktop {

// Starts another program without waiting for it.
class ProgramLauncher {
public:
    enum class WindowState { Normal, Minimised };
    virtual ~ProgramLauncher() = default;
    // False when the program could not be started.
    virtual bool startDetached(const QString& program, WindowState state) = 0;
};

class QtProgramLauncher final : public ProgramLauncher {
public:
    bool startDetached(const QString& program, WindowState state) override;
};

} // namespace desktop
