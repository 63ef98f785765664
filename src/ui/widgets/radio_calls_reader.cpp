#include "ui/widgets/radio_calls_reader.h"

#include <QtConcurrent/QtConcurrentRun>

namespace ui {

RadioCallsReader::RadioCallsReader(QObject* parent) : QObject(parent)
{
    connect(&reading_, &QFutureWatcherBase::finished, this, &RadioCallsReader::deliver);
}

RadioCallsReader::~RadioCallsReader() { reading_.waitForFinished(); }

void RadioCallsReader::readFor(const std::string& firstTarget)
{
    if (running_ || (calls_ && firstTarget == path_))
        return;
    path_ = firstTarget;
    running_ = true;
    // The task holds its own copy of the path and hands back what it read:
    // nothing of this object is touched off its thread.
    reading_.setFuture(QtConcurrent::run([path = firstTarget] { return core::readRadioCalls(path); }));
}

void RadioCallsReader::deliver()
{
    running_ = false;
    calls_ = reading_.result();
    emit read();
}

} // namespace ui
