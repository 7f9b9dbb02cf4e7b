/*
 * Runs the command-line caller end to end against a test server that is started once for the whole
 * class. Each test builds an argument list, runs CallCommand::run with both text streams captured
 * into a Run, and then checks the exit code, the JSON printed on standard output or the message on
 * the error stream. The tests expect these exit codes: 0 for an answer, help or version, 1 for a
 * refusal or a server error, 2 for a connection failure and 3 for bad usage. The helpers anonymous
 * and at put the connection options, and the login options where needed, in front of the method
 * and its parameters.
 */
#include "CallCommand.h"
#include "TestServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QtTest>

namespace {

// One invocation's outcome; code starts at -1, so an invocation that never set it cannot pass for
// any of the 0 to 3 codes the tests expect.
struct Run
{
    int code = -1;
    QString out;
    QString err;
    // An output that is not a JSON object, such as empty output or error text, parses to an empty
    // object, so the chained value() calls in the tests yield undefined values instead of failing.
    QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
};

// The caller writes into QStrings through QTextStreams.
Run call(const QStringList& args)
{
    Run r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    r.code = CallCommand::run(args, out, err);
    // QTextStream buffers its writes, so without these flushes the returned strings could miss the
    // end of the output.
    out.flush();
    err.flush();
    return r;
}

/// Arguments that reach `server` without logging in.
QStringList anonymous(const TestServer& server, const QStringList& rest)
{
    // The port comes from the running server, so every call reaches the port it actually bound.
    return QStringList{"--host", "127.0.0.1", "--port", QString::number(server.port())} + rest;
}

/// Arguments that reach `server` logged in as the demo dealer.
QStringList at(const TestServer& server, const QStringList& rest)
{
    // The login options come before rest, so the method name and its parameters stay last on the
    // line.
    return anonymous(
        server,
        QStringList{"--workstation", "DEMO-BAYI", "--user", "BAYI", "--password", "3333"} + rest);
}

// Walks result.fields down to the password field; if any level is missing, the result is an empty
// string, so a comparison fails instead of crashing.
QString passwordIn(const Run& r)
{
    return r.json()
        .value("result")
        .toObject()
        .value("fields")
        .toObject()
        .value("FSIFRE")
        .toString();
}

} // namespace

/// The command-line caller: parameters from text, the answer as JSON, exit codes.
class TestCallCommand : public QObject
{
    Q_OBJECT

private slots:
    // The server is shared by every test; if it did not come up, all later tests would only show
    // connection failures, so this stops early and shows its error.
    void initTestCase() { QVERIFY2(m_server.started(), qPrintable(m_server.error())); }

    // A record answer is printed as result.type plus result.fields, with JSON booleans kept as
    // booleans.
    void recordResult()
    {
        const Run r = call(at(m_server, {"BuyukGetir", "DEMO-BAYI"}));
        QCOMPARE(r.code, 0);
        const QJsonObject result = r.json().value("result").toObject();
        QCOMPARE(result.value("type").toString(), QStringLiteral("baglantiu.TSonucBilgisi"));
        QCOMPARE(result.value("fields").toObject().value("FVarmi"), QJsonValue(true));
        QCOMPARE(passwordIn(r), QStringLiteral("3333"));
    }

