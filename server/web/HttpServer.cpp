/*
 * Serves one HTTP request per connection on the descriptors an Acceptor hands over. Each socket
 * gets a receive buffer and a single-shot 10-second timer. Every readyRead appends to the buffer
 * and reparses it. Once a response is sent the timer is stopped, which also makes later input be
 * ignored. The socket deletes itself after disconnecting, taking the timer with it.
 */
#include "HttpServer.h"

#include "CallLog.h"
#include "ConnectionLimits.h"
#include "HttpMessage.h"
#include "WebSite.h"

#include <QTcpSocket>
#include <QTimer>
#include <unistd.h>

namespace server::web {

namespace {

// The whole request must arrive within this time.
constexpr int RequestTimeoutMs = 10000;

void send(QTcpSocket* socket, const HttpResponse& response)
{
    socket->write(response.serialize());
    // Writing queues the bytes; disconnectFromHost closes only after they have been written.
    socket->disconnectFromHost();
}

} // namespace

HttpServer::HttpServer(int listenDescriptor, WebSite& site, ConnectionLimits& limits)
    : m_site(site), m_acceptor(listenDescriptor, QStringLiteral("web"), limits,
                               [this](int descriptor, const QString& address) {
                                   return serve(descriptor, address);
                               })
{
}

QObject* HttpServer::serve(int descriptor, const QString& address)
{
    // Parented to the acceptor, so sockets still open are deleted along with it.
    auto* socket = new QTcpSocket(&m_acceptor);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        ::close(descriptor);
        return nullptr;
    }
    // Goes with the connection of the lambda that holds it, that is with the socket.
    auto buffer = std::make_shared<QByteArray>();
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    deadline->start(RequestTimeoutMs);
    // abort drops the connection at once, whether or not part of a request arrived.
    QObject::connect(deadline, &QTimer::timeout, socket, &QTcpSocket::abort);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket,
                     [this, socket, buffer, deadline, address] {
                         if (!deadline->isActive())
                             return; // answered already
                         buffer->append(socket->readAll());
                         if (answer(socket, *buffer, address))
                             deadline->stop();
                     });
    return socket;
}

bool HttpServer::answer(QTcpSocket* socket, const QByteArray& received, const QString& address)
{
    HttpRequest request;
    const HttpParser::State state = HttpParser::parse(received, request);
    // A proxy on this machine (nginx terminating TLS) names the client it serves.
    const bool local = address == u"127.0.0.1" || address == u"::1";
    // X-Real-IP is honoured only on loopback connections; from anywhere else the source address is
    // the peer.
    request.peer = local && !request.realIp.isEmpty() ? request.realIp : address;
    switch (state) {
    case HttpParser::State::Incomplete:
        // Returning false keeps the timer running while the rest of the request arrives.
        return false;
    case HttpParser::State::Malformed:
        send(socket, HttpResponse::html(400, QStringLiteral("<h1>400</h1>")));
        return true;
    case HttpParser::State::TooLarge:
        send(socket, HttpResponse::html(413, QStringLiteral("<h1>413</h1>")));
        return true;
    case HttpParser::State::Complete:
        try {
            send(socket, m_site.respond(request));
        } catch (const std::exception& e) {
            // The detail (SQL, driver text) goes to the log only.
            const int number = CallLog::incident(QString::fromUtf8(e.what()));
            send(socket,
                 HttpResponse::html(
                     500, QStringLiteral("<h1>%1</h1>").arg(CallLog::incidentText(number))));
        }
        return true;
    }
    return true;
}

} // namespace server::web
