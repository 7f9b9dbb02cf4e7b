#include "HttpServer.h"

#include "CallLog.h"
#include "ConnectionLimits.h"
#include "HttpMessage.h"
#include "WebSite.h"

#include <QTcpSocket>

namespace server::web {

namespace {

// The whole request must arrive within this time.
constexpr int RequestTimeoutMs = 10000;
constexpr int ResumeAfterMs = 100;

void answer(QTcpSocket* socket, const HttpResponse& response)
{
    socket->write(response.serialize());
    socket->disconnectFromHost();
}

} // namespace

HttpServer::HttpServer(WebSite& site, ConnectionLimits& limits, QObject* parent)
    : QTcpServer(parent), m_site(site), m_limits(limits)
{
    m_resume.setSingleShot(true);
    m_resume.setInterval(ResumeAfterMs);
    connect(&m_resume, &QTimer::timeout, this, &QTcpServer::resumeAccepting);
    connect(this, &QTcpServer::acceptError, this, &HttpServer::pauseAfterAcceptError);
}

void HttpServer::pauseAfterAcceptError(QAbstractSocket::SocketError error)
{
    // QTcpServer has stopped accepting by itself; it would never start again.
    CallLog::note(QStringLiteral("web: accept failed, paused for %1 ms: %2 (%3)")
                      .arg(ResumeAfterMs)
                      .arg(errorString())
                      .arg(int(error)));
    pauseAccepting();
    m_resume.start();
}

void HttpServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    const QString address = socket->peerAddress().toString();
    if (!m_limits.admit(address)) {
        socket->abort();
        delete socket;
        return;
    }
    connect(socket, &QObject::destroyed, this, [this, address] { m_limits.release(address); });
    auto* buffer = new QByteArray;
    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    idle->start(RequestTimeoutMs);
    connect(idle, &QTimer::timeout, socket, &QTcpSocket::abort);
    connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
        delete buffer;
        socket->deleteLater();
    });
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, idle, address] {
        if (!idle->isActive())
            return; // answered already
        buffer->append(socket->readAll());
        HttpRequest request;
        request.peer = address;
        switch (HttpParser::parse(*buffer, request)) {
        case HttpParser::State::Incomplete:
            return;
        case HttpParser::State::Malformed:
            idle->stop();
            answer(socket, HttpResponse::html(400, QStringLiteral("<h1>400</h1>")));
            return;
        case HttpParser::State::TooLarge:
            idle->stop();
            answer(socket, HttpResponse::html(413, QStringLiteral("<h1>413</h1>")));
            return;
        case HttpParser::State::Complete:
            idle->stop();
            try {
                answer(socket, m_site.respond(request));
            } catch (const std::exception& e) {
                // The detail (SQL, driver text) goes to the log only.
                const int number = CallLog::incident(QString::fromUtf8(e.what()));
                answer(socket,
                       HttpResponse::html(
                           500, QStringLiteral("<h1>%1</h1>").arg(CallLog::incidentText(number))));
            }
            return;
        }
    });
}

} // namespace server::web
