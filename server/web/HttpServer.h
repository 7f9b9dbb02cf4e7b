#pragma once

#include <QTcpServer>
#include <QTimer>

namespace server {
class ConnectionLimits;
} // namespace server

namespace server::web {

class WebSite;

/// A small HTTP/1.1 server for the web resources: one request per connection, answered and
/// closed. Malformed or oversized requests get 400 or 413; a request must arrive whole
/// within 10 s. Connections over the caps of `limits` are closed at once; when accepting
/// fails (no descriptors left) it pauses for a moment and listens again.
class HttpServer : public QTcpServer
{
public:
    HttpServer(WebSite& site, ConnectionLimits& limits, QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void pauseAfterAcceptError(QAbstractSocket::SocketError error);

    WebSite& m_site;
    ConnectionLimits& m_limits;
    QTimer m_resume;
};

} // namespace server::web
