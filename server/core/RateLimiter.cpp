/*
 * Keeps one token bucket per key under a mutex, timed by a monotonic clock started at
 * construction. Each allow first sweeps away buckets that would be full by now, then refills the
 * key's bucket by elapsed time and takes one token.
 */
#include "RateLimiter.h"

#include <algorithm>

namespace server {

RateLimiter::RateLimiter(int burst, qint64 intervalMs) : m_burst(burst), m_intervalMs(intervalMs)
{
    m_clock.start();
}

bool RateLimiter::allow(const QString& key)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 now = m_clock.elapsed();
    forgetFullBuckets(now);
    auto it = m_buckets.find(key);
    if (it == m_buckets.end())
        it = m_buckets.insert(key, {double(m_burst), now});
    Bucket& b = *it;
    // Refill is elapsed time divided by the interval, capped at burst. For example, with burst 5
    // and 1000 ms, a bucket holding 1 token and untouched for 2500 ms holds 3.5.
    b.tokens = std::min<double>(m_burst, b.tokens + double(now - b.updatedMs) / m_intervalMs);
    b.updatedMs = now;
    if (b.tokens < 1)
        return false;
    b.tokens -= 1;
    return true;
}

void RateLimiter::forgetFullBuckets(qint64 nowMs)
{
    // A bucket is full again after burst × interval; looking once per interval is enough.
    if (nowMs - m_lastSweepMs < m_intervalMs)
        return;
    m_lastSweepMs = nowMs;
    // A bucket untouched for this long is full whatever it held, so dropping it changes no later
    // answer.
    const qint64 refill = m_burst * m_intervalMs;
    m_buckets.removeIf([&](const std::pair<const QString&, Bucket&>& entry) {
        return nowMs - entry.second.updatedMs >= refill;
    });
}

} // namespace server
