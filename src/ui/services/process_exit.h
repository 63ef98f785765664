#pragma once

namespace desktop {

// Ends the program at once, with no further window event (no close handling,
// so nothing is synchronised a second time).
class ProcessExit {
public:
    virtual ~ProcessExit() = default;
    virtual void exitNow() = 0;
};

class QtProcessExit final : public ProcessExit {
public:
    void exitNow() override;
};

} // namespace desktop
