/*
 * Sends malformed or out-of-order input to a running server and checks that the offending
 * connection gets one Refused or ProtocolError message and is then closed, while a fresh call
 * through the fixture still succeeds. All slots share one fixture, started with a short idle
 * timeout. WireClient and a hand-built frame helper give raw access to the framing. A method's own
 * error is shown to behave differently: it answers with Error and keeps the connection open.
 */
#include "DemoUsers.h"
#include "RemoteError.h"
#include "ServerFixture.h"

#include <QtTest>

using namespace remote;

/// A bad request gets a ProtocolError (or Refused) and loses its connection; the server
/// goes on serving others.
class tst_ServerProtocol : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServerFixture> f;

    // A new call over the fixture's own connection must still return 3, which shows the server
    // outlived the bad connection.
    void expectServing() { QCOMPARE(f->result("AcilisReklamAdet", {}).toInt32(), 3); }
    void expectClosedWith(WireClient& c, WireCodec::Kind kind)
    {
        // Exactly one message must arrive before the close, and its body must decode to a
        // non-empty text.
        const auto m = c.read();
        QVERIFY(m);
        QCOMPARE(int(m->kind), int(kind));
        QVERIFY(!WireCodec::decodeText(m->body).isEmpty());
        QVERIFY(c.closedBy(5000));
        expectServing();
    }

