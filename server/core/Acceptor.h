#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>

namespace server {

class ConnectionLimits;

/// Accepts connections from a non-blocking listening descriptor on the thread it lives on,
/// a few per turn of the event loop, so that the connections already served keep their
/// turn and, where several threads share one listening socket, a burst is shared between
/// them. Each connection is counted against `limits` (one over a cap is closed at once)
/// and handed to `serve`, which makes the object serving it; the count goes when that
/// object goes. When accepting fails (no descriptor or no memory left) it pauses for a
/// moment with a log line instead of spinning, and then accepts again.
class Acceptor : public QObject
{
public:
    /// Makes the object that serves the connection `descriptor` from `address`, or closes
    /// the descriptor and gives nullptr.
    using Serve = std::function<QObject*(int descriptor, const QString& address)>;

    /// Takes over `listenDescriptor` and closes it when it goes; `name` names the port in
    /// the log.
    Acceptor(int listenDescriptor, QString name, ConnectionLimits& limits, Serve serve,
             QObject* parent = nullptr);
    ~Acceptor() override;

private:
    void acceptSome();
    void pauseAccepting(int error);

    int m_listenDescriptor;
    QString m_name;
    ConnectionLimits& m_limits;
    Serve m_serve;
    QSocketNotifier m_notifier;
    QTimer m_resume;
};

} // namespace server
