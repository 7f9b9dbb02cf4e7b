#pragma once

#include "WireCodec.h"

#include <QTcpSocket>
#include <optional>
#include <vector>

/// A minimal blocking client of the remote-method protocol for the server tests: connect,
/// handshake, calls, and raw bytes for the robustness cases.
class WireClient
{
public:
    struct Message
    {
        remote::WireCodec::Kind kind;
        QByteArray body;
    };

    /// A client of the server on `port`, connecting from the loopback address `source`
    /// (127.0.0.1 unless given).
    explicit WireClient(int port, const QString& source = {}) : m_port(port), m_source(source) {}
    /// Connects and sends Hello with the credentials; true on Welcome.
    bool open(const remote::Credentials& credentials = {});
    /// Connects and sends Hello with the given context and version; true on Welcome.
    bool open(const QString& context, quint16 version);
    /// Calls a method with its input values in order (output placeholders are added);
    /// raises RemoteError (Server kind with the error text, Protocol, Connection). With a
    /// `requestId` it goes as an IdentifiedCall.
    remote::WireCodec::Result call(const QString& method, std::vector<remote::WireValue> inputs,
                                   const QByteArray& requestId = {});
    /// Sends the call without waiting for its answer.
    void sendCall(const QString& method, std::vector<remote::WireValue> inputs,
                  const QByteArray& requestId = {});
    void send(remote::WireCodec::Kind kind, const QByteArray& body);
    void sendRaw(const QByteArray& bytes);
    /// Connects without a handshake; false when the server does not accept in time.
    bool connectOnly();
    /// The next message, or nothing when the connection closed or nothing came in time.
    std::optional<Message> read(int timeoutMs = 10000);
    /// True when the server closes the connection within the time.
    bool closedBy(int timeoutMs);
    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    Message lastMessage() const { return m_last; }

    /// The value at `position` of a result.
    static const remote::WireValue& at(const remote::WireCodec::Result& r, int position);

private:
    bool hello(const remote::WireCodec::Hello& hello);
    bool fill(qsizetype n, int timeoutMs);

    int m_port;
    QString m_source;
    QTcpSocket m_socket;
    QByteArray m_buffer;
    Message m_last{remote::WireCodec::Kind::Result, {}};
};
