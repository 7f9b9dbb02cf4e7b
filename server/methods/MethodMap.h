#pragma once

#include "WireCodec.h"

#include <QHash>
#include <QString>
#include <functional>

namespace server::store {
class Database;
} // namespace server::store

namespace server::methods {

class CallArgs;

/// What a method handler works with: the calling worker's database connection and the
/// server's settings.
struct MethodContext
{
    store::Database& db;
    int clientVersion = 9;
};

/// Answers one remote method: reads the call's parameters and returns the answer in the
/// method's shape, or raises a ServerError.
using MethodHandler = std::function<remote::WireCodec::Result(MethodContext&, const CallArgs&)>;

/// The handlers by method name. Each group of methods registers its own into it.
using MethodMap = QHash<QString, MethodHandler>;

} // namespace server::methods
