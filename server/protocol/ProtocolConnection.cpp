/*
 * Drives one client socket on a worker thread. It reads bytes, reassembles frames into messages,
 * handles one Hello and then calls, and writes each answer before reading the next request, so
 * answers keep their order. Two single-shot timers bound a connection: m_deadline limits how long
 * one request may take to arrive, and m_idle closes a connection without progress. m_busy stops
 * reading while a password check or an injected delay is pending, and m_closing stops all further
 * work once closing has begun. The callbacks that end a busy spell reset the flag, re-arm idle and
 * call processInput again, since no readyRead may follow.
 */
#include "ProtocolConnection.h"

#include "Authenticator.h"
#include "CallArgs.h"
#include "CallExecutor.h"
#include "CallLog.h"
#include "ConnectionFaults.h"
#include "FrameBuilder.h"
#include "MethodCatalogue.h"
#include "Metrics.h"
#include "RemoteError.h"

#include <QSslSocket>

#include <atomic>
#include <poll.h>

using namespace remote;

namespace server::protocol {

namespace {

/// Whether the peer has closed the connection on `descriptor`; a look at the socket that
/// reads nothing, so it may be asked from any thread while a call runs.
bool peerClosed(qintptr descriptor)
{
    // The timeout is 0, so poll returns at once. Only hang-up and error events are asked for, so
    // unread request bytes alone do not count as the peer having left.
    pollfd p{int(descriptor), POLLRDHUP, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

/// Connections accepted since start, by every worker: numbers them for the log.
std::atomic<quint64> connectionCount{0};

} // namespace

// Either socket is a child of this object and goes with it.
ProtocolConnection::ProtocolConnection(qintptr descriptor, const Setup& setup, QObject* parent)
    : QObject(parent), m_socket(setup.tls ? new QSslSocket(this) : new QTcpSocket(this)),
      m_setup(setup)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(setup.idleTimeoutMs);
    connect(&m_idle, &QTimer::timeout, this,
            [this] { closeFor(QStringLiteral("connection idle, closed")); });
    // Runs from the first byte of a request (from accepting, for the handshake) until the
    // request is whole.
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(setup.requestTimeoutMs);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        closeFor(QStringLiteral("request not complete within %1 ms, closed")
                     .arg(m_setup.requestTimeoutMs));
    });
    // While the connection is paused, readAll is not called. Qt then buffers at most this much,
    // and the remaining bytes are left to the operating system and the peer.
    m_socket->setReadBufferSize(ReadBufferSize);
    connect(m_socket, &QTcpSocket::readyRead, this, &ProtocolConnection::processInput);
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        // Answers moving count as activity, and draining them may let reading go on.
        restartIdleTimer();
        processInput();
    });
    // This is how a close started by sendAndClose ends: disconnectFromHost emits disconnected once
    // the pending answer is written.
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // On failure the object is deleted before it is counted, so m_counted stays false and the
    // destructor leaves the open-connection metric alone.
    if (!m_socket->setSocketDescriptor(descriptor)) {
        deleteLater();
        return;
    }
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_origin = {++connectionCount, m_socket->peerAddress().toString()};
    Metrics::global().connectionOpened();
    m_counted = true;
    if (auto* ssl = qobject_cast<QSslSocket*>(m_socket)) {
        ssl->setSslConfiguration(*setup.tls);
        connect(ssl, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
            // A peer that simply closes is left to the disconnected signal.
            if (e != QAbstractSocket::RemoteHostClosedError)
                closeFor(QStringLiteral("TLS connection failed: ") + m_socket->errorString());
        });
        ssl->startServerEncryption();
    }
    m_deadline.start();
    restartIdleTimer();
}

ProtocolConnection::~ProtocolConnection()
{
    if (m_counted)
        Metrics::global().connectionClosed();
}

void ProtocolConnection::restartIdleTimer()
{
    // While a check or delayed answer is pending the time is the server's, so idle is not armed;
    // it is re-armed when the callback ends.
    if (!m_busy && !m_closing)
        m_idle.start();
}

bool ProtocolConnection::paused() const
{
    // For example, an answer of 300 KiB still waiting to be sent pauses reading until bytesWritten
    // has drained it below 256 KiB; bytesWritten then calls processInput again.
    return m_busy || m_closing || m_socket->bytesToWrite() > OutputBound;
}

