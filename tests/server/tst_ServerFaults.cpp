/*
 * Starts one server with injected faults and checks each in turn: the first two connections are
 * refused, a method is delayed, a method answers with an error text, a stream is announced longer
 * than it is sent, and a connection drops mid-answer. A final case checks that the log records the
 * calls. QtTest runs the slots in declaration order, so the refusal case meets the fresh server
 * and the log case runs after the others have made their calls.
 */
#include "DemoUsers.h"
#include "RemoteError.h"
#include "ServerFixture.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace remote;

/// The injected faults behave as documented.
class tst_ServerFaults : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServerFixture> f;

private slots:
    void initTestCase()
    {
        f = std::make_unique<ServerFixture>(QStringList{
            "--fault", "delay:KayanYaziGetir:700", "--fault", "error:SepetVer2:Bakımda", "--fault",
            "short-stream:BannerResimVer:48", "--fault", "drop:KargoVer", "--fault", "refuse:2"});
        QVERIFY2(f->started(), qPrintable(f->error()));
        f->as("DEMO-BAYI");
    }

    void firstConnectionsAreRefused()
    {
        for (int i = 0; i < 2; ++i) {
            WireClient c(f->server().port());
            QVERIFY(!c.open());
        }
        WireClient c(f->server().port());
        QVERIFY(c.open());
    }

    void delayedMethod()
    {
        QElapsedTimer t;
        t.start();
        QVERIFY(!f->result("KayanYaziGetir", {}).toString().isEmpty());
        // Using 650 instead of 700 leaves a margin below the injected delay, and the undelayed
        // call must stay under the same mark.
        QVERIFY(t.elapsed() >= 650);
        t.restart();
        f->result("AcilisReklamAdet", {});
        QVERIFY(t.elapsed() < 650);
    }

    void failingMethodKeepsTheConnection()
    {
        WireClient c(f->server().port());
        QVERIFY(c.open(DemoUsers::of("DEMO-BAYI")));
        try {
            c.call("SepetVer2", {WireValue::int32(1200)});
            QFAIL("no error");
        } catch (const RemoteError& e) {
            QCOMPARE(e.kind(), RemoteError::Kind::Server);
            QCOMPARE(e.text(), QStringLiteral("Bakımda"));
        }
        // A second call on the same client succeeds, which shows the server error left the
        // connection open.
        QCOMPARE(WireClient::at(c.call("AcilisReklamAdet", {}), 0).toInt32(), 3);
    }

    void streamAnnouncedLongerThanDelivered()
    {
        const auto r = f->call("BannerResimVer", {});
        // Position 0 holds the announced length and position 1 the stream. The faulty method
        // announces 48 bytes more than it sends, and the unfaulted variant matches exactly.
        QCOMPARE(WireClient::at(r, 0).toInt64(), WireClient::at(r, 1).streamBytes().size() + 48);
        const auto fine = f->call("BannerResimVer2", {});
        QCOMPARE(WireClient::at(fine, 0).toInt64(), WireClient::at(fine, 1).streamBytes().size());
    }

    void connectionDroppedMidAnswer()
    {
        WireClient c(f->server().port());
        QVERIFY(c.open(DemoUsers::of("DEMO-BAYI")));
        try {
            c.call("KargoVer", {});
            QFAIL("answer arrived whole");
        } catch (const RemoteError& e) {
            QCOMPARE(e.kind(), RemoteError::Kind::Connection);
        }
        // The fixture's connection still works and the server records KargoVer as called, so the
        // drop came after the method ran.
        QCOMPARE(f->result("AcilisReklamAdet", {}).toInt32(), 3);
        QVERIFY(f->server().calledMethods().contains(QStringLiteral("KargoVer")));
    }

    void everyCallIsLogged()
    {
        const QByteArray log = f->server().log();
        QVERIFY(log.contains("method=AcilisReklamAdet duration_ms="));
        QVERIFY(log.contains(" outcome=ok\n"));
        QVERIFY(log.contains("method=SepetVer2 ") && log.contains("outcome=\"error: Bakımda"));
    }
};

QTEST_MAIN(tst_ServerFaults)
#include "tst_ServerFaults.moc"
