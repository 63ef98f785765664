#include "ui/widgets/radio_calls_reader.h"

#include <QThread>

#include <utility>

RadioCallsReader::RadioCallsReader(QObject* parent) : QObject(parent) {}

RadioCallsReader::~RadioCallsReader()
{
    if (!thread_)
        return;
    thread_->wait();
    delete thread_;
}

void RadioCallsReader::readFor(const std::string& firstTarget)
{
    if (thread_ || (calls_ && firstTarget == path_))
        return;
    path_ = firstTarget;
    thread_ = QThread::create([this, path = firstTarget] { result_ = core::readRadioCalls(path); });
    // Queued to this thread: the result is read only after the reading thread has let go of it.
    connect(thread_, &QThread::finished, this, &RadioCallsReader::deliver);
    thread_->start(QThread::LowPriority);
}

void RadioCallsReader::deliver()
{
    QThread* ended = std::exchange(thread_, nullptr);
    ended->wait();
    delete ended;
    calls_ = std::exchange(result_, {});
    emit read();
}
