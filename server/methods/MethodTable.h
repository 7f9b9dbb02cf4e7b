#pragma once

#include "MethodMap.h"

#include <QStringList>

namespace server::methods {

/// The handlers of the fifty remote methods, by method name. Built once per server and
/// then only read, by every worker thread.
class MethodTable
{
public:
    /// Makes the handler to use from a method's name and its handler.
    using Decorator = std::function<MethodHandler(const QString& method, MethodHandler inner)>;

    MethodTable();
    /// The handler of `name`, or nullptr.
    const MethodHandler* find(const QString& name) const;
    /// Catalogue methods without a handler (empty when the server is complete).
    QStringList missing() const;
    /// Whether `name` may be called before login: only the login's own BuyukGetir. The
    /// registration and request forms of an unknown workstation are on the web port.
    static bool allowedBeforeLogin(const QString& name);
    /// Replaces every handler by what `decorator` makes of it.
    void decorate(const Decorator& decorator);

private:
    MethodMap m_handlers;
};

} // namespace server::methods
