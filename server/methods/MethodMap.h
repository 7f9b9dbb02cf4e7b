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
/// server's settings and who the connection speaks for.
struct MethodContext
{
    store::Database& db;
    int clientVersion = 9;
    const Caller& caller;
};

/// Answers one remote method: reads the call's parameters and returns the answer in the
/// method's shape, or raises a ServerError.
using MethodHandler = std::function<remote::WireCodec::Result(MethodContext&, const CallArgs&)>;

/// The handlers by method name. Each group of methods registers its own into it.
using MethodMap = QHash<QString, MethodHandler>;

} // namespace server::methods
