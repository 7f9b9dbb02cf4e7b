#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <mutex>

namespace server {

/// Caps on open connections, in total and per source address, shared by the threads that
/// accept them. A refusal is logged, at most once a second per cap with the number refused
/// since the last line, so that an attack does not flood the log.
class ConnectionLimits
{
public:
    ConnectionLimits(int total, int perAddress);

    /// Counts a new connection from `address`; false (and counted nowhere) over a cap.
    bool admit(const QString& address);
    /// The connection from `address` has gone.
    void release(const QString& address);

private:
    void noteRefusal(bool total);

    const int m_total;
    const int m_perAddress;
    std::mutex m_mutex;
    int m_open = 0;
    QHash<QString, int> m_byAddress;
    QElapsedTimer m_clock;
    qint64 m_lastNoteMs = -1000;
    int m_refusedTotal = 0;
    int m_refusedAddress = 0;
};

} // namespace server
