/*
 * Counts running fetches and numbers each new one. `started` and `finished` fire at the edges of
 * the busy time, and only the newest fetch's answer is passed on.
 */
#include "BackgroundFetch.h"

#include "BaglantiKontrol.h"

namespace remote {

BackgroundFetch::BackgroundFetch(Failure failure, QObject* parent)
    : QObject(parent), m_failure(failure)
{
}

quint64 BackgroundFetch::begin()
{
    if (m_running++ == 0)
        emit started();
    return ++m_newest;
}

void BackgroundFetch::end(quint64 number, bool failed, const std::function<void()>& deliver)
{
    // Taken before `deliver` runs, because `deliver` may begin a newer fetch and change m_newest.
    const bool newest = number == m_newest;
    // Counted down only after `deliver`, so a fetch it starts continues the busy time.
    auto finish = [this] {
        if (--m_running == 0)
            emit finished();
    };
    try {
        if (newest)
            deliver();
    } catch (...) {
        finish();
        throw;
    }
    finish();
    // The report comes after the count is lowered, so `finished` has already fired when this is
    // the last fetch.
    if (newest && failed)
        reportFailure();
}

void BackgroundFetch::reportFailure() const
{
    if (m_failure == Failure::Reported)
        BaglantiHatasiGoster();
}

} // namespace remote
