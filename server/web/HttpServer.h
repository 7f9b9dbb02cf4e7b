#pragma once

#include "Acceptor.h"

class QTcpSocket;

namespace server::web {

class WebSite;

/// A small HTTP/1.1 server for the web resources: one request per connection, answered and
/// closed. Malformed or oversized requests get 400 or 413; a request must arrive whole
/// within 10 s. Connections are accepted as on the remote-method port (Acceptor): counted
/// against the caps of `limits`, and after a failure to accept (no descriptors left) it
/// pauses for a moment and accepts again.
class HttpServer
{
public:
    /// Serves the listening socket `listenDescriptor` (non-blocking), which it closes.
    HttpServer(int listenDescriptor, WebSite& site, ConnectionLimits& limits);

private:
    QObject* serve(int descriptor, const QString& address);
    /// Answers the request once `received` holds all of it; false while it is incomplete.
    bool answer(QTcpSocket* socket, const QByteArray& received, const QString& address);

    WebSite& m_site;
    Acceptor m_acceptor;
};

} // namespace server::web
