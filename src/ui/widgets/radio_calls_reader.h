#pragma once

#include "core/game/radio_calls.h"

#include <QObject>

#include <optional>
#include <string>

class QThread;

// Reads the radio calls of the player's own game on a thread of its own, so
// that a slow disk or a large archive never holds up the window. One read
// per first target: asking again for the same file changes nothing.
class RadioCallsReader final : public QObject {
    Q_OBJECT

public:
    explicit RadioCallsReader(QObject* parent = nullptr);
    // Waits for a read still running: the archives' directories are small.
    ~RadioCallsReader() override;

    // Starts reading the calls of the game whose sof2mp.cfg is `firstTarget`,
    // unless they are read, or being read, for it already.
    void readFor(const std::string& firstTarget);

    // The calls last read; nothing before the first read has ended.
    const std::optional<core::RadioCallsRead>& calls() const { return calls_; }

signals:
    // On this object's thread, once a read has ended and calls() holds it.
    void read();

private:
    void deliver();

    QThread* thread_ = nullptr;
    std::string path_;
    core::RadioCallsRead result_; // written by the reading thread, read after it ended
    std::optional<core::RadioCallsRead> calls_;
};
