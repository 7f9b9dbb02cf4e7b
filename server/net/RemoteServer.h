#pragma once

#include "Acceptor.h"
#include "ProtocolConnection.h"

namespace server::net {

/// Accepts remote-method connections from the shared listening socket on one worker thread
/// and serves them on that thread. The workers share one queue of waiting connections, and
/// each takes a few per turn of its event loop (Acceptor), so a worker busy with a long call
/// leaves new connections to the others.
class RemoteServer
{
public:
    /// Takes over `listenDescriptor` (non-blocking) and closes it when it goes.
    RemoteServer(int listenDescriptor, const protocol::ProtocolConnection::Setup& connections,
                 ConnectionLimits& limits);

private:
    QObject* serve(int descriptor);

    protocol::ProtocolConnection::Setup m_connections;
    Acceptor m_acceptor;
};

} // namespace server::net
