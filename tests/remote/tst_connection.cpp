/*
 * Tests RemoteConnection, BaglantiKontrol, SocketErrorText and the TServerMethods1Client proxy
 * against local TestServer processes. Some servers start with --fault options, and the tests show
 * these make the server refuse a connection, fail a call, drop an answer or send a short stream.
 * ScriptedPresenter records what would be shown, so tests count messages and dialogs without
 * displaying them. The shared m_server must have started in initTestCase; other slots start their
 * own faulty servers or use TestServer::deadPort() to force failed connections. The Turkish
 * constants are compared word for word with the texts the code produces.
 */
#include "BaglantiKontrol.h"
#include "DemoUsers.h"
#include "RemoteConnection.h"
#include "RemoteError.h"
#include "ScriptedPresenter.h"
#include "SocketErrorText.h"
#include "StreamRule.h"
#include "TAwait.h"
#include "TServerMethods1Client.h"
#include "TestServer.h"

#include <QtTest>

using namespace platform;
using namespace remote;

namespace {

/// Points the connection at the server, logged in as the demo dealer.
void pointAt(RemoteConnection& connection, const TestServer& server)
{
    // Loopback address with the server's port; Port is a string field, hence QString::number.
    connection.HostName = QStringLiteral("127.0.0.1");
    connection.Port = QString::number(server.port());
    // Credentials come from DemoUsers for this name. Slots that never reach a server leave Auth
    // empty.
    connection.Auth = DemoUsers::of(QStringLiteral("DEMO-BAYI"));
}

const QString ConnectionLost = QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");
const QString Refused =
    QStringLiteral("Hedef makine etkin olarak reddettiğinden bağlantı kurulamadı.");
const QString UnknownHost = QStringLiteral("Böyle bir ana bilgisayar bilinmiyor.");

} // namespace

class TestConnection : public QObject
{
    Q_OBJECT

private slots:
    // Ends the run with the server's own error text if the shared server failed to start, since
    // several slots use it.
    void initTestCase() { QVERIFY2(m_server.started(), qPrintable(m_server.error())); }

    void cloneIsAClosedCopyOfTheSettings()
    {
        RemoteConnection c;
        // The defaults are checked first, so the clone checks below show copied values; all but
        // DatasnapContext are then changed from their defaults.
        QCOMPARE(c.Port, QStringLiteral("9090"));
        QCOMPARE(c.DatasnapContext, QStringLiteral("datasnap/"));
        QVERIFY(!c.Tls);
        QVERIFY(c.Auth.isEmpty());
        c.HostName = QStringLiteral("sunucu");
        c.Port = QStringLiteral("9191");
        c.Auth = {QStringLiteral("PC-1"), QStringLiteral("BAYI"), QStringLiteral("3333")};
        c.Tls = true;
        c.TlsCaFile = QStringLiteral("/etc/otokorvel/ca.pem");
        const auto clone = c.Clone();
        QCOMPARE(clone->HostName, QStringLiteral("sunucu"));
        QCOMPARE(clone->Port, QStringLiteral("9191"));
        QCOMPARE(clone->DatasnapContext, QStringLiteral("datasnap/"));
        QVERIFY(clone->Auth == c.Auth);
        QVERIFY(clone->Tls);
        QCOMPARE(clone->TlsCaFile, c.TlsCaFile);
        // The clone copies the settings but starts as a connection that is not open.
        QVERIFY(!clone->Connected());
    }

    void checkOpensReachableServer()
    {
        ScriptedPresenter presenter;
        RemoteConnection c;
        pointAt(c, m_server);
        // With a reachable server the check connects on the first try and shows nothing.
        QVERIFY(BaglantiKontrol(c, true));
        QVERIFY(c.Connected());
        QVERIFY(presenter.entries().isEmpty());
    }

    void checkSucceedsOnSecondAttempt()
    {
        // refuse:1 makes this server turn down the first connection, so the check needs a second
        // attempt.
        TestServer refusing({QStringLiteral("--fault"), QStringLiteral("refuse:1")});
        QVERIFY2(refusing.started(), qPrintable(refusing.error()));
        ScriptedPresenter presenter;
        RemoteConnection c;
        pointAt(c, refusing);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(BaglantiKontrol(c, true));
        QVERIFY(timer.elapsed() >= 500); // the pause after the failed attempt
        QVERIFY(c.Connected());
        // The failed first attempt produces exactly one entry, and it is a message, not a dialog.
        QCOMPARE(presenter.entries().size(), qsizetype(1));
        QCOMPARE(presenter.entries().first().shown, ScriptedPresenter::Shown::Message);
        QVERIFY(!presenter.entries().first().text.isEmpty());
    }

    void checkGivesUpAfterElevenAttempts_data()
    {
        QTest::addColumn<bool>("report");
        QTest::newRow("reporting") << true;
        QTest::newRow("silent") << false;
    }

