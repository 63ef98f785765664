#pragma once

#include "core/finder/config_search.h"

#include <QObject>

#include <atomic>
#include <functional>

class QThread;

// Runs the search for sof2mp.cfg files on a thread of its own, so that the
// window stays responsive while it reads folders. One search at a time.
class ConfigFinder final : public QObject {
    Q_OBJECT

public:
    using EnvironmentMaker = std::function<finder::SearchEnvironment()>;

    explicit ConfigFinder(QObject* parent = nullptr);
    // Stops a search still running and waits for its thread.
    ~ConfigFinder() override;

    // Where the searches look: this system unless told otherwise. Made on
    // this thread when a search starts.
    void setEnvironment(EnvironmentMaker maker);

    // Starts a search; nothing when one is running already.
    void start();
    bool isRunning() const { return thread_ != nullptr; }

signals:
    // On this object's thread, once the search thread has ended.
    void finished(const finder::SearchResult& result);

private:
    void deliver();

    EnvironmentMaker makeEnvironment_;
    QThread* thread_ = nullptr;
    std::atomic<bool> cancelled_{false};
    finder::SearchResult result_; // written by the search thread, read after it ended
};