    // The login method is the only one answered anonymously, and its record does not carry the
    // dealer's password; another method exits 1, and so does a login with the wrong password.
    void withoutCredentialsOnlyTheLoginAnswers()
    {
        const Run login = call(anonymous(m_server, {"BuyukGetir", "DEMO-BAYI"}));
        QCOMPARE(login.code, 0);
        QVERIFY(passwordIn(login) != QStringLiteral("3333"));
        const Run r = call(anonymous(m_server, {"KayanYaziGetir"}));
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err.trimmed(), QStringLiteral("Bu işlem için giriş yapılmalı"));
        const Run wrong = call(anonymous(m_server, {"--workstation", "DEMO-BAYI", "--user", "BAYI",
                                                    "--password", "9999", "KayanYaziGetir"}));
        QCOMPARE(wrong.code, 1);
        QVERIFY(wrong.err.contains(QStringLiteral("hatalı")));
    }

    // The environment variables stand in for the three login options.
    void credentialsFromTheEnvironment()
    {
        qputenv("OTOKORVEL_WORKSTATION", "DEMO-USTA");
        qputenv("OTOKORVEL_USER", "USTA");
        qputenv("OTOKORVEL_PASSWORD", "4444");
        const Run r = call(anonymous(m_server, {"BuyukGetir", "DEMO-USTA"}));
        // They are unset before the first QCOMPARE, because a failing QCOMPARE returns from the
        // slot and would leave them set for later tests.
        for (const char* name : {"OTOKORVEL_WORKSTATION", "OTOKORVEL_USER", "OTOKORVEL_PASSWORD"})
            qunsetenv(name);
        QCOMPARE(r.code, 0);
        QCOMPARE(passwordIn(r), QStringLiteral("4444"));
    }

    void recordParameterAndTable()
    {
        // The record from the login call, printed as compact JSON, is handed back as one
        // command-line parameter.
        const QString session = QString::fromUtf8(
            QJsonDocument(
                call(at(m_server, {"BuyukGetir", "DEMO-BAYI"})).json().value("result").toObject())
                .toJson(QJsonDocument::Compact));
        const Run r = call(at(m_server, {"StokAraGetir", "FREN", session}));
        QCOMPARE(r.code, 0);
        const QJsonObject table = r.json().value("result").toObject();
        QStringList names;
        // A table answer carries a columns array of objects with a name, and a rows array.
        for (const auto c : table.value("columns").toArray())
            names << c.toObject().value("name").toString();
        QVERIFY(names.contains("IND1") && names.contains("NETFIYAT"));
        QVERIFY(!table.value("rows").toArray().isEmpty());
    }

    // For a stream answer, announced and delivered lengths must match; a SHA-256 digest written in
    // hex has 64 characters, and out.size repeats the announced length.
    void streamShowsBothLengths()
    {
        const Run r = call(at(m_server, {"BannerResimVer"}));
        QCOMPARE(r.code, 0);
        const QJsonObject result = r.json().value("result").toObject();
        QVERIFY(result.value("delivered").toDouble() > 0);
        QCOMPARE(result.value("announced"), result.value("delivered"));
        QCOMPARE(result.value("sha256").toString().size(), 64);
        QCOMPARE(r.json().value("out").toObject().value("size"), result.value("announced"));
    }

    void serverErrorExitsOne()
    {
        // A second server with a fault option that makes this one method fail with the given
        // message; it lives only for this test.
        TestServer failing({"--fault", "error:KayanYaziGetir:Yazı yok"});
        QVERIFY2(failing.started(), qPrintable(failing.error()));
        const Run r = call(at(failing, {"KayanYaziGetir"}));
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err.trimmed(), QStringLiteral("Yazı yok"));
        QVERIFY(r.out.isEmpty());
    }

    void connectionFailureExitsTwo()
    {
        // Binding to a free port and closing it again leaves a port with nobody listening, so the
        // connection is refused and the caller must exit 2.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const QString port = QString::number(probe.serverPort());
        probe.close();
        const Run r = call({"--host", "127.0.0.1", "--port", port, "AcilisReklamAdet"});
        QCOMPARE(r.code, 2);
        QVERIFY(!r.err.isEmpty());
    }

    // Every row goes through at(), so valid login options come before it; the last row shows that
    // a trailing --port with no value fails even after the earlier valid --port.
    void badUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no method") << QStringList{};
        QTest::newRow("option without value") << QStringList{"--user"};
        QTest::newRow("unknown option") << QStringList{"--kullanici", "BAYI", "KayanYaziGetir"};
        QTest::newRow("unknown method") << QStringList{"Nope"};
        QTest::newRow("method name case") << QStringList{"kayanyazigetir"};
        QTest::newRow("missing parameter") << QStringList{"SepetVer2"};
        QTest::newRow("extra parameter") << QStringList{"SepetVer2", "1", "2"};
        QTest::newRow("text for an integer") << QStringList{"SepetVer2", "bir"};
        QTest::newRow("not a boolean") << QStringList{"SepetSecimGuncelle", "1", "yes"};
        QTest::newRow("malformed record") << QStringList{"SepetSayisi", "{\"type\":1}"};
        QTest::newRow("unknown option") << QStringList{"--hots", "x", "KayanYaziGetir"};
        QTest::newRow("option without value") << QStringList{"--port"};
    }

    void badUsage()
    {
        QFETCH(QStringList, args);
        const Run r = call(at(m_server, args));
        // Usage errors exit 3, which sets them apart from server refusals (1) and connection
        // failures (2).
        QCOMPARE(r.code, 3);
        QVERIFY(!r.err.isEmpty());
    }

    void helpAndVersion_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("--help") << QStringList{"--help"}
                                << QStringList{
                                       "Usage: otokorvel-call [options] METHOD [PARAM ...]",
                                       "--host <host>",
                                       "--port <port>",
                                       "-h, --help",
                                       "-v, --version",
                                       "PARAM"};
        // -h is recognised after other options, and the program exits 0 even though port 1 was
        // given, so it never connects.
        QTest::newRow("-h after options")
            << QStringList{"--port", "1", "-h"} << QStringList{"Usage: otokorvel-call"};
        QTest::newRow("--version")
            << QStringList{"--version"} << QStringList{"otokorvel-call 9.0\n"};
    }

    void helpAndVersion()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, expected);
        // No connection options are passed, so help and version must work without any server.
        const Run r = call(args);
        QCOMPARE(r.code, 0);
        QVERIFY(r.err.isEmpty());
        for (const QString& text : expected)
            QVERIFY2(r.out.contains(text), qPrintable(r.out));
    }

    void usageErrorShowsUsage()
    {
        // An unknown option prints both its message and the usage text on the error stream, and
        // nothing on standard output.
        const Run r = call({"--hots", "x"});
        QCOMPARE(r.code, 3);
        QVERIFY2(r.err.contains("Unknown option 'hots'"), qPrintable(r.err));
        QVERIFY(r.err.contains("Usage: otokorvel-call"));
        QVERIFY(r.out.isEmpty());
    }

    void negativeNumberIsAParameter()
    {
        // The server is asked, and refuses an account that is not the dealer's.
        const Run r = call(at(m_server, {"SepetVer2", "-5"}));
        // Exit code 1 here, and not 3, shows the argument reached the server as a parameter.
        QVERIFY2(r.code == 1, qPrintable(r.err));
        QVERIFY(!r.err.contains("Unknown option"));
    }

private:
    // Built together with the test object; initTestCase only checks that it came up.
    TestServer m_server;
};

// The caller needs no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TestCallCommand)
#include "tst_callcommand.moc"
