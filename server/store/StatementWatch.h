#pragma once

#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

struct pg_conn;

namespace server::store {

class Database;

/// Stops the statements of one database connection that nobody waits for any more. While
/// the watch lives, `stopReason` is asked every so often whether to go on (an empty text) or
/// to stop (why): on SQLite from the progress handler, between steps of the running
/// statement; elsewhere from a thread of the watch, which then cancels the running statement
/// on the database server. `run` turns the failure of a stopped statement into a ServerError
/// with the reason. `stopReason` must be safe to call from another thread.
class StatementWatch
{
public:
    using StopReason = std::function<QString()>;

    StatementWatch(Database& db, StopReason stopReason);
    ~StatementWatch();
    StatementWatch(const StatementWatch&) = delete;
    StatementWatch& operator=(const StatementWatch&) = delete;

    /// Runs `work`; when the watch stopped a statement of it, the error names the reason.
    template <class Work> auto run(Work&& work)
    {
        try {
            return work();
        } catch (...) {
            rethrowStopped();
            throw;
        }
    }

private:
    static int onSqliteProgress(void* watch);
    /// Raises the reason when the watch has stopped a statement; returns otherwise.
    void rethrowStopped() const;
    bool askAndRemember();
    void watchRemoteStatements(pg_conn* connection);

    Database& m_db;
    StopReason m_stopReason;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    QString m_reason;
    std::thread m_thread;
};

} // namespace server::store
