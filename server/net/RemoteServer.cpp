/*
 * Serves remote-method connections: the acceptor hands each accepted descriptor to serve, which
 * wraps it in a ProtocolConnection whose parent is the acceptor, unless fault injection refuses it
 * first.
 */
#include "RemoteServer.h"

#include "CallLog.h"
#include "ConnectionFaults.h"

#include <unistd.h>

namespace server::net {

RemoteServer::RemoteServer(int listenDescriptor,
                           const protocol::ProtocolConnection::Setup& connections,
                           ConnectionLimits& limits)
    : m_connections(connections),
      m_acceptor(listenDescriptor, QStringLiteral("remote methods"), limits,
                 [this](int descriptor, const QString&) { return serve(descriptor); })
{
}

QObject* RemoteServer::serve(int descriptor)
{
    // A refused connection is closed here and nullptr is returned, so the acceptor gets no
    // connection object.
    if (m_connections.faults && m_connections.faults->refuseConnection()) {
        ::close(descriptor);
        CallLog::note(QStringLiteral("connection refused (fault)"));
        return nullptr;
    }
    return new protocol::ProtocolConnection(descriptor, m_connections, &m_acceptor);
}

} // namespace server::net
