/*
 * Records the calls a client sends by putting a TCP relay between it and the server. The
 * constructor starts the thread, and run listens on a free loopback port, stores that port and
 * releases a semaphore. The constructor waits on that semaphore and only then points the client's
 * Port at the relay. Each accepted connection gets a CallRelay that forwards bytes both ways and
 * rebuilds the client's frames into whole messages. It hands the calls to record, which stores
 * them under the mutex that calls and methods also lock.
 */
#include "CallRecorder.h"

#include "MethodCatalogue.h"

#include <QHostAddress>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>

using namespace remote;

/// One relayed connection: bytes go both ways unchanged; the client's messages are read
/// frame by frame and its calls recorded.
class CallRelay : public QObject
{
public:
    // Parented to the client socket, so it goes when that socket is deleted after disconnecting.
    CallRelay(QTcpSocket* client, int serverPort, CallRecorder& recorder)
        : QObject(client), m_client(client), m_server(new QTcpSocket(this)), m_recorder(recorder)
    {
        m_server->connectToHost(QHostAddress::LocalHost, quint16(serverPort));
        // Waits up to 5000 ms for the server connection before any client bytes are forwarded.
        m_server->waitForConnected(5000);
        connect(m_client, &QTcpSocket::readyRead, this, &CallRelay::fromClient);
        connect(m_server, &QTcpSocket::readyRead, this,
                [this] { m_client->write(m_server->readAll()); });
        connect(m_client, &QTcpSocket::disconnected, m_server, &QTcpSocket::disconnectFromHost);
        connect(m_server, &QTcpSocket::disconnected, m_client, &QTcpSocket::disconnectFromHost);
        connect(m_client, &QTcpSocket::disconnected, m_client, &QObject::deleteLater);
        // Reads at once, in case the client sent bytes before the readyRead connection was made.
        fromClient();
    }

private:
    void fromClient()
    {
        const QByteArray bytes = m_client->readAll();
        m_server->write(bytes);
        // Forwarded bytes are also kept until they make up complete frames.
        m_pending += bytes;
        readFrames();
    }

    void readFrames()
    {
        // A frame is a header followed by h.length body bytes; for a length of 10, nothing is
        // taken until m_pending holds FrameHeaderSize+10 bytes. Frames with more set are parts of
        // one message and are joined in m_body until the last part.
        while (m_pending.size() >= WireCodec::FrameHeaderSize) {
            const WireCodec::FrameHeader h = WireCodec::parseFrameHeader(m_pending.constData());
            const qsizetype frame = WireCodec::FrameHeaderSize + qsizetype(h.length);
            if (m_pending.size() < frame)
                return;
            m_body += m_pending.mid(WireCodec::FrameHeaderSize, h.length);
            m_pending.remove(0, frame);
            if (h.more)
                continue;
            // Only Call and IdentifiedCall messages are recorded, the latter by its call part;
            // other kinds are dropped.
            if (h.kind == WireCodec::Kind::Call)
                m_recorder.record(WireCodec::decodeCall(m_body));
            else if (h.kind == WireCodec::Kind::IdentifiedCall)
                m_recorder.record(WireCodec::decodeIdentifiedCall(m_body).call);
            m_body.clear();
        }
    }

    QTcpSocket* m_client;
    QTcpSocket* m_server;
    CallRecorder& m_recorder;
    QByteArray m_pending;
    QByteArray m_body;
};

// Keeps the client's current Port so that the destructor can restore it.
CallRecorder::CallRecorder(RemoteConnection& client, int serverPort)
    : m_client(client), m_clientPort(client.Port), m_serverPort(serverPort)
{
    // The semaphore lives only on this stack, so m_listening is cleared once run has released it;
    // m_port is set before the release.
    QSemaphore listening;
    m_listening = &listening;
    start();
    listening.acquire();
    m_listening = nullptr;
    // Only from here on does the client go through the relay.
    m_client.Port = QString::number(m_port);
}

CallRecorder::~CallRecorder()
{
    // Restores Port first, then ends the thread's event loop and waits for the thread, whose
    // server goes with its stack.
    m_client.Port = m_clientPort;
    quit();
    wait();
}

void CallRecorder::run()
{
    QTcpServer server;
    // Port 0 lets the system choose a free port.
    server.listen(QHostAddress::LocalHost, 0);
    m_port = server.serverPort();
    // Relays are created on this thread and are served by its event loop.
    connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
        while (QTcpSocket* client = server.nextPendingConnection())
            new CallRelay(client, m_serverPort, *this);
    });
    m_listening->release();
    exec();
}

// A command the catalogue knows is replaced by the method's name; an unknown one is kept as sent.
void CallRecorder::record(WireCodec::Call call)
{
    // Kept under the method's own name.
    if (const MethodSignature* method = MethodCatalogue::fromCommand(call.command))
        call.command = QString::fromLatin1(method->name);
    const QMutexLocker lock(&m_mutex);
    m_calls << std::move(call);
}

QList<WireCodec::Call> CallRecorder::calls(const QString& method) const
{
    const QMutexLocker lock(&m_mutex);
    QList<WireCodec::Call> found;
    // Copies the matches under the lock, oldest first.
    for (const WireCodec::Call& call : m_calls) {
        if (call.command == method)
            found << call;
    }
    return found;
}

QStringList CallRecorder::methods() const
{
    const QMutexLocker lock(&m_mutex);
    QStringList names;
    for (const WireCodec::Call& call : m_calls)
        names << call.command;
    return names;
}