void ProtocolConnection::processInput()
{
    if (m_closing)
        return;
    try {
        for (;;) {
            if (paused()) {
                // The time the server takes is not the client's.
                m_deadline.stop();
                return;
            }
            // Reading happens inside the loop, so bytes that arrived while earlier messages were
            // handled are taken before the next message is looked for.
            m_input.append(m_socket->readAll());
            WireCodec::Kind kind;
            QByteArray body;
            if (!takeMessage(kind, body))
                break;
            // handle may set m_busy or m_closing, for example through sendAndClose, and the paused
            // check at the top of the loop then stops reading.
            handle(kind, body);
            restartIdleTimer();
        }
    } catch (const RemoteError& e) {
        CallLog::note(QStringLiteral("protocol error: ") + e.text());
        sendAndClose(WireCodec::Kind::ProtocolError, e.text());
        return;
    }
    const bool partial = !m_input.isEmpty() || !m_message.isEmpty();
    // The deadline keeps running while part of a frame or message is buffered, or while no Hello
    // has completed. It is started only when inactive, so a slowly trickling request cannot extend
    // it. After a pause it starts again with its full interval.
    if (partial || !m_greeted) {
        if (!m_deadline.isActive())
            m_deadline.start();
    } else {
        m_deadline.stop();
    }
}

bool ProtocolConnection::takeMessage(WireCodec::Kind& kind, QByteArray& body)
{
    while (m_input.size() >= WireCodec::FrameHeaderSize) {
        const auto header = WireCodec::parseFrameHeader(m_input.constData());
        // The size check uses the header's length before the frame body has arrived, so an
        // oversized request is refused from its header alone. The sum covers all frames of the
        // message so far.
        if (m_message.size() + qsizetype(header.length) > WireCodec::MaxRequest)
            throw RemoteError(RemoteError::Kind::Protocol,
                              QStringLiteral("Protokol hatası: istek çok büyük"));
        // All frames of one message must share the first frame's kind.
        if (m_messageKind && *m_messageKind != header.kind)
            throw RemoteError(RemoteError::Kind::Protocol,
                              QStringLiteral("Protokol hatası: ileti parçalarının türü farklı"));
        const qsizetype frameSize = WireCodec::FrameHeaderSize + qsizetype(header.length);
        // An incomplete frame stays in m_input, while the frames already taken stay in m_message
        // for the next call.
        if (m_input.size() < frameSize)
            return false;
        m_message.append(m_input.constData() + WireCodec::FrameHeaderSize, header.length);
        m_input.remove(0, frameSize);
        m_messageKind = header.kind;
        if (!header.more) {
            kind = header.kind;
            // m_message is cleared after the move so it is left as a valid empty array.
            body = std::move(m_message);
            m_message.clear();
            m_messageKind.reset();
            return true;
        }
    }
    return false;
}

void ProtocolConnection::handle(WireCodec::Kind kind, const QByteArray& body)
{
    // A Hello is taken only once and only before the greeting; any other kind before it, or a
    // second Hello, falls through to the protocol error.
    if (kind == WireCodec::Kind::Hello && !m_greeted && !m_busy)
        return onHello(body);
    // A plain Call has an empty request id, so run never remembers its answer.
    if (kind == WireCodec::Kind::Call && m_greeted)
        return onCall(WireCodec::decodeCall(body), {});
    if (kind == WireCodec::Kind::IdentifiedCall && m_greeted) {
        WireCodec::IdentifiedCall identified = WireCodec::decodeIdentifiedCall(body);
        return onCall(std::move(identified.call), identified.requestId);
    }
    throw RemoteError(RemoteError::Kind::Protocol,
                      QStringLiteral("Protokol hatası: beklenmeyen ileti türü %1").arg(int(kind)));
}

