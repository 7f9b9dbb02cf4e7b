/*
 * Serves scripted HTTP answers on a loopback port for tests. Each socket accumulates its bytes in
 * a "head" property until a blank line ends a request head, which is then recorded in
 * `m_requests`. A path registered with `respondAt` gets its own full answer. Every other request
 * gets the default status, headers and body, sent in full or only up to `m_holdAfter` bytes.
 * `release` resumes held sockets from their "sent" property. Without Content-Length, a socket is
 * closed once its whole body has gone.
 */
#include "LocalHttpServer.h"

#include <QTcpSocket>

LocalHttpServer::LocalHttpServer(QObject* parent) : QObject(parent)
{
    // No port is given, so the system picks a free one, which `port()` reads back.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // Drains every pending connection, since one signal may cover several.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // Parented to the server object, so sockets are deleted with it.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        }
    });
}

QByteArray LocalHttpServer::baseAddress() const
{
    return "http://127.0.0.1:" + QByteArray::number(port()) + "/";
}

void LocalHttpServer::respond(QByteArray status, QByteArray body, bool contentLength,
                              QByteArray headers)
{
    m_status = std::move(status);
    m_body = std::move(body);
    m_contentLength = contentLength;
    m_headers = std::move(headers);
}

void LocalHttpServer::respondAt(const QByteArray& path, QByteArray status, QByteArray body)
{
    m_pathAnswers.insert(path, {std::move(status), std::move(body)});
}

void LocalHttpServer::readRequest(QTcpSocket* socket)
{
    // Bytes from earlier readyRead calls are kept on the socket, because a head may arrive in
    // pieces.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n"))
        return;
    // A kept-alive connection brings the next request after this one.
    const qsizetype end = head.indexOf("\r\n\r\n");
    // Bytes after the blank line are kept for the socket's next request.
    socket->setProperty("head", head.mid(end + 4));
    head.truncate(end);
    m_requests << head;
    // The path is the second space-separated word: "GET /x HTTP/1.1" gives "/x". A line without
    // one yields an empty key and falls through to the default answer.
    const auto own = m_pathAnswers.constFind(head.split(' ').value(1));
    if (own != m_pathAnswers.constEnd()) {
        // Path answers always carry Content-Length and are written whole, never held.
        socket->write("HTTP/1.1 " + own->first + "\r\nContent-Length: " +
                      QByteArray::number(own->second.size()) + "\r\n\r\n" + own->second);
        return;
    }
    QByteArray answer = "HTTP/1.1 " + m_status + "\r\n" + m_headers;
    answer += m_contentLength ? "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n"
                              : QByteArray("Connection: close\r\n");
    socket->write(answer + "\r\n");
    // A negative `m_holdAfter` sends the whole body. For example, with a 4 MiB body and
    // `holdAfter(2 MiB - 1024)`, 2,096,128 bytes go out and the socket joins `m_held`.
    const qint64 first = m_holdAfter < 0 ? m_body.size() : qMin(m_holdAfter, m_body.size());
    sendBody(socket, 0, first);
    if (first < m_body.size())
        m_held << socket;
}

void LocalHttpServer::release(qint64 upTo)
{
    // `m_holdAfter` takes the new limit, so later requests stop at the same point. For example,
    // `release(2 MiB)` on a 4 MiB body sends each held socket up to 2,097,152 bytes and keeps it
    // held; `release()` sends the rest.
    const qint64 end = upTo < 0 ? m_body.size() : qMin(upTo, m_body.size());
    m_holdAfter = upTo;
    // `m_held` is emptied before the loop, so sockets re-added inside it land in a fresh list.
    for (QTcpSocket* socket : std::exchange(m_held, {})) {
        sendBody(socket, socket->property("sent").toLongLong(), end);
        if (end < m_body.size())
            m_held << socket;
    }
}

void LocalHttpServer::sendBody(QTcpSocket* socket, qint64 from, qint64 to)
{
    socket->write(m_body.mid(from, to - from));
    socket->setProperty("sent", to);
    // Without Content-Length the client knows the end only when the connection closes.
    if (to == m_body.size() && !m_contentLength)
        socket->disconnectFromHost();
}
