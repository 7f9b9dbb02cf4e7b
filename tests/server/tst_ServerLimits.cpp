#include "DatabaseProbe.h"
#include "DemoUsers.h"
#include "JsonRecordWriter.h"
#include "MethodCatalogue.h"
#include "RemoteError.h"
#include "ServerFixture.h"
#include "WebRequest.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QtTest>

using namespace remote;

namespace {

const Credentials Dealer = DemoUsers::of(QStringLiteral("DEMO-BAYI"));

QByteArray framed(WireCodec::Kind kind, const QByteArray& body)
{
    const auto header = WireCodec::frameHeader(kind, quint32(body.size()), false);
    return QByteArray(header.data(), header.size()) + body;
}

/// The Call message of `method` with `inputs`, in its frame form.
QByteArray callMessage(const QString& method, std::vector<WireValue> inputs)
{
    WireCodec::Call call{MethodCatalogue::find(method)->commandText(), std::move(inputs)};
    return framed(WireCodec::Kind::Call, WireCodec::encodeCall(call));
}

/// The demo dealer's session record.
WireValue dealerSession()
{
    TSonucBilgisi s;
    s.SetCARINO(1200);
    s.SetMusteriTipi(3);
    return WireValue::record(JsonRecordWriter::write(s));
}

} // namespace

/// The server keeps its resources bounded whatever its clients do: unread answers, slowly
/// trickled requests, many connections, no descriptors left, hostile form posts, texts it
/// cannot store, and failures whose detail it keeps to itself.
class tst_ServerLimits : public QObject
{
    Q_OBJECT

private slots:
    void unreadPipelinedCallsLeaveOthersServed()
    {
        ServerFixture f({"--seed-stock", "5000"});
        QVERIFY2(f.started(), qPrintable(f.error()));
        f.as(Dealer);
        // Two clients send their handshake and many heavy calls at once and never read an
        // answer: what they do not read stays with the network.
        const int calls = 100;
        QByteArray all = framed(WireCodec::Kind::Hello,
                                WireCodec::encodeHello({WireCodec::ProtocolVersion,
                                                        QStringLiteral("datasnap/"), Dealer}));
        for (int c = 0; c < calls; ++c)
            all += callMessage("StokAraGetir", {WireValue::string("A"), dealerSession()});
        std::vector<std::unique_ptr<QTcpSocket>> greedy;
        for (int i = 0; i < 2; ++i) {
            greedy.push_back(std::make_unique<QTcpSocket>());
            greedy.back()->setReadBufferSize(4096);
            greedy.back()->connectToHost("127.0.0.1", quint16(f.server().port()));
            QVERIFY(greedy.back()->waitForConnected(5000));
            greedy.back()->write(all);
        }
        QTest::qWait(1500);
        // A normal client is answered meanwhile.
        QCOMPARE(f.result("AcilisReklamAdet", {}).toInt32(), 3);
        // The server stopped reading the greedy ones once their answers piled up.
        QVERIFY(f.server().callCount(QStringLiteral("StokAraGetir")) < 2 * calls / 2);
    }

    void trickledRequestIsClosedAtTheDeadline()
    {
        ServerFixture f({"--seed-stock", "50", "--request-timeout", "800"});
        QVERIFY2(f.started(), qPrintable(f.error()));
        WireClient c(f.server().port());
        QVERIFY(c.open(Dealer));
        // One byte every 100 ms: each byte is activity, but the request never gets whole in
        // time.
        const QByteArray call = callMessage("KayanYaziGetir", {});
        QElapsedTimer timer;
        timer.start();
        int sent = 0;
        while (c.connected() && sent < call.size()) {
            c.sendRaw(call.mid(sent++, 1));
            if (c.closedBy(100))
                break;
        }
        QVERIFY(c.closedBy(2000));
        QVERIFY(sent < call.size());
        QVERIFY(timer.elapsed() >= 700);
        QVERIFY(f.server().log().contains("request not complete within 800 ms"));
        // A handshake that never comes is closed too.
        WireClient silent(f.server().port());
        QVERIFY(silent.connectOnly());
        QVERIFY(silent.closedBy(3000));
    }

    void connectionCaps()
    {
        ServerFixture f({"--seed-stock", "50", "--max-connections", "4",
                         "--max-connections-per-address", "2"});
        QVERIFY2(f.started(), qPrintable(f.error()));
        const int port = f.server().port();
        auto a1 = std::make_unique<WireClient>(port);
        WireClient a2(port), a3(port);
        QVERIFY(a1->open(Dealer));
        QVERIFY(a2.open(Dealer));
        QVERIFY(!a3.open(Dealer)); // a third from one address
        WireClient b1(port, "127.0.0.2"), b2(port, "127.0.0.2"), c1(port, "127.0.0.3");
        QVERIFY(b1.open(Dealer));
        QVERIFY(b2.open(Dealer));
        QVERIFY(!c1.open(Dealer)); // a fifth in all
        QVERIFY(f.server().log().contains("connection limit reached"));
        // A connection that goes makes room again.
        a1.reset();
        bool ok = false;
        for (int i = 0; i < 100 && !ok; ++i) {
            ok = WireClient(port, "127.0.0.3").open(Dealer);
            if (!ok)
                QTest::qWait(100);
        }
        if (!ok)
            qWarning().noquote() << f.server().log();
        QVERIFY(ok);
    }

