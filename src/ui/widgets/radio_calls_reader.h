#pragma once

#include "core/game/radio_calls.h"

#include <QFutureWatcher>
#include <QObject>

#include <optional>
#include <string>

namespace ui {

// Reads the radio calls of the player's own game in the background, so that
// a slow disk or a large archive never holds up a window. One reader serves
// every window that shows the calls, so the archives are read once per first
// target: asking again for the same file changes nothing.
class RadioCallsReader final : public QObject {
    Q_OBJECT

public:
    explicit RadioCallsReader(QObject* parent = nullptr);
    // Waits for a read still running: the archives' directories are small.
    ~RadioCallsReader() override;

    // Starts reading the calls of the game whose sof2mp.cfg is `firstTarget`,
    // unless they are read, or being read, for it already. Nothing while
    // another read runs.
    void readFor(const std::string& firstTarget);

    // The calls last read; nothing before the first read has ended.
    const std::optional<core::RadioCallsRead>& calls() const { return calls_; }

signals:
    // On this object's thread, once a read has ended and calls() holds it.
    void read();

private:
    void deliver();

    QFutureWatcher<core::RadioCallsRead> reading_;
    bool running_ = false;
    std::string path_;
    std::optional<core::RadioCallsRead> calls_;
};

} // namespace ui
