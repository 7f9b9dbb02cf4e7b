#pragma once

#include "Caller.h"
#include "WireCodec.h"

#include <QHash>
#include <QString>
#include <functional>

namespace server::store {
class Database;
} // namespace server::store

namespace server::methods {

class CallArgs;

/// What a method handler works with: the calling worker's database connection, the
/// server's settings, who the connection speaks for, and whether the caller is still there.
struct MethodContext
{
    store::Database& db;
    int clientVersion = 9;
    const Caller& caller;
    /// True once the caller has closed its connection; safe to ask from any thread.
    std::function<bool()> clientGone;
};

/// Answers one remote method: reads the call's parameters and returns the answer in the
/// method's shape, or raises a ServerError.
using MethodHandler = std::function<remote::WireCodec::Result(MethodContext&, const CallArgs&)>;

/// The handlers by method name. Each group of methods registers its own into it.
using MethodMap = QHash<QString, MethodHandler>;

} // namespace server::methods
