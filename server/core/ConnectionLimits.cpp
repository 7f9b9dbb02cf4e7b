/*
 * Keeps connection counts under one mutex: a running total, a count per source address, and counts
 * of refusals since the last log line. admit checks the total cap before the address cap and
 * counts nothing on refusal; release undoes an admit.
 */
#include "ConnectionLimits.h"

#include "CallLog.h"

namespace server {

ConnectionLimits::ConnectionLimits(int total, int perAddress)
    : m_total(total), m_perAddress(perAddress)
{
    m_clock.start();
}

bool ConnectionLimits::admit(const QString& address)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_open >= m_total) {
        noteRefusal(true);
        return false;
    }
    // The total is checked first, so a refusal over the total never adds an address entry.
    int& fromAddress = m_byAddress[address];
    if (fromAddress >= m_perAddress) {
        noteRefusal(false);
        return false;
    }
    ++fromAddress;
    ++m_open;
    return true;
}

void ConnectionLimits::release(const QString& address)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    --m_open;
    auto it = m_byAddress.find(address);
    // An entry is erased at zero, so the table only holds addresses with open connections.
    if (it != m_byAddress.end() && --*it <= 0)
        m_byAddress.erase(it);
}

void ConnectionLimits::noteRefusal(bool total)
{
    ++(total ? m_refusedTotal : m_refusedAddress);
    // m_lastNoteMs starts at -1000, so the first refusal logs at once: at now = 0, the difference
    // is 1000, which is not under 1000.
    const qint64 now = m_clock.elapsed();
    if (now - m_lastNoteMs < 1000)
        return;
    m_lastNoteMs = now;
    CallLog::note(QStringLiteral("connection limit reached: %1 refused over the total of %2, "
                                 "%3 over %4 from one address")
                      .arg(m_refusedTotal)
                      .arg(m_total)
                      .arg(m_refusedAddress)
                      .arg(m_perAddress));
    // The counters restart, so each line reports refusals since the previous line.
    m_refusedTotal = 0;
    m_refusedAddress = 0;
}

} // namespace server
