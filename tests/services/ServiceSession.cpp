/*
 * Drives a logged-in main window, held in `s`, for the demo workstation against a real server. The
 * constructor makes the fake workstation sources report that workstation as the only serial.
 * `outbox` reads the POSTA table straight from the server's SQLite file through a named
 * connection. `kart` asks the server for the workstation's card over a cloned connection.
 */
#include "ServiceSession.h"

#include "RemoteConnection.h"
#include "TForm1.h"
#include "TServerMethods1Client.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace remote;

ServiceSession::ServiceSession(const QStringList& serverArgs) : s(serverArgs)
{
    // The workstation name is the only serial the fake sources report.
    kaynaklar.m_serials = QStringList{QString::fromLatin1(Workstation)};
}

bool ServiceSession::login()
{
    return s.login(QString::fromLatin1(Workstation));
}

QList<ServiceSession::Mail> ServiceSession::outbox()
{
    const QString connection = QStringLiteral("outbox");
    QList<Mail> mails;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(s.server.databasePath());
        db.open();
        // Ordered by SIRANO so the list runs in insertion order.
        QSqlQuery q(QStringLiteral("SELECT BILGISAYARID, ALICI, KONU, GOVDE FROM POSTA"
                                   " ORDER BY SIRANO"),
                    db);
        while (q.next())
            mails << Mail{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                          q.value(3).toString()};
    }
    QSqlDatabase::removeDatabase(connection);
    return mails;
}

TMobilCariBilgisi ServiceSession::kart()
{
    // A separate connection cloned from the window's `bagc`, owned here and released when `kart`
    // returns.
    const std::unique_ptr<RemoteConnection> baglanti = s.w().bagc.Clone();
    baglanti->Open();
    TServerMethods1Client proxy(*baglanti);
    TMobilCariBilgisi kart;
    kart.Kopyala(*proxy.MobilCariBilgisiGetir(0, QString::fromLatin1(Workstation)));
    return kart;
}
