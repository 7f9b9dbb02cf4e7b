/*
 * Keeps one socket to the application server. It sends and receives messages as frames from
 * WireCodec. Open connects, over TLS when asked, then exchanges Hello and Welcome. Execute sends
 * an IdentifiedCall, waits for one whole answer message and turns it into a result or a
 * RemoteError. Every send or read failure goes through broken, which closes the socket before
 * raising, so Connected is false after any connection error. Protocol errors also close the
 * socket, because the position in the stream can no longer be trusted. A server-reported error
 * leaves the connection open.
 */
#include "RemoteConnection.h"

#include "MethodCatalogue.h"
#include "RemoteError.h"
#include "SocketErrorText.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUuid>

namespace remote {

namespace {

[[noreturn]] void connectionError(const QString& text)
{
    throw RemoteError(RemoteError::Kind::Connection, text);
}

} // namespace

RemoteConnection::RemoteConnection() = default;

RemoteConnection::~RemoteConnection()
{
    Close();
}

QString RemoteConnection::endpoint() const
{
    // Built only from the settings, for example "localhost:9090", so it can be used in error texts
    // after the socket is gone.
    return HostName + u':' + Port;
}

bool RemoteConnection::Connected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void RemoteConnection::Close()
{
    if (!m_socket)
        return;
    // abort drops the connection at once and discards unsent data; reset then makes Connected
    // false.
    m_socket->abort();
    m_socket.reset();
}

std::unique_ptr<RemoteConnection> RemoteConnection::Clone() const
{
    auto clone = std::make_unique<RemoteConnection>();
    clone->HostName = HostName;
    clone->Port = Port;
    clone->DatasnapContext = DatasnapContext;
    clone->Auth = Auth;
    clone->Tls = Tls;
    clone->TlsCaFile = TlsCaFile;
    return clone;
}

void RemoteConnection::Open()
{
    Close();
    bool portOk = false;
    const uint port = Port.toUInt(&portOk);
    // toUInt rejects text such as "abc"; "70000" parses but is outside the port range, and 0 is
    // not a usable port.
    if (!portOk || port == 0 || port > 65535)
        connectionError(QStringLiteral("%1: geçersiz port").arg(endpoint()));

    connectSocket(static_cast<quint16>(port));
    // Turns off send batching, so the small frames go out without delay.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);

    try {
        send(WireCodec::Kind::Hello,
             WireCodec::encodeHello({WireCodec::ProtocolVersion, DatasnapContext, Auth}));
        QByteArray body;
        // The handshake answer is capped at 64 KiB and must arrive within the connect timeout.
        const auto kind = receive(body, 64 * 1024, ConnectTimeoutMs);
        if (kind == WireCodec::Kind::Refused)
            connectionError(QStringLiteral("%1: sunucu bağlantıyı reddetti: %2")
                                .arg(endpoint(), WireCodec::decodeText(body)));
        if (kind != WireCodec::Kind::Welcome ||
            WireCodec::decodeWelcome(body) != WireCodec::ProtocolVersion)
            connectionError(
                QStringLiteral("%1: sunucu tanınmayan bir yanıt verdi").arg(endpoint()));
    } catch (...) {
        // Closing before rethrowing means a failed handshake never leaves an open socket that
        // would count as connected.
        Close();
        throw;
    }
}

void RemoteConnection::connectSocket(quint16 port)
{
    if (!Tls) {
        m_socket = std::make_unique<QTcpSocket>();
        m_socket->connectToHost(HostName, port);
    } else {
        auto ssl = std::make_unique<QSslSocket>();
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        if (!TlsCaFile.isEmpty()) {
            const QList<QSslCertificate> authorities = QSslCertificate::fromPath(TlsCaFile);
            // An unreadable path and a file with no certificates both give an empty list and fail
            // here, before any connection attempt.
            if (authorities.isEmpty())
                connectionError(QStringLiteral("%1: sertifika dosyası okunamadı: %2")
                                    .arg(endpoint(), TlsCaFile));
            config.setCaCertificates(authorities);
        }
        config.setPeerVerifyMode(QSslSocket::VerifyPeer);
        ssl->setSslConfiguration(config);
        ssl->connectToHostEncrypted(HostName, port);
        m_socket = std::move(ssl);
    }
    // The && stops at the first wait that fails, and the encryption wait runs only when the socket
    // is a QSslSocket.
    const bool ready =
        m_socket->waitForConnected(ConnectTimeoutMs) &&
        (!Tls || static_cast<QSslSocket&>(*m_socket).waitForEncrypted(ConnectTimeoutMs));
    if (ready)
        return;
    // The error text is read first, because Close destroys the socket that holds it.
    const QString text = socketError();
    Close();
    connectionError(QStringLiteral("%1: %2").arg(endpoint(), text));
}

QByteArray RemoteConnection::newRequestId()
{
    // A version-4 UUID as its 16 raw bytes.
    return QUuid::createUuid().toRfc4122();
}

WireCodec::Kind RemoteConnection::exchange(const QByteArray& body, QByteArray& answer)
{
    send(WireCodec::Kind::IdentifiedCall, body);
    return receive(answer, WireCodec::MaxAnswer, ReadTimeoutMs);
}

WireCodec::Result RemoteConnection::Execute(const WireCodec::Call& call)
{
    if (!Connected())
        connectionError(QStringLiteral("%1: bağlantı açık değil").arg(endpoint()));
    const QByteArray request = WireCodec::encodeIdentifiedCall(newRequestId(), call);
    const MethodSignature* signature = MethodCatalogue::fromCommand(call.command);
    // A command missing from the catalogue counts as non-writing, so it is never repeated.
    const bool writes = signature && MethodCatalogue::writes(QString::fromLatin1(signature->name));
    QByteArray body;
    WireCodec::Kind kind;
    try {
        kind = exchange(request, body);
    } catch (const RemoteError& e) {
        // The call may have run before the connection broke; the same id makes sure it
        // does not run twice.
        if (!writes || e.kind() != RemoteError::Kind::Connection)
            throw;
        // Open reconnects with the same settings, and the same request bytes carry the same id. A
        // second failure is not caught and propagates.
        Open();
        kind = exchange(request, body);
    }
    switch (kind) {
    case WireCodec::Kind::Result:
        try {
            return WireCodec::decodeResult(body);
        } catch (...) {
            // A result body that fails to decode leaves the stream in an unknown state, so the
            // connection is closed.
            Close();
            throw;
        }
    case WireCodec::Kind::Error:
        // The server ran the method and reported an error; the stream is still in step, so the
        // connection stays open.
        throw RemoteError(RemoteError::Kind::Server, WireCodec::decodeText(body));
    case WireCodec::Kind::ProtocolError: {
        const QString text = WireCodec::decodeText(body);
        Close();
        throw RemoteError(RemoteError::Kind::Protocol, text);
    }
    default:
        Close();
        throw RemoteError(RemoteError::Kind::Protocol,
                          QStringLiteral("Sunucudan beklenmeyen ileti türü"));
    }
}

void RemoteConnection::send(WireCodec::Kind kind, const QByteArray& body)
{
    qsizetype offset = 0;
    // A do-while, so an empty body still goes out as one frame of length 0. A body a little over
    // two MaxFrameBody long becomes three frames flagged more, more, last.
    do {
        const auto length = static_cast<std::uint32_t>(
            std::min<qsizetype>(body.size() - offset, WireCodec::MaxFrameBody));
        const bool more = offset + length < body.size();
        const auto header = WireCodec::frameHeader(kind, length, more);
        m_socket->write(header.data(), header.size());
        m_socket->write(body.constData() + offset, length);
        offset += length;
    } while (offset < body.size());
    // Waits until the socket's buffer has drained; a timeout or a socket error breaks the
    // connection.
    while (m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(ReadTimeoutMs))
            broken(socketError());
    }
}

