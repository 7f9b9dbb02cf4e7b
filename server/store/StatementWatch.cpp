/*
 * Lets a callback stop the statements running on one connection: on SQLite a progress handler
 * interrupts the statement between steps, and on a database server a thread asks every 20 ms and
 * sends a cancel request. The reason is stored under the mutex, and run rethrows it as ServerError
 * after any failure of the work.
 */
#include "StatementWatch.h"

#include "Database.h"
#include "ServerError.h"

#include <libpq-fe.h>
#include <sqlite3.h>

namespace server::store {

namespace {

// SQLite asks after this many virtual machine steps: a fraction of a millisecond.
constexpr int SqliteSteps = 20000;
// How often a statement on a database server is checked.
constexpr std::chrono::milliseconds RemoteInterval{20};

/// Asks the database server to cancel what the connection runs now.
void cancelRunning(PGconn* connection)
{
    PGcancel* cancel = PQgetCancel(connection);
    if (!cancel)
        return;
    char error[256];
    PQcancel(cancel, error, int(sizeof error));
    PQfreeCancel(cancel);
}

} // namespace

StatementWatch::StatementWatch(Database& db, StopReason stopReason)
    : m_db(db), m_stopReason(std::move(stopReason))
{
    if (m_db.dialect().isSqlite())
        sqlite3_progress_handler(m_db.sqliteHandle(), SqliteSteps, &onSqliteProgress, this);
    else
        m_thread = std::thread([this, c = m_db.postgresHandle()] { watchRemoteStatements(c); });
}

StatementWatch::~StatementWatch()
{
    if (m_db.dialect().isSqlite()) {
        sqlite3_progress_handler(m_db.sqliteHandle(), 0, nullptr, nullptr);
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

int StatementWatch::onSqliteProgress(void* watch)
{
    // A nonzero return makes SQLite interrupt the running statement, which then fails in step.
    return static_cast<StatementWatch*>(watch)->askAndRemember() ? 1 : 0;
}

bool StatementWatch::askAndRemember()
{
    QString reason = m_stopReason();
    if (reason.isEmpty())
        return false;
    const std::lock_guard lock(m_mutex);
    m_reason = std::move(reason);
    return true;
}

void StatementWatch::watchRemoteStatements(pg_conn* connection)
{
    std::unique_lock lock(m_mutex);
    // wait_for returns true only once the destructor has set m_done; each 20 ms timeout without
    // that runs one check.
    while (!m_wake.wait_for(lock, RemoteInterval, [this] { return m_done; })) {
        // The lock is released while asking, so the destructor can set m_done and a slow
        // stopReason does not hold up rethrowStopped.
        lock.unlock();
        const bool stop = askAndRemember();
        if (stop)
            cancelRunning(connection);
        lock.lock();
        // After a cancel the thread ends, so it sends no further cancels and the destructor's join
        // returns at once.
        if (stop)
            return;
    }
}

void StatementWatch::rethrowStopped() const
{
    QString reason;
    {
        const std::lock_guard lock(m_mutex);
        reason = m_reason;
    }
    if (!reason.isEmpty())
        throw ServerError(reason);
}

} // namespace server::store
