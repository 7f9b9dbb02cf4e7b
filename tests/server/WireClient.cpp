/*
 * Drives the remote-method protocol over one blocking loopback socket. open exchanges Hello for
 * Welcome, sendCall frames a call shaped by the method catalogue, and read rebuilds multi-frame
 * messages from a buffer that keeps any bytes past the current message for the next read. call
 * joins these and turns the reply kind into a result or a RemoteError, while connectOnly and
 * sendRaw skip the handshake and framing.
 */
#include "WireClient.h"

#include "MethodCatalogue.h"
#include "RemoteError.h"

#include <QElapsedTimer>
#include <cstring>

using namespace remote;

bool WireClient::connectOnly()
{
    // Binding first makes the connection come from the given source address.
    if (!m_source.isEmpty())
        m_socket.bind(QHostAddress(m_source));
    m_socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(m_port));
    return m_socket.waitForConnected(5000);
}

bool WireClient::hello(const WireCodec::Hello& hello)
{
    if (!connectOnly())
        return false;
    send(WireCodec::Kind::Hello, WireCodec::encodeHello(hello));
    const auto reply = read();
    // A missing reply and any kind other than Welcome both count as failure.
    return reply && reply->kind == WireCodec::Kind::Welcome;
}

bool WireClient::open(const Credentials& credentials)
{
    return hello({WireCodec::ProtocolVersion, QStringLiteral("datasnap/"), credentials});
}

bool WireClient::open(const QString& context, quint16 version)
{
    return hello({version, context, {}});
}

void WireClient::send(WireCodec::Kind kind, const QByteArray& body)
{
    // Each message goes as a single frame with the more flag false.
    const auto header = WireCodec::frameHeader(kind, std::uint32_t(body.size()), false);
    sendRaw(QByteArray(header.data(), header.size()) + body);
}

void WireClient::sendRaw(const QByteArray& bytes)
{
    m_socket.write(bytes);
    m_socket.waitForBytesWritten(5000);
}

// Blocks until the buffer holds at least n bytes. The timeout covers the whole wait, not each
// read, and at least 1 ms is passed so waitForReadyRead never gets zero or a negative value.
bool WireClient::fill(qsizetype n, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (m_buffer.size() < n) {
        if (m_socket.bytesAvailable() == 0 &&
            !m_socket.waitForReadyRead(int(std::max<qint64>(1, timeoutMs - timer.elapsed()))))
            return false;
        m_buffer.append(m_socket.readAll());
    }
    return true;
}

std::optional<WireClient::Message> WireClient::read(int timeoutMs)
{
    Message message{WireCodec::Kind::Result, {}};
    for (;;) {
        if (!fill(WireCodec::FrameHeaderSize, timeoutMs))
            return std::nullopt;
        // The buffer start is always a frame boundary, because consumed frames are removed below.
        const auto header = WireCodec::parseFrameHeader(m_buffer.constData());
        if (!fill(WireCodec::FrameHeaderSize + header.length, timeoutMs))
            return std::nullopt;
        message.kind = header.kind;
        message.body.append(m_buffer.mid(WireCodec::FrameHeaderSize, header.length));
        m_buffer.remove(0, WireCodec::FrameHeaderSize + header.length);
        // A frame with more set continues the message: bodies are concatenated and the last
        // frame's kind is kept.
        if (!header.more)
            break;
    }
    m_last = message;
    return message;
}

bool WireClient::closedBy(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (m_socket.state() == QAbstractSocket::UnconnectedState)
            return true;
        m_socket.waitForReadyRead(50);
        m_socket.readAll();
    }
    return m_socket.state() == QAbstractSocket::UnconnectedState;
}

void WireClient::sendCall(const QString& method, std::vector<WireValue> inputs,
                          const QByteArray& requestId)
{
    const MethodSignature* sig = MethodCatalogue::find(method);
    WireCodec::Call call;
    call.command = sig ? sig->commandText() : QStringLiteral("TServerMethods1.") + method;
    size_t next = 0;
    // Out parameters get a placeholder of their type, and each in parameter takes the next input
    // or an empty WireValue. For example, signature (in, out, in) with inputs [a] gives [a, out,
    // empty].
    for (const MethodParam& p : sig ? sig->params : std::vector<MethodParam>{}) {
        if (p.out)
            call.params.push_back(WireValue::out(p.type));
        else
            call.params.push_back(next < inputs.size() ? std::move(inputs[next++]) : WireValue());
    }
    // Surplus inputs, or all inputs when the method is not in the catalogue, are appended as
    // given.
    while (next < inputs.size())
        call.params.push_back(std::move(inputs[next++]));
    if (requestId.isEmpty())
        send(WireCodec::Kind::Call, WireCodec::encodeCall(call));
    else
        send(WireCodec::Kind::IdentifiedCall, WireCodec::encodeIdentifiedCall(requestId, call));
}

WireCodec::Result WireClient::call(const QString& method, std::vector<WireValue> inputs,
                                   const QByteArray& requestId)
{
    sendCall(method, std::move(inputs), requestId);
    // No reply within sixty seconds becomes a Connection error.
    const auto reply = read(60000);
    if (!reply)
        throw RemoteError(RemoteError::Kind::Connection, QStringLiteral("connection lost"));
    switch (reply->kind) {
    case WireCodec::Kind::Result:
        return WireCodec::decodeResult(reply->body);
    case WireCodec::Kind::Error:
        throw RemoteError(RemoteError::Kind::Server, WireCodec::decodeText(reply->body));
    default:
        throw RemoteError(RemoteError::Kind::Protocol, WireCodec::decodeText(reply->body));
    }
}

const WireValue& WireClient::at(const WireCodec::Result& r, int position)
{
    for (const auto& [pos, value] : r.values) {
        if (pos == position)
            return value;
    }
    throw RemoteError(RemoteError::Kind::Protocol, QStringLiteral("no value at %1").arg(position));
}