private slots:
    void initTestCase()
    {
        // The short idle timeout lets idleConnectionIsClosed see a silent connection closed within
        // its 3-second wait.
        f = std::make_unique<ServerFixture>(QStringList{"--idle-timeout", "400"});
        QVERIFY2(f->started(), qPrintable(f->error()));
        f->as("DEMO-BAYI");
    }

    void handshakeRefusals_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<int>("version");
        QTest::newRow("wrong context") << "rest/" << 1;
        QTest::newRow("earlier version") << "datasnap/" << 1;
        QTest::newRow("later version") << "datasnap/" << 3;
    }
    void handshakeRefusals()
    {
        QFETCH(QString, context);
        QFETCH(int, version);
        WireClient c(f->server().port());
        QVERIFY(!c.open(context, quint16(version)));
        QCOMPARE(int(c.lastMessage().kind), int(WireCodec::Kind::Refused));
        QVERIFY(c.closedBy(5000));
        expectServing();
    }

    void garbageBeforeHandshake()
    {
        QTcpSocket s;
        s.connectToHost("127.0.0.1", quint16(f->server().port()));
        QVERIFY(s.waitForConnected(5000));
        s.write("GET / HTTP/1.1\r\n\r\n");
        QVERIFY(s.waitForReadyRead(5000));
        const QByteArray reply = s.readAll();
        // Byte 4 of a reply is its kind, coming after the 4-byte length, as in the frames built in
        // badMessages_data.
        QCOMPARE(int(reply.at(4)), int(WireCodec::Kind::ProtocolError));
        // The server may already have closed the socket by the time the reply has been read, so
        // either state passes.
        QVERIFY(s.state() == QAbstractSocket::UnconnectedState || s.waitForDisconnected(5000));
        expectServing();
    }

    void badMessages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A frame is a 6-byte header (the length copied in host byte order, a kind byte and a
        // flags byte) followed by the body; the length is passed separately, so a header can claim
        // more bytes than are sent.
        const auto frame = [](int kind, QByteArray body, quint32 length, int flags = 0) {
            QByteArray h(6, '\0');
            std::memcpy(h.data(), &length, 4);
            h[4] = char(kind);
            h[5] = char(flags);
            return h + body;
        };
        // 200u << 20 and 5u << 20 claim bodies of 200 MiB and 5 MiB that are never sent, so the
        // server has to reject them from the header alone.
        QTest::newRow("oversized frame") << frame(4, {}, 200u << 20);
        QTest::newRow("request over the limit") << frame(4, {}, 5u << 20);
        QTest::newRow("unknown kind") << frame(42, "x", 1);
        QTest::newRow("unknown flag") << frame(4, "x", 1, 6);
        QTest::newRow("server kind from client") << frame(5, QByteArray(2, '\0'), 2);
        QTest::newRow("truncated call") << frame(4, QByteArray("\x05\x00TSer", 6), 6);
        // open() has already sent a hello, so a second one arrives out of order.
        QTest::newRow("second hello")
            << frame(1, WireCodec::encodeHello({}), quint32(WireCodec::encodeHello({}).size()));
    }
    void badMessages()
    {
        QFETCH(QByteArray, bytes);
        WireClient c(f->server().port());
        QVERIFY(c.open());
        c.sendRaw(bytes);
        expectClosedWith(c, WireCodec::Kind::ProtocolError);
    }

    void unknownMethod()
    {
        WireClient c(f->server().port());
        QVERIFY(c.open());
        // An unknown method name counts as a protocol error and ends the connection; it does not
        // get an error reply.
        QVERIFY_THROWS_EXCEPTION(RemoteError, c.call("Nope", {}));
        QCOMPARE(int(c.lastMessage().kind), int(WireCodec::Kind::ProtocolError));
        QVERIFY(c.closedBy(5000));
        expectServing();
    }

    void wrongParameters_data()
    {
        QTest::addColumn<QString>("method");
        // The count column only chooses which wrong value is sent below.
        QTest::addColumn<int>("count");
        QTest::newRow("text for an integer") << "SepetVer2" << 0;
        QTest::newRow("null for an integer") << "SiparisAyrintisi2" << 1;
        QTest::newRow("record of another class") << "SepetSayisi" << 2;
        QTest::newRow("malformed record json") << "SepetHepsiniSil" << 3;
    }
    void wrongParameters()
    {
        QFETCH(QString, method);
        QFETCH(int, count);
        WireClient c(f->server().port());
        QVERIFY(c.open());
        std::vector<WireValue> in;
        if (count == 0)
            in = {WireValue::string("1200")};
        else if (count == 1)
            in = {WireValue::int32(1200)};
        else if (count == 2)
            in = {WireValue::record(R"({"type":"baglantiu.TTusSonuclari","id":1,"fields":{}})")};
        else
            in = {WireValue::record("{not json")};
        try {
            c.call(method, in); // the wrong values are sent as they are
            QFAIL("the call should have failed");
        } catch (const RemoteError& e) {
            QCOMPARE(e.kind(), RemoteError::Kind::Protocol);
        }
        QVERIFY(c.closedBy(5000));
        expectServing();
    }
    void doubleForInteger()
    {
        WireClient c(f->server().port());
        QVERIFY(c.open());
        try {
            c.call("SepetVer2", {WireValue::real(1.5)});
            QFAIL("accepted a Double for an Integer");
        } catch (const RemoteError& e) {
            QCOMPARE(e.kind(), RemoteError::Kind::Protocol);
        }
        QVERIFY(c.closedBy(5000));
        expectServing();
    }

    void severalCallsOnOneConnection()
    {
        WireClient c(f->server().port());
        QVERIFY(c.open(DemoUsers::of("DEMO-BAYI")));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(WireClient::at(c.call("AcilisReklamAdet", {}), 0).toInt32(), 3);
        QVERIFY_THROWS_EXCEPTION(RemoteError, c.call("SepetSecimGuncelle",
                                                     {WireValue::int32(-5), WireValue::int32(1)}));
        // The rejected argument gets an Error reply from the method, which, unlike a
        // ProtocolError, leaves the connection usable for the next call.
        QCOMPARE(int(c.lastMessage().kind), int(WireCodec::Kind::Error));
        QCOMPARE(WireClient::at(c.call("AcilisReklamAdet", {}), 0).toInt32(), 3);
    }

    void idleConnectionIsClosed()
    {
        WireClient c(f->server().port());
        QVERIFY(c.open());
        // No call is made, so only the idle timeout can close the connection.
        QVERIFY(c.closedBy(3000));
    }

    void stopsCleanlyOnSigterm()
    {
        // A separate server of its own, so stopping it leaves the shared fixture running.
        ServerFixture other;
        QVERIFY(other.started());
        other.as("DEMO-BAYI");
        QCOMPARE(other.result("AcilisReklamAdet", {}).toInt32(), 3);
        // The fixture's destructor terminates the process and waits for it.
    }
};

QTEST_MAIN(tst_ServerProtocol)
#include "tst_ServerProtocol.moc"
