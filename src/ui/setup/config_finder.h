#pragma once

#include "core/finder/config_search.h"

#include <QFutureWatcher>
#include <QObject>

#include <atomic>

namespace ui {

// Runs the search for sof2mp.cfg files in the background, so that the window
// stays responsive while it reads folders. One search at a time.
class ConfigFinder final : public QObject {
    Q_OBJECT

public:
    explicit ConfigFinder(QObject* parent = nullptr);
    // Stops a search still running and waits for it.
    ~ConfigFinder() override;

    // Starts a search of this system (its variables read now, on this
    // thread); nothing when one is running already.
    void start();
    bool isRunning() const { return running_; }

signals:
    // On this object's thread, once the search has ended.
    void finished(const finder::SearchResult& result);

private:
    void deliver();

    QFutureWatcher<finder::SearchResult> search_;
    bool running_ = false;
    std::atomic<bool> cancelled_{false}; // read by the search, which the destructor waits for
};

} // namespace ui
