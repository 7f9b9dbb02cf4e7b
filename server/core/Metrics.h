#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QMap>
#include <QString>
#include <array>
#include <atomic>
#include <mutex>

namespace server {

/// The counters of the running server that /metrics shows in the Prometheus text format:
/// calls and errors per method, how long calls took (a histogram), open remote-method
/// connections and time spent in database statements. One set for the process, written by
/// every worker thread.
class Metrics
{
public:
    /// Upper bounds, in seconds, of the call-duration histogram's buckets.
    static constexpr std::array<double, 12> Buckets{0.001, 0.0025, 0.005, 0.01, 0.025, 0.05,
                                                    0.1,   0.25,   0.5,   1,    2.5,   10};

    static Metrics& global();

    /// A call answered after `seconds`; `failed` when the answer was an error.
    void recordCall(const QString& method, double seconds, bool failed);
    void connectionOpened() { ++m_openConnections; }
    void connectionClosed() { --m_openConnections; }
    void addDatabaseTime(qint64 nanoseconds)
    {
        m_databaseNanoseconds.fetch_add(nanoseconds, std::memory_order_relaxed);
    }
    QByteArray prometheusText() const;

    /// Adds the time from its making to its end to the database time.
    class DatabaseTimer
    {
    public:
        DatabaseTimer() { m_timer.start(); }
        ~DatabaseTimer() { global().addDatabaseTime(m_timer.nsecsElapsed()); }
        DatabaseTimer(const DatabaseTimer&) = delete;
        DatabaseTimer& operator=(const DatabaseTimer&) = delete;

    private:
        QElapsedTimer m_timer;
    };

private:
    struct MethodFigures
    {
        quint64 calls = 0;
        quint64 errors = 0;
        double seconds = 0;
        std::array<quint64, Buckets.size()> buckets{}; // calls up to each bound, not summed
    };

    mutable std::mutex m_mutex;
    QMap<QString, MethodFigures> m_methods;
    std::atomic<int> m_openConnections{0};
    std::atomic<qint64> m_databaseNanoseconds{0};
};

} // namespace server
