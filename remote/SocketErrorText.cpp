/*
 * Maps a Qt socket error code to Turkish text in the wording a Turkish Windows installation uses.
 * Codes with no fixed wording keep the socket's own errorString.
 */
#include "SocketErrorText.h"

#include <QCoreApplication>

namespace remote {

QString SocketErrorText::text(QAbstractSocket::SocketError error, const QString& socketText)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("Hedef makine etkin olarak reddettiğinden bağlantı kurulamadı.");
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral(
            "Bağlanılan uygun olarak belli bir süre içinde yanıt vermediğinden veya kurulan "
            "bağlantı bağlanılan ana bilgisayar yanıt vermediğinden bir bağlantı denemesi "
            "başarısız oldu.");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("Böyle bir ana bilgisayar bilinmiyor.");
    case QAbstractSocket::NetworkError:
        // Qt reports an unreachable network and an unreachable host under this one code;
        // its text (translated or not, as the socket wrote it) tells which.
        if (socketText ==
            QCoreApplication::translate("QNativeSocketEngine", "Network unreachable"))
            return QStringLiteral("Ulaşılamayan bir ağda yuva işlemi denendi.");
        if (socketText == QCoreApplication::translate("QNativeSocketEngine", "Host unreachable"))
            return QStringLiteral("Ulaşılamayan bir ana bilgisayarda yuva işlemi denendi.");
        // Any other network error keeps the socket's text unchanged.
        return socketText;
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral(
            "Varolan bir bağlantı uzaktaki bir ana bilgisayar tarafından zorla kapatıldı.");
    default:
        // Every code not handled above keeps the socket's own text.
        return socketText;
    }
}

} // namespace remote
