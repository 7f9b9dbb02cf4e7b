#pragma once

#include "ProtocolConnection.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

namespace server {
class ConnectionLimits;
} // namespace server

namespace server::net {

/// Accepts remote-method connections from the shared listening socket on one worker thread
/// and serves them on that thread. It takes a few connections per turn of the event loop,
/// so that a burst is shared between the workers and the connections it already has keep
/// being served. Connections over the caps of `limits` are closed at once.
class RemoteServer : public QObject
{
public:
    /// Takes over `listenDescriptor` (non-blocking) and closes it when it goes.
    RemoteServer(int listenDescriptor, const protocol::ProtocolConnection::Setup& connections,
                 ConnectionLimits& limits);
    ~RemoteServer() override;

private:
    void acceptSome();
    /// Out of descriptors or memory: stops accepting for a moment instead of spinning.
    void pauseAccepting(int error);

    int m_listenDescriptor;
    QSocketNotifier m_notifier;
    QTimer m_resume;
    protocol::ProtocolConnection::Setup m_connections;
    ConnectionLimits& m_limits;
};

} // namespace server::net
