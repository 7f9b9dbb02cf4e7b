/*
 * Sends one raw HTTP request over its own loopback connection and reads until the server closes or
 * stays silent for five seconds. It then splits the reply into status, head and body; get and
 * postForm only build the request text.
 */
#include "WebRequest.h"

#include <QTcpSocket>

WebReply WebReply::send(int port, const QByteArray& request)
{
    QTcpSocket s;
    s.connectToHost("127.0.0.1", quint16(port));
    if (!s.waitForConnected(5000))
        return {};
    s.write(request);
    QByteArray all;
    while (s.waitForReadyRead(5000))
        all += s.readAll();
    all += s.readAll();
    const qsizetype split = all.indexOf("\r\n\r\n");
    WebReply r;
    r.head = all.left(split);
    r.body = all.mid(split + 4);
    // The status is bytes 9 to 11 of a line like "HTTP/1.1 200 OK", and an empty reply gives 0.
    r.status = all.mid(9, 3).toInt();
    return r;
}

WebReply WebReply::get(int port, const QString& target)
{
    return send(port, "GET " + target.toUtf8() + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
}

WebReply WebReply::postForm(int port, const QByteArray& body)
{
    return send(port, "POST /formmailgonder.aspx HTTP/1.1\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\n\r\n" + body);
}