    void webPortSurvivesRunningOutOfDescriptors()
    {
        ServerFixture f({"--seed-stock", "50"}, 48);
        QVERIFY2(f.started(), qPrintable(f.error()));
        // Connections that send nothing hold a descriptor each until none is left.
        std::vector<std::unique_ptr<QTcpSocket>> idle;
        for (int i = 0; i < 60; ++i) {
            idle.push_back(std::make_unique<QTcpSocket>());
            idle.back()->connectToHost("127.0.0.1", quint16(f.server().httpPort()));
            QVERIFY(idle.back()->waitForConnected(5000));
        }
        QTRY_VERIFY_WITH_TIMEOUT(f.server().log().contains("web: accept failed"), 5000);
        idle.clear();
        // Once they are gone the web port answers again, and so does the remote-method port.
        QTRY_COMPARE_WITH_TIMEOUT(WebReply::get(f.server().httpPort(), "/").status, 200, 10000);
        f.as(Dealer);
        QCOMPARE(f.result("AcilisReklamAdet", {}).toInt32(), 3);
    }

    void hostileFormPosts()
    {
        ServerFixture f({"--seed-stock", "50"});
        QVERIFY2(f.started(), qPrintable(f.error()));
        const int port = f.server().httpPort();
        const auto outbox = [&f] {
            return DatabaseProbe::value(f.server(), "SELECT COUNT(*) FROM POSTA").toInt();
        };
        const int before = outbox();
        QCOMPARE(WebReply::postForm(port, "firmaadi=" + QByteArray(9 * 1024, 'x')).status, 413);
        QCOMPARE(WebReply::postForm(port, "firmaadi=A%0D%0ABcc:%20x@example.com&id=1").status,
                 400);
        QCOMPARE(WebReply::postForm(port, "firmaadi=A%0ABcc:%20x@example.com").status, 400);
        const WebReply empty = WebReply::postForm(port, "");
        QCOMPARE(empty.status, 400);
        QVERIFY(!empty.body.contains("NULL"));
        QCOMPARE(outbox(), before);
        // A few posts from one address, then no more for a while.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(
                WebReply::postForm(port, "firmaadi=Bayi&id=PC-" + QByteArray::number(i)).status,
                200);
        QCOMPARE(WebReply::postForm(port, "firmaadi=Bayi&id=PC-9").status, 429);
        QCOMPARE(outbox(), before + 5);
        // Behind a proxy on the server's machine, the client it names counts.
        const QByteArray form = "firmaadi=Bayi&id=PC-10";
        QCOMPARE(WebReply::send(port, "POST /formmailgonder.aspx HTTP/1.1\r\nX-Real-IP: "
                                      "10.0.0.7\r\nContent-Length: " +
                                          QByteArray::number(form.size()) + "\r\n\r\n" + form)
                     .status,
                 200);
        QCOMPARE(outbox(), before + 6);

        // The request mail of the remote methods refuses a line break in its fields.
        f.as(Dealer);
        std::vector<WireValue> mail{WireValue::string("DEMO-BAYI"),
                                    WireValue::string("Konu\r\nBcc: x@example.com")};
        for (int i = 0; i < 14; ++i)
            mail.push_back(WireValue::string("alan"));
        QVERIFY_THROWS_EXCEPTION(RemoteError, f.result("MailGonserCari", mail));
        QCOMPARE(outbox(), before + 6);
    }

    void textWithNulIsRefused()
    {
        ServerFixture f({"--seed-stock", "50"});
        QVERIFY2(f.started(), qPrintable(f.error()));
        f.as(Dealer);
        const QString text = QStringLiteral("FREN") + QChar(0) + QStringLiteral("X");
        try {
            f.call("StokAraGetir", {WireValue::string(text), WireValue()});
            QFAIL("a text with NUL was taken");
        } catch (const RemoteError& e) {
            QCOMPARE(e.kind(), RemoteError::Kind::Server);
            QVERIFY(e.text().contains("NUL"));
        }
    }

    void failuresReachCallersAsNumbers()
    {
        ServerFixture f({"--seed-stock", "50"});
        QVERIFY2(f.started(), qPrintable(f.error()));
        f.as(Dealer);
        f.server().sql("DROP TABLE DUYURU");
        // Items refer to their pictures; PostgreSQL drops that reference only when told.
        f.server().sql(TestStore::postgres() ? "DROP TABLE RESIM CASCADE" : "DROP TABLE RESIM");
        for (const char* gone : {"SELECT COUNT(*) FROM DUYURU", "SELECT COUNT(*) FROM RESIM"})
            QVERIFY(!DatabaseProbe::value(f.server(), gone).isValid());
        static const QRegularExpression numbered(
            QStringLiteral("^Sunucuda bir hata oluştu \\(hata no (\\d+)\\)$"));
        try {
            f.call("AcilisReklamAdet", {});
            QFAIL("the call was answered");
        } catch (const RemoteError& e) {
            const auto match = numbered.match(e.text());
            QVERIFY2(match.hasMatch(), qPrintable(e.text()));
            // The detail, with the database's own words, is in the log under the number.
            const QByteArray log = f.server().log();
            const qsizetype at = log.indexOf("error " + match.captured(1).toUtf8() + ": ");
            QVERIFY(at >= 0);
            QVERIFY(log.mid(at, log.indexOf('\n', at) - at).contains("DUYURU"));
        }
        const WebReply page = WebReply::get(f.server().httpPort(), "/resimgoster.ashx?id=1");
        QCOMPARE(page.status, 500);
        QVERIFY(page.body.contains("hata no"));
        QVERIFY(!page.body.contains("RESIM"));
    }
};

QTEST_MAIN(tst_ServerLimits)
#include "tst_ServerLimits.moc"
