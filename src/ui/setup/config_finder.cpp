/*
 * Runs one search at a time on a pool thread; the watcher brings the result back to this object's
 * thread. The search holds a pointer to `cancelled_`, so the destructor sets it and waits before
 * the members go.
 */
#include "ui/setup/config_finder.h"

#include <QtConcurrent/QtConcurrentRun>

namespace ui {

ConfigFinder::ConfigFinder(QObject* parent) : QObject(parent)
{
    connect(&search_, &QFutureWatcherBase::finished, this, &ConfigFinder::deliver);
}

ConfigFinder::~ConfigFinder()
{
    cancelled_ = true;
    search_.waitForFinished();
}

void ConfigFinder::start()
{
    if (running_)
        return;
    cancelled_ = false;
    running_ = true;
    search_.setFuture(QtConcurrent::run([environment = finder::currentSearchEnvironment(), cancelled = &cancelled_] {
        return finder::findConfigFiles(environment, cancelled);
    }));
}

void ConfigFinder::deliver()
{
    running_ = false;
    emit finished(search_.result());
}

} // namespace ui
