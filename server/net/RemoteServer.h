#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

namespace server::protocol {
class CallExecutor;
class ConnectionFaults;
} // namespace server::protocol

namespace server::net {

/// Accepts remote-method connections from the shared listening socket on one worker thread
/// and serves them on that thread. It takes a few connections per turn of the event loop,
/// so that a burst is shared between the workers and the connections it already has keep
/// being served.
class RemoteServer : public QObject
{
public:
    /// Takes over `listenDescriptor` (non-blocking) and closes it when it goes. `faults` is
    /// nullptr unless the server injects faults.
    RemoteServer(int listenDescriptor, protocol::CallExecutor& executor,
                 protocol::ConnectionFaults* faults, int idleTimeoutMs);
    ~RemoteServer() override;

private:
    void acceptSome();
    /// Out of descriptors or memory: stops accepting for a moment instead of spinning.
    void pauseAccepting(int error);

    int m_listenDescriptor;
    QSocketNotifier m_notifier;
    QTimer m_resume;
    protocol::CallExecutor& m_executor;
    protocol::ConnectionFaults* m_faults;
    int m_idleTimeoutMs;
};

} // namespace server::net
