#pragma once

#include "Credentials.h"
#include "WireCodec.h"

#include <QString>
#include <memory>

class QTcpSocket;

namespace remote {

/// The client's connection to the application server, with the settings of the connection
/// component. Closed or open; opening connects (over TLS when asked), shakes hands with the
/// credentials, and any number of calls may then run one after another. It belongs to the
/// thread that opens it: a worker makes its own clone, which carries the same settings and
/// credentials.
class RemoteConnection
{
public:
    RemoteConnection();
    ~RemoteConnection();
    RemoteConnection(const RemoteConnection&) = delete;
    RemoteConnection& operator=(const RemoteConnection&) = delete;

    // Settings.
    QString HostName = QStringLiteral("localhost");
    QString Port = QStringLiteral("9090");
    QString DatasnapContext = QStringLiteral("datasnap/");
    /// Sent in the handshake; the login sets them before its first call.
    Credentials Auth;
    /// Whether the connection is encrypted; the server's certificate is checked against
    /// `TlsCaFile` (PEM) or, when that is empty, the system's authorities.
    bool Tls = false;
    QString TlsCaFile;

    /// Time allowed for the TCP connection and for the handshake answer.
    static constexpr int ConnectTimeoutMs = 5000;
    /// Longest silence tolerated while waiting for (the rest of) an answer.
    static constexpr int ReadTimeoutMs = 60000;

    /// Connects and shakes hands; raises a connection error with the socket's or the
    /// server's text on failure (the connection is then closed).
    void Open();
    void Close();
    bool Connected() const;
    /// A new, closed connection with the same settings.
    std::unique_ptr<RemoteConnection> Clone() const;

    /// One call: sends it with a request id of its own and waits for the answer. A
    /// server-side error is raised with the server's text; a broken or timed-out connection
    /// closes and raises a connection error. A writing call whose connection broke before
    /// the answer came is repeated once, with the same id, over a new connection: the server
    /// answers a request it has already run from its memory instead of running it again.
    WireCodec::Result Execute(const WireCodec::Call& call);

    /// A new random request id.
    static QByteArray newRequestId();

private:
    /// Sends an IdentifiedCall body and reads the answer message into `answer`.
    WireCodec::Kind exchange(const QByteArray& body, QByteArray& answer);
    /// Connects the socket, over TLS when asked; raises a connection error on failure.
    void connectSocket(quint16 port);
    void send(WireCodec::Kind kind, const QByteArray& body);
    /// Reads one whole message (all its frames); returns its kind and body.
    WireCodec::Kind receive(QByteArray& body, qsizetype limit, int timeoutMs);
    void readExactly(char* data, qsizetype size, int timeoutMs);
    [[noreturn]] void broken(const QString& what);
    /// The socket's last error in the words the user knows.
    QString socketError() const;
    QString endpoint() const;

    std::unique_ptr<QTcpSocket> m_socket;
};

} // namespace remote