    // Nothing listens on the dead port, so every attempt fails. The check shows 11 messages, the
    // first naming the port, and adds a dialog only when report is true.
    void checkGivesUpAfterElevenAttempts()
    {
        QFETCH(bool, report);
        ScriptedPresenter presenter;
        RemoteConnection c;
        c.HostName = QStringLiteral("127.0.0.1");
        c.Port = TestServer::deadPort();
        QVERIFY(!BaglantiKontrol(c, report));
        QVERIFY(!c.Connected());
        QCOMPARE(presenter.count(ScriptedPresenter::Shown::Message), 11);
        QVERIFY(presenter.entries().first().text.contains(c.Port));
        QCOMPARE(presenter.count(ScriptedPresenter::Shown::Dialog), report ? 1 : 0);
        if (report) {
            const auto& last = presenter.entries().last();
            QCOMPARE(last.shown, ScriptedPresenter::Shown::Dialog);
            QCOMPARE(last.text, ConnectionLost);
            // The dialog's kind, buttons and default button are passed to the presenter as plain
            // numbers, and these exact values are expected.
            QCOMPARE(last.kind, 1);
            QCOMPARE(last.buttons, 4);
            QCOMPARE(last.defaultButton, 2);
        }
    }

    void failureWording_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("socketText");
        QTest::addColumn<QString>("expected");
        QTest::newRow("refused") << int(QAbstractSocket::ConnectionRefusedError)
                                 << "Connection refused" << Refused;
        QTest::newRow("timed out")
            << int(QAbstractSocket::SocketTimeoutError) << "Socket operation timed out"
            << QStringLiteral("Bağlanılan uygun olarak belli bir süre içinde yanıt "
                              "vermediğinden veya kurulan bağlantı bağlanılan ana bilgisayar "
                              "yanıt vermediğinden bir bağlantı denemesi başarısız oldu.");
        QTest::newRow("name not found")
            << int(QAbstractSocket::HostNotFoundError) << "Host not found" << UnknownHost;
        // For NetworkError the socket's text chooses between two wordings, and any other text is
        // passed through unchanged.
        QTest::newRow("network unreachable")
            << int(QAbstractSocket::NetworkError) << "Network unreachable"
            << QStringLiteral("Ulaşılamayan bir ağda yuva işlemi denendi.");
        QTest::newRow("host unreachable")
            << int(QAbstractSocket::NetworkError) << "Host unreachable"
            << QStringLiteral("Ulaşılamayan bir ana bilgisayarda yuva işlemi denendi.");
        QTest::newRow("other network error") << int(QAbstractSocket::NetworkError) << "Ağ hatası"
                                             << "Ağ hatası";
        // An error code with no wording of its own returns the socket's text unchanged.
        QTest::newRow("anything else keeps the socket's text")
            << int(QAbstractSocket::ProxyConnectionRefusedError) << "Vekil reddetti"
            << "Vekil reddetti";
    }

    void failureWording()
    {
        QFETCH(int, error);
        QFETCH(QString, socketText);
        QFETCH(QString, expected);
        QCOMPARE(SocketErrorText::text(QAbstractSocket::SocketError(error), socketText), expected);
    }

    void checkShowsFailureWithAddress_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("reason");
        QTest::newRow("refused") << "127.0.0.1" << TestServer::deadPort() << Refused;
        // A name in the reserved .invalid domain cannot resolve, which gives the host-not-found
        // case.
        QTest::newRow("name not found") << "sunucu.invalid"
                                        << "9090" << UnknownHost;
    }

    void checkShowsFailureWithAddress()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, reason);
        RemoteConnection c;
        c.HostName = host;
        c.Port = port;
        try {
            c.Open();
            QFAIL("connected");
        } catch (const RemoteError& e) {
            // Open throws a RemoteError whose text is "host:port: reason", and the reason uses the
            // SocketErrorText wording.
            QCOMPARE(e.text(), QStringLiteral("%1:%2: %3").arg(host, port, reason));
        }
    }

    void checkOnWorkerShowsMessagesOnGuiThread()
    {
        ScriptedPresenter presenter;
        QThread* shownOn = nullptr;
        // Records the thread each entry is shown on. BaglantiKontrol runs on a worker below, but
        // the messages must appear on this test's own thread.
        presenter.onShow(
            [&](const ScriptedPresenter::Entry&) { shownOn = QThread::currentThread(); });
        bool result = true;
        bool done = false;
        const QString port = TestServer::deadPort();
        // The worker builds its own connection. Await's callback sets done, and QTRY polls that
        // flag while it processes events, which lets the presenter's cross-thread calls arrive.
        Async([&] {
            RemoteConnection c;
            c.HostName = QStringLiteral("127.0.0.1");
            c.Port = port;
            result = BaglantiKontrol(c, false);
        })->Await([&] { done = true; });
        // Eleven failed attempts with pauses between them take a while, hence the long limit.
        QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
        QVERIFY(!result);
        QCOMPARE(presenter.count(ScriptedPresenter::Shown::Message), 11);
        QCOMPARE(shownOn, QThread::currentThread());
    }

    void proxyNeedsOpenConnection()
    {
        RemoteConnection c;
        try {
            // Building the proxy on a connection that was never opened throws AppError at once
            // with this exact text.
            TServerMethods1Client proxy(c);
            QFAIL("proxy created on a closed connection");
        } catch (const AppError& e) {
            QCOMPARE(e.text(),
                     QStringLiteral(
                         "Connection cannot be nil.  Make sure the connection has been opened."));
        }
    }

    void commandIsPreparedOnceAndReused()
    {
        RemoteConnection c;
        pointAt(c, m_server);
        c.Open();
        TServerMethods1Client proxy(c);
        // Commands are made on demand, so none exists before the first call.
        QVERIFY(proxy.Command(QStringLiteral("KayanYaziGetir")) == nullptr);
        const QString first = proxy.KayanYaziGetir();
        ServerMethodCommand* command = proxy.Command(QStringLiteral("KayanYaziGetir"));
        QVERIFY(command && command->Prepared());
        QCOMPARE(command->Text, QStringLiteral("TServerMethods1.KayanYaziGetir"));
        QCOMPARE(command->CommandType, QStringLiteral("DataSnap.ServerMethod"));
        // A repeated call reuses the same command and counts another execution instead of
        // preparing again.
        QCOMPARE(proxy.KayanYaziGetir(), first);
        QCOMPARE(proxy.Command(QStringLiteral("KayanYaziGetir")), command);
        QCOMPARE(command->ExecutionCount(), 2);
        QCOMPARE(proxy.PreparedCommandCount(), 1);
        QCOMPARE(proxy.AcilisReklamAdet() >= 0, true);
        // A call to a different method adds a second prepared command.
        QCOMPARE(proxy.PreparedCommandCount(), 2);
    }

    void serverErrorKeepsConnectionUsable()
    {
        // This fault makes SepetVer2 fail with the given text, which arrives as a Server-kind
        // RemoteError.
        TestServer failing(
            {QStringLiteral("--fault"), QStringLiteral("error:SepetVer2:Sepet kilitli")});
        QVERIFY2(failing.started(), qPrintable(failing.error()));
        RemoteConnection c;
        pointAt(c, failing);
        c.Open();
        TServerMethods1Client proxy(c);
        try {
            proxy.SepetVer2(1);
            QFAIL("no error raised");
        } catch (const RemoteError& e) {
            QCOMPARE(e.kind(), RemoteError::Kind::Server);
            QCOMPARE(e.text(), QStringLiteral("Sepet kilitli"));
        }
        // A server-side error leaves the connection open and the proxy able to make further calls.
        QVERIFY(c.Connected());
        QVERIFY(!proxy.KayanYaziGetir().isNull());
    }

    void droppedAnswerClosesConnection()
    {
        // This fault drops the answer to KayanYaziGetir, which shows up as a Connection-kind error
        // and closes the connection.
        TestServer dropping({QStringLiteral("--fault"), QStringLiteral("drop:KayanYaziGetir")});
        QVERIFY2(dropping.started(), qPrintable(dropping.error()));
        RemoteConnection c;
        pointAt(c, dropping);
        c.Open();
        TServerMethods1Client proxy(c);
        try {
            proxy.KayanYaziGetir();
            QFAIL("no error raised");
        } catch (const RemoteError& e) {
            QCOMPARE(e.kind(), RemoteError::Kind::Connection);
        }
        QVERIFY(!c.Connected());
    }

    void banner_data()
    {
        QTest::addColumn<QStringList>("serverArgs");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("whole") << QStringList() << true;
        // short-stream makes the server announce a larger BannerResimVer size than it actually
        // sends.
        QTest::newRow("announced longer than sent")
            << QStringList{QStringLiteral("--fault"),
                           QStringLiteral("short-stream:BannerResimVer:48")}
            << false;
    }

    void banner()
    {
        QFETCH(QStringList, serverArgs);
        QFETCH(bool, accepted);
        TestServer server(serverArgs);
        QVERIFY2(server.started(), qPrintable(server.error()));
        RemoteConnection c;
        pointAt(c, server);
        c.Open();
        TServerMethods1Client proxy(c);
        qint64 size = 0;
        QIODevice* stream = proxy.BannerResimVer(size);
        QVERIFY(size > 0);
        // StreamRule::take reads the announced number of bytes from the stream and returns no
        // value when fewer arrive.
        const auto content = StreamRule::take(stream, size);
        QCOMPARE(content.has_value(), accepted);
        if (accepted)
            QVERIFY(content->startsWith("GIF8"));
    }

    void wrongContextIsRefused()
    {
        RemoteConnection c;
        pointAt(c, m_server);
        // Only the context path changes, yet the handshake fails as a Connection error and the
        // connection stays closed.
        c.DatasnapContext = QStringLiteral("rest/");
        try {
            c.Open();
            QFAIL("handshake accepted a wrong context");
        } catch (const RemoteError& e) {
            QCOMPARE(e.kind(), RemoteError::Kind::Connection);
        }
        QVERIFY(!c.Connected());
    }

private:
    // Shared healthy server, started when the test object is built and checked in initTestCase.
    TestServer m_server;
};

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
