#pragma once

#include <QAbstractSocket>
#include <QString>

namespace remote {

/// Why a connection could not be made, worded as a Turkish Windows installation words its
/// socket errors, since that is the text the program's users know: refused, unreachable,
/// timed out, unknown host. Other errors keep the socket's own text (Qt's, in Turkish once
/// its translations are loaded).
class SocketErrorText
{
public:
    /// `socketText` is the socket's errorString(); it also tells the two kinds of
    /// unreachable apart, which share one error code.
    static QString text(QAbstractSocket::SocketError error, const QString& socketText);
};

} // namespace remote
