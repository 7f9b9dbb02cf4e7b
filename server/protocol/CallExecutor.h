#pragma once

#include "CallLog.h"
#include "MethodMap.h"
#include "WireCodec.h"

#include <memory>

namespace server::methods {
class CallArgs;
class MethodTable;
} // namespace server::methods

namespace server::store {
class Database;
struct DatabaseSettings;
} // namespace server::store

namespace server::protocol {

/// Runs calls on one worker thread with that thread's own database connection.
class CallExecutor
{
public:
    /// The answer to one call: a Result or an Error message in its frame form, and what
    /// to log.
    struct Answer
    {
        QByteArray message;
        QString outcome;
        /// A failure inside the server: a remembered call's work is undone, not kept.
        bool failed = false;
    };

    CallExecutor(const store::DatabaseSettings& settings, const QString& connectionName,
                 const methods::MethodTable& table, int clientVersion);
    ~CallExecutor();

    /// Runs the method for `caller`, logs the call with its `origin` and counts it in the
    /// metrics. Every method but the login's needs a
    /// signed-in caller. A failure inside the server reaches the caller as a short text with
    /// the number under which its detail was logged. `clientGone` tells whether the caller has
    /// left (a long search is then stopped). A writing call of a signed-in user that brings a
    /// `requestId` runs at most once: its claim of the id, its work and its answer are kept
    /// in one transaction, and a repeat of the id gets the kept answer.
    Answer run(const methods::CallArgs& args, const methods::Caller& caller,
               const CallLog::Origin& origin, std::function<bool()> clientGone = {},
               const QByteArray& requestId = {});
    store::Database& database() { return *m_db; }

private:
    Answer runOnce(const methods::CallArgs& args, const methods::Caller& caller,
                   const CallLog::Origin& origin, std::function<bool()> clientGone);
    Answer runRemembered(const methods::CallArgs& args, const methods::Caller& caller,
                         const CallLog::Origin& origin, const QByteArray& requestId);
    /// Counts the call in the metrics and writes its log line.
    static void record(const methods::CallArgs& args, const methods::Caller& caller,
                       const CallLog::Origin& origin, double seconds, const QString& outcome);
    /// Forgets old answers, at most once a minute per worker.
    void expireOldAnswers();
    remote::WireCodec::Result execute(const methods::CallArgs& args, const methods::Caller& caller,
                                      std::function<bool()> clientGone);

    std::unique_ptr<store::Database> m_db;
    const methods::MethodTable& m_methods;
    int m_clientVersion;
    qint64 m_nextExpiry = 0; // seconds since the epoch
};

} // namespace server::protocol
