#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <mutex>

namespace server {

/// Allows each key (a source address, a user) a burst of `burst` actions and after that one
/// action per `intervalMs`: a bucket per key that refills one token per interval. Shared by
/// threads. Keys whose bucket is full again are forgotten, so the table stays small.
class RateLimiter
{
public:
    RateLimiter(int burst, qint64 intervalMs);

    /// Takes one token of `key`; false when its bucket is empty.
    bool allow(const QString& key);

private:
    struct Bucket
    {
        double tokens = 0;
        qint64 updatedMs = 0;
    };

    void forgetFullBuckets(qint64 nowMs);

    const int m_burst;
    const qint64 m_intervalMs;
    QElapsedTimer m_clock;
    std::mutex m_mutex;
    QHash<QString, Bucket> m_buckets;
    qint64 m_lastSweepMs = 0;
};

} // namespace server