void ProtocolConnection::onHello(const QByteArray& body)
{
    const WireCodec::Hello hello = WireCodec::decodeHello(body);
    // Version and context must match exactly, and a mismatch sends Refused and closes the
    // connection.
    if (hello.version != WireCodec::ProtocolVersion) {
        sendAndClose(WireCodec::Kind::Refused,
                     QStringLiteral("Desteklenmeyen protokol sürümü %1").arg(hello.version));
        return;
    }
    if (hello.context != QLatin1String(Context)) {
        sendAndClose(WireCodec::Kind::Refused,
                     QStringLiteral("Bilinmeyen bağlam '%1'").arg(hello.context));
        return;
    }
    // The lookup runs synchronously on this worker thread, using the executor's database
    // connection.
    Authenticator::Lookup lookup = m_setup.authenticator.lookup(
        m_setup.executor.database(), hello.credentials, m_socket->peerAddress().toString());
    if (lookup.busy) {
        sendAndClose(WireCodec::Kind::Refused,
                     QStringLiteral("Sunucu meşgul, lütfen biraz sonra tekrar deneyiniz"));
        return;
    }
    // The client is welcomed even when the lookup found no user or no credentials. That caller has
    // no principal, so run remembers none of its calls.
    if (!lookup.needsCheck)
        return welcome(std::move(lookup.caller));
    // No further request is read until the password is checked.
    m_busy = true;
    m_idle.stop();
    // The callback runs on this object's thread, and not at all if the object has been deleted by
    // then. A wrong password still welcomes the client, but with the unproven caller.
    m_setup.authenticator.check(std::move(lookup), this, [this](methods::Caller caller) {
        m_busy = false;
        welcome(std::move(caller));
        restartIdleTimer();
        processInput();
    });
}

void ProtocolConnection::welcome(methods::Caller caller)
{
    m_caller = std::move(caller);
    m_greeted = true;
    send(WireCodec::Kind::Welcome,
         WireCodec::encodeWelcome(WireCodec::ProtocolVersion, QStringLiteral("OtoKorvel")));
}

void ProtocolConnection::onCall(WireCodec::Call call, const QByteArray& requestId)
{
    // An unknown command is a protocol error that closes the connection, whereas a known command
    // with no handler gets an Error answer from the executor.
    const MethodSignature* sig = MethodCatalogue::fromCommand(call.command);
    if (!sig)
        throw RemoteError(
            RemoteError::Kind::Protocol,
            QStringLiteral("Protokol hatası: bilinmeyen komut '%1'").arg(call.command));
    // The arguments are shared so that the delayed lambda can hold them without copying the
    // parameters.
    auto args = std::make_shared<methods::CallArgs>(*sig, std::move(call.params));
    const int delay = m_setup.faults ? m_setup.faults->answerDelayMs(args->method()) : 0;
    if (delay <= 0)
        return answer(*args, requestId);
    m_busy = true;
    m_idle.stop();
    // The timer is bound to this object, so no answer is sent if the connection is gone first.
    QTimer::singleShot(delay, this, [this, args, requestId] {
        m_busy = false;
        answer(*args, requestId);
        restartIdleTimer();
        processInput();
    });
}

void ProtocolConnection::answer(const methods::CallArgs& args, const QByteArray& requestId)
{
    // Only the descriptor is captured, so clientGone can be evaluated without touching the socket
    // object.
    const qintptr descriptor = m_socket->socketDescriptor();
    const CallExecutor::Answer a = m_setup.executor.run(
        args, m_caller, m_origin, [descriptor] { return peerClosed(descriptor); }, requestId);
    if (m_setup.faults && m_setup.faults->dropsAnswer(args.method()))
        sendHalfAndDrop(a.message);
    else
        m_socket->write(a.message);
}

void ProtocolConnection::send(WireCodec::Kind kind, const QByteArray& body)
{
    m_socket->write(FrameBuilder::message(kind, body));
}

void ProtocolConnection::sendHalfAndDrop(const QByteArray& message)
{
    // For example, a message of 1001 bytes gets 500 bytes sent. flush pushes them out before abort
    // discards the rest.
    m_socket->write(message.left(message.size() / 2));
    m_socket->flush();
    m_closing = true;
    m_socket->abort();
    CallLog::note(QStringLiteral("connection dropped mid-answer (fault)"));
    deleteLater();
}

void ProtocolConnection::sendAndClose(WireCodec::Kind kind, const QString& text)
{
    send(kind, WireCodec::encodeText(text));
    // m_closing stops further reading; disconnectFromHost lets the refusal be written before the
    // disconnected signal deletes the connection.
    m_closing = true;
    m_idle.stop();
    m_deadline.stop();
    m_socket->disconnectFromHost();
}

void ProtocolConnection::closeFor(const QString& reason)
{
    CallLog::note(reason);
    m_closing = true;
    m_idle.stop();
    m_deadline.stop();
    // abort drops any unsent answer at once, and the object is deleted explicitly rather than
    // waiting for a signal.
    m_socket->abort();
    deleteLater();
}

} // namespace server::protocol
