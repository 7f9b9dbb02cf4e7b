#pragma once

#include <QByteArray>
#include <QString>

/// One request to the server's web port on a connection of its own, and its answer.
struct WebReply
{
    int status = 0; // 0: no answer
    QByteArray head;
    QByteArray body;

    /// Sends `request` (the whole HTTP request) to the web port `port` and reads until the
    /// server closes.
    static WebReply send(int port, const QByteArray& request);
    /// A GET of `target` ("/resimgoster.ashx?id=3").
    static WebReply get(int port, const QString& target);
    /// A form POST of `body` to "/formmailgonder.aspx".
    static WebReply postForm(int port, const QByteArray& body);
};
