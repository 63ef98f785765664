#include "ui/setup/config_finder.h"

#include <QThread>

#include <utility>

ConfigFinder::ConfigFinder(QObject* parent)
    : QObject(parent), makeEnvironment_(finder::currentSearchEnvironment)
{
}

ConfigFinder::~ConfigFinder()
{
    if (!thread_)
        return;
    cancelled_ = true;
    thread_->wait();
    delete thread_;
}

void ConfigFinder::setEnvironment(EnvironmentMaker maker)
{
    makeEnvironment_ = std::move(maker);
}

void ConfigFinder::start()
{
    if (thread_)
        return;
    cancelled_ = false;
    thread_ = QThread::create([this, environment = makeEnvironment_()] {
        result_ = finder::findConfigFiles(environment, &cancelled_);
    });
    // Queued to this thread: the result is read only after the search thread has let go of it.
    connect(thread_, &QThread::finished, this, &ConfigFinder::deliver);
    thread_->start(QThread::LowPriority);
}

void ConfigFinder::deliver()
{
    QThread* ended = std::exchange(thread_, nullptr);
    ended->wait();
    delete ended;
    emit finished(std::exchange(result_, {}));
}
