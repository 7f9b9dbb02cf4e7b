#pragma once

#include "MethodMap.h"
#include "WireCodec.h"

#include <memory>

class CallArgs;
class Database;
class MethodTable;
struct DatabaseSettings;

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

    CallExecutor(const DatabaseSettings& settings, const QString& connectionName,
                 const MethodTable& methods, int clientVersion);
    ~CallExecutor();

    /// Runs the method and logs the call.
    Answer run(const CallArgs& args);

private:
    WireCodec::Result execute(const CallArgs& args);

    std::unique_ptr<Database> m_db;
    const MethodTable& m_methods;
    MethodContext m_context;
};
