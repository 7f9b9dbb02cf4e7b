#pragma once

#include "CallLog.h"
#include "Caller.h"
#include "WireCodec.h"

#include <QObject>
#include <QTimer>
#include <optional>

class QSslConfiguration;
class QTcpSocket;

namespace server::methods {
class CallArgs;
} // namespace server::methods

namespace server::protocol {

class Authenticator;
class CallExecutor;
class ConnectionFaults;

/// One client connection on a worker thread: the handshake with its credentials, then any
/// number of calls one after another, answered in order. A malformed, oversized or unknown
/// request gets a ProtocolError and the connection closes. Resources stay bounded: while
/// more than a small amount of answers waits unsent the connection reads nothing more; a
/// request (the handshake too) must arrive whole within the request time-out however slowly
/// it trickles; a connection without a complete request or any progress of its answers for
/// the idle time-out is closed.
class ProtocolConnection : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* Context = "datasnap/";
    /// Unsent answer bytes above which no further request is read.
    static constexpr qint64 OutputBound = 256 * 1024;
    /// Bytes the socket buffers from the network before the connection takes them.
    static constexpr qint64 ReadBufferSize = 64 * 1024;

    /// What the connections of one worker share.
    struct Setup
    {
        CallExecutor& executor;
        Authenticator& authenticator;
        ConnectionFaults* faults = nullptr;     // only when the server injects faults
        const QSslConfiguration* tls = nullptr; // nullptr: plain TCP
        int idleTimeoutMs = 30000;
        int requestTimeoutMs = 10000;
    };

    ProtocolConnection(qintptr descriptor, const Setup& setup, QObject* parent);
    ~ProtocolConnection() override;

private:
    /// Handles the complete requests received, as long as the connection is not waiting for
    /// a password check, a delayed answer or its unsent answers.
    void processInput();
    bool paused() const;
    /// Takes one complete message off the input; false while it is incomplete.
    bool takeMessage(remote::WireCodec::Kind& kind, QByteArray& body);
    void handle(remote::WireCodec::Kind kind, const QByteArray& body);
    void onHello(const QByteArray& body);
    void welcome(methods::Caller caller);
    void onCall(remote::WireCodec::Call call, const QByteArray& requestId);
    void answer(const methods::CallArgs& args, const QByteArray& requestId);
    void send(remote::WireCodec::Kind kind, const QByteArray& body);
    /// Sends the first half of the answer and cuts the connection (fault injection).
    void sendHalfAndDrop(const QByteArray& message);
    void sendAndClose(remote::WireCodec::Kind kind, const QString& text);
    void closeFor(const QString& reason);
    void restartIdleTimer();

    QTcpSocket* m_socket;
    const Setup& m_setup;
    QTimer m_idle;
    QTimer m_deadline;
    QByteArray m_input;
    QByteArray m_message;
    std::optional<remote::WireCodec::Kind> m_messageKind;
    methods::Caller m_caller;
    CallLog::Origin m_origin;
    bool m_counted = false; // among the open connections of the metrics
    bool m_greeted = false;
    bool m_busy = false;
    bool m_closing = false;
};

} // namespace server::protocol
