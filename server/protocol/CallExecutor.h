#pragma once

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
    };

    CallExecutor(const store::DatabaseSettings& settings, const QString& connectionName,
                 const methods::MethodTable& table, int clientVersion);
    ~CallExecutor();

    /// Runs the method and logs the call; `clientGone` tells whether the caller has left
    /// (a long search is then stopped).
    Answer run(const methods::CallArgs& args, std::function<bool()> clientGone = {});

private:
    remote::WireCodec::Result execute(const methods::CallArgs& args);

    std::unique_ptr<store::Database> m_db;
    const methods::MethodTable& m_methods;
    methods::MethodContext m_context;
};

} // namespace server::protocol
