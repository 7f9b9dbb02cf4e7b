/*
 * Runs a server through ServerFixture and checks what operators can see: counters, a call-duration
 * histogram and a connection gauge on the HTTP /metrics page, one logfmt line per call, the
 * quoting of logfmt values, and the /health answer. initTestCase starts one fixture that every
 * slot shares, so the counter checks compare values from before and after their own calls. Slots
 * run in declaration order, and the health slot deletes the database file, so it has to stay last.
 */
#include "CallLog.h"
#include "RemoteConnection.h"
#include "RemoteError.h"
#include "ServerFixture.h"
#include "WebRequest.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace remote;

namespace {

/// The value of the sample `name` (with its labels, as written) in a /metrics text; -1
/// when there is none.
double sample(const QByteArray& metrics, const QByteArray& name)
{
    // A line matches only when the whole name, labels included and written exactly as the server
    // writes them, is followed by a space, so a longer name that starts the same way never
    // matches.
    for (const QByteArray& line : metrics.split('\n')) {
        if (line.startsWith(name + ' '))
            return line.mid(name.size() + 1).toDouble();
    }
    return -1;
}

/// The fields of one logfmt line.
QMap<QString, QString> logfmtFields(const QString& line)
{
    // A key is a run of word characters; a value is either a double-quoted run in which a
    // backslash escapes the next character, or everything up to the next space.
    static const QRegularExpression pair(QStringLiteral("(\\w+)=(\"(?:[^\"\\\\]|\\\\.)*\"|\\S*)"));
    QMap<QString, QString> fields;
    for (const auto& m : pair.globalMatch(line)) {
        QString value = m.captured(2);
        if (value.startsWith(u'"'))
            value = value.mid(1, value.size() - 2)
                        .replace(QStringLiteral("\\\""), QStringLiteral("\""));
        fields.insert(m.captured(1), value);
    }
    return fields;
}

} // namespace

/// What the server tells its operators: health, metrics, the call log.
class tst_ServerOperations : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServerFixture> f;

    QByteArray metrics()
    {
        const WebReply r = WebReply::get(f->server().httpPort(), QStringLiteral("/metrics"));
        // QCOMPARE returns from the enclosing function on failure and so needs a void function;
        // the lambda gives it one inside a method that returns the body.
        [&] { QCOMPARE(r.status, 200); }();
        return r.body;
    }

private slots:
    void initTestCase()
    {
        f = std::make_unique<ServerFixture>();
        QVERIFY2(f->started(), qPrintable(f->error()));
    }

    void metricsCountCallsAndErrors()
    {
        const QByteArray calls = "otokorvel_calls_total{method=\"KayanYaziGetir\"}";
        const QByteArray errors = "otokorvel_call_errors_total{method=\"KayanYaziGetir\"}";
        const QByteArray count =
            "otokorvel_call_duration_seconds_count{method=\"KayanYaziGetir\"}";
        const QByteArray slowest =
            "otokorvel_call_duration_seconds_bucket{method=\"KayanYaziGetir\",le=\"+Inf\"}";
        const QByteArray before = metrics();
        // A labelled counter can be missing before its first call; sample then gives -1, which
        // this clamps to 0, so after the two calls below the counter must read 2.
        const double callsBefore = std::max(0.0, sample(before, calls));
        const double errorsBefore = std::max(0.0, sample(before, errors));

        f->as("DEMO-BAYI");
        f->call("KayanYaziGetir", {});
        f->as(QString()); // nobody: refused
        QVERIFY_THROWS_EXCEPTION(RemoteError, f->call("KayanYaziGetir", {}));

        const QByteArray after = metrics();
        QCOMPARE(sample(after, calls), callsBefore + 2);
        QCOMPARE(sample(after, errors), errorsBefore + 1);
        // Each call is observed once by the histogram, and every observation falls in the +Inf
        // bucket, so both the count and that bucket must equal the call total.
        QCOMPARE(sample(after, count), sample(after, calls));
        QCOMPARE(sample(after, slowest), sample(after, calls));
        QVERIFY(after.contains("# TYPE otokorvel_call_duration_seconds histogram\n"));
        QVERIFY(sample(after, "otokorvel_database_seconds_total") > 0);
    }

    void openConnectionsAreCounted()
    {
        // Each fixture call closes its connection; the server lets go of it a moment later,
        // so wait for the earlier tests' connections to be gone before counting.
        QTRY_COMPARE(sample(metrics(), "otokorvel_open_connections"), 0.0);
        auto connection = f->connectionAs({});
        connection->Open();
        // QTRY_COMPARE retries until its timeout, so the gauge may change a little after Open and
        // Close return.
        QTRY_COMPARE(sample(metrics(), "otokorvel_open_connections"), 1.0);
        connection->Close();
        QTRY_COMPARE(sample(metrics(), "otokorvel_open_connections"), 0.0);
    }

    void callLineCarriesItsFields()
    {
        const int carino = f->session("DEMO-BAYI").CARINO();
        f->as("DEMO-BAYI");
        f->call("CariVadeGunGecmismiBul", {WireValue::int32(carino)});
        QString line;
        // Each match overwrites the last, so the latest line wins; the spaces around method= stop
        // a longer method name that starts the same way from matching.
        for (const QByteArray& l : f->server().log().split('\n')) {
            if (l.contains(" method=CariVadeGunGecmismiBul "))
                line = QString::fromUtf8(l);
        }
        QVERIFY2(!line.isEmpty(), f->server().log().constData());
        const auto fields = logfmtFields(line);
        QVERIFY2(QDateTime::fromString(fields.value("time"), Qt::ISODateWithMs).isValid(),
                 qPrintable(line));
        QCOMPARE(fields.value("event"), QStringLiteral("call"));
        QVERIFY(fields.value("conn").toULongLong() > 0);
        QCOMPARE(fields.value("client"), QStringLiteral("127.0.0.1"));
        QCOMPARE(fields.value("user"), QStringLiteral("BAYI"));
        QCOMPARE(fields.value("account").toInt(), carino);
        bool number = false;
        QVERIFY(fields.value("duration_ms").toDouble(&number) >= 0 && number);
        QCOMPARE(fields.value("outcome"), QStringLiteral("ok"));
    }

    void logfmtValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("bare") << "ok"
                              << "ok";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blank") << "error: Bakımda"
                               << "\"error: Bakımda\"";
        QTest::newRow("equals sign") << "a=b"
                                     << "\"a=b\"";
        QTest::newRow("quote and backslash") << "a\"b\\c"
                                             << "\"a\\\"b\\\\c\"";
        QTest::newRow("line break") << "a\nb"
                                    << "\"a\\nb\"";
    }

    void logfmtValues()
    {
        QFETCH(QString, value);
        QTEST(server::CallLog::logfmtValue(value), "written");
    }

    void healthAnswersUntilTheDatabaseIsGone()
    {
        const WebReply ok = WebReply::get(f->server().httpPort(), QStringLiteral("/health"));
        QCOMPARE(ok.status, 200);
        // Deleting the file under the running server is what turns /health from 200 into 503.
        QVERIFY(QFile::remove(f->server().databasePath()));
        const WebReply gone = WebReply::get(f->server().httpPort(), QStringLiteral("/health"));
        QCOMPARE(gone.status, 503);
        QVERIFY(f->server().log().contains("health: database unavailable"));
    }
};

QTEST_MAIN(tst_ServerOperations)
#include "tst_ServerOperations.moc"