WireCodec::Kind RemoteConnection::receive(QByteArray& body, qsizetype limit, int timeoutMs)
{
    // The frames of one message are joined into body, and every frame after the first must carry
    // the same kind.
    body.clear();
    bool first = true;
    WireCodec::Kind kind = WireCodec::Kind::Result;
    for (;;) {
        char raw[WireCodec::FrameHeaderSize];
        readExactly(raw, sizeof raw, timeoutMs);
        WireCodec::FrameHeader header;
        try {
            header = WireCodec::parseFrameHeader(raw);
            if (!first && header.kind != kind)
                throw RemoteError(RemoteError::Kind::Protocol,
                                  QStringLiteral("Protokol hatası: çerçeve türü değişti"));
            // The size limit is checked before the buffer grows, so an announced length that is
            // too large allocates nothing.
            if (body.size() + header.length > limit)
                throw RemoteError(RemoteError::Kind::Protocol,
                                  QStringLiteral("Protokol hatası: yanıt çok büyük"));
        } catch (...) {
            Close();
            throw;
        }
        kind = header.kind;
        first = false;
        const qsizetype start = body.size();
        body.resize(start + header.length);
        readExactly(body.data() + start, header.length, timeoutMs);
        if (!header.more)
            return kind;
    }
}

void RemoteConnection::readExactly(char* data, qsizetype size, int timeoutMs)
{
    qsizetype done = 0;
    while (done < size) {
        // read returns 0 when nothing is buffered yet; only then does the loop wait, up to
        // timeoutMs, for more data.
        const qint64 n = m_socket->read(data + done, size - done);
        if (n < 0)
            broken(socketError());
        done += n;
        if (done < size && n == 0 && !m_socket->waitForReadyRead(timeoutMs)) {
            // A timeout gets its own wording; any other failure uses the socket's error text.
            broken(m_socket->error() == QAbstractSocket::SocketTimeoutError
                       ? QStringLiteral("yanıt zaman aşımına uğradı")
                       : socketError());
        }
    }
}

QString RemoteConnection::socketError() const
{
    return SocketErrorText::text(m_socket->error(), m_socket->errorString());
}

void RemoteConnection::broken(const QString& what)
{
    Close();
    connectionError(QStringLiteral("%1: sunucu bağlantısı koptu: %2").arg(endpoint(), what));
}

} // namespace remote
