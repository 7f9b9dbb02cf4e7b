/*
 * Unit tests for server parts that run without a live server: Turkish text folding, fault-plan
 * specs, the GIF encoder, the HTTP request parser, the framing of answers, and the checks on
 * PostgreSQL connection texts and password files. Each test calls the part directly and compares
 * its result, state or error text with fixed expectations. Data-driven rows cover the edge cases,
 * such as file modes, frame-size boundaries and malformed requests.
 */
#include "Database.h"
#include "FaultPlan.h"
#include "FrameBuilder.h"
#include "GifEncoder.h"
#include "HttpMessage.h"
#include "PostgresPassword.h"
#include "ServerError.h"
#include "ServerOptions.h"
#include "TextFold.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using namespace remote;

using server::ServerError;
using server::app::PostgresPassword;
using server::app::ServerOptions;
using server::documents::GifEncoder;
using server::faults::FaultPlan;
using server::protocol::FrameBuilder;
using server::store::TextFold;
using server::web::HttpParser;
using server::web::HttpRequest;

/// The server's pure pieces: Turkish folding, fault specs, the GIF
/// encoder, the HTTP request parser, the framing of answers, and the PostgreSQL connection
/// settings.
class tst_ServerUnits : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a conninfo text and a fragment that must appear in the error message.
    void postgresConnectionTextsAreChecked_data()
    {
        QTest::addColumn<QString>("conninfo");
        QTest::addColumn<QString>("refusal"); // a part of the error text
        QTest::newRow("unknown option") << "host=127.0.0.1 sslmod=require"
                                        << "sslmod";
        QTest::newRow("value libpq refuses") << "host=127.0.0.1 sslmode=bogus"
                                             << "sslmode";
        // For an unclosed quote, the error must mention the "--pg" text instead of a field name.
        QTest::newRow("unclosed quote") << "host='127.0.0.1"
                                        << "--pg";
        QTest::newRow("semicolon in a value") << "host=127.0.0.1 application_name='a;b'"
                                              << ";";
    }
    void postgresConnectionTextsAreChecked()
    {
        // Refused when opening, before any connection is made, and not passed over.
        QFETCH(QString, conninfo);
        QFETCH(QString, refusal);
        try {
            // The conninfo is the middle part of the settings; the constructor must throw before
            // it tries to connect.
            server::store::Database db({{}, conninfo, {}}, QStringLiteral("units"));
            QFAIL("opened");
        } catch (const ServerError& e) {
            QVERIFY2(e.text().contains(refusal), qPrintable(e.text()));
        }
    }

    void passwordFileMustBePrivate_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("accepted");
        // The mode is octal. Only rows where group and others have no permission bits are
        // accepted, whether or not the owner may write.
        QTest::newRow("owner only") << 0600 << true;
        QTest::newRow("read-only for the owner") << 0400 << true;
        QTest::newRow("group may read") << 0640 << false;
        QTest::newRow("anyone may read") << 0604 << false;
    }
    void passwordFileMustBePrivate()
    {
        QFETCH(int, mode);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        const QString path = dir.filePath("pgpass");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("gizli şifre\n");
        file.close();
        // Sets the mode after writing, so the check sees exactly this mode and not one shaped by
        // the umask.
        QCOMPARE(::chmod(qPrintable(path), mode_t(mode)), 0);
        QString error;
        const auto password = PostgresPassword::find(path, QString(), error);
        QCOMPARE(password.has_value(), accepted);
        // An accepted file must give back its whole first line, without the newline. A refused
        // file's error must tell the user to chmod 600.
        if (accepted)
            QCOMPARE(*password, QStringLiteral("gizli şifre"));
        else
            QVERIFY2(error.contains("chmod 600"), qPrintable(error));
        // A file that does not exist must give no password.
        QVERIFY(!PostgresPassword::find(dir.filePath("missing"), QString(), error));
    }

    void folding()
    {
        // Folding upper-cases and maps the Turkish letters ş ö ğ ü ç ı İ to S O G U C I I.
        QCOMPARE(TextFold::fold(QStringLiteral("şöğüçı İŞ")), QStringLiteral("SOGUCI IS"));
        // Surrounding and repeated spaces are dropped, the hyphen is removed, and the repeated
        // "fren" appears once.
        QCOMPARE(TextFold::searchWords(QStringLiteral(" fren  OK-1234 fren ")),
                 (QStringList{"FREN", "OK1234"}));
        // A hyphenated word gives its joined form and then each part, so a search can match
        // "OK100007", "OK" or "100007".
        QCOMPARE(TextFold::words(QStringLiteral("OK-100007 DİSKİ")),
                 (QStringList{"OK100007", "OK", "100007", "DISKI"}));
        // The last character is raised by one (N to O), giving an exclusive upper bound: every
        // word starting with FREN is at least "FREN" and below "FREO".
        QCOMPARE(TextFold::prefixEnd(QStringLiteral("FREN")), QStringLiteral("FREO"));
    }

    // A spec is a kind, a method and an argument joined by colons. The error kind takes everything
    // after the method, colons included. short-stream is valid for ResimVer5 but not for
    // SepetVer2, and an unknown method, an unknown kind or a non-numeric argument is refused.
    void faultSpecs_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<bool>("valid");
        QTest::newRow("delay") << "delay:StokAraGetir:2000" << true;
        QTest::newRow("error with colons") << "error:SepetVer2:a:b" << true;
        QTest::newRow("short stream") << "short-stream:ResimVer5:48" << true;
        QTest::newRow("short stream of a table") << "short-stream:SepetVer2:48" << false;
        QTest::newRow("refuse") << "refuse:3" << true;
        QTest::newRow("drop") << "drop:SepetVer2" << true;
        QTest::newRow("unknown method") << "delay:Nope:1" << false;
        QTest::newRow("unknown kind") << "melt:SepetVer2" << false;
        QTest::newRow("bad number") << "delay:SepetVer2:x" << false;
    }
    void faultSpecs()
    {
        QFETCH(QString, spec);
        QFETCH(bool, valid);
        QString error;
        // parse returns null on a bad spec, so validity is read from the returned pointer.
        QCOMPARE(FaultPlan::parse({spec}, error) != nullptr, valid);
    }
    void faultPlanAnswers()
    {
        QString error;
        auto plan = FaultPlan::parse(
            {"refuse:2", "error:SepetVer2:Kapalı: bakım", "short-stream:ResimVer5:48"}, error);
        QVERIFY(plan);
        // refuse:2 refuses exactly the next two connections; the third is let through.
        QVERIFY(plan->refuseConnection());
        QVERIFY(plan->refuseConnection());
        QVERIFY(!plan->refuseConnection());
        // The error text keeps the colon and the space after "Kapalı", because only the first two
        // separators split the spec.
        QCOMPARE(plan->errorText("SepetVer2").value(), QStringLiteral("Kapalı: bakım"));
        QCOMPARE(plan->extraAnnounced("ResimVer5"), 48);
        // A method with only a short-stream rule has no error text.
        QVERIFY(!plan->errorText("ResimVer5"));
    }

    void gifRoundTrip()
    {
        QList<QImage> frames;
        // Three 200x80 frames: the middle one red and the others blue, each with a 50x50 white
        // square at x = 10*i, y = 10.
        for (int i = 0; i < 3; ++i) {
            QImage img(200, 80, QImage::Format_RGB32);
            img.fill(i == 1 ? Qt::red : Qt::blue);
            QPainter(&img).fillRect(10 * i, 10, 50, 50, Qt::white);
            frames << img;
        }
        QByteArray gif = GifEncoder::encode(frames, 50);
        QBuffer buffer(&gif);
        QImageReader reader(&buffer, "gif");
        QCOMPARE(reader.imageCount(), 3);
        const QImage first = reader.read();
        QCOMPARE(first.size(), QSize(200, 80));
        // (100,70) lies below every square (y from 10 to 59), so it shows the background; (20,20)
        // lies inside the first frame's square, which spans x 0 to 49.
        QCOMPARE(QColor(first.pixel(100, 70)), QColor(Qt::blue));
        QCOMPARE(QColor(first.pixel(20, 20)), QColor(Qt::white));
        const QImage second = reader.read();
        QCOMPARE(QColor(second.pixel(100, 70)), QColor(Qt::red));
    }
    void gifLargeNoisyPictureSurvivesDictionaryResets()
    {
        QImage img(300, 300, QImage::Format_RGB32);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                img.setPixel(x, y,
                             qRgb(x % 6 * 51, y % 6 * 51, (x ^ y) % 6 * 51)); // palette colours
        const QImage back = QImage::fromData(GifEncoder::encode({img}, 0), "GIF");
        QCOMPARE(back.size(), img.size());
        // Checks the last pixel and one inner pixel, so data lost after a reset would show as a
        // wrong colour.
        QCOMPARE(QColor(back.pixel(299, 299)), QColor(img.pixel(299, 299)));
        QCOMPARE(QColor(back.pixel(123, 45)), QColor(img.pixel(123, 45)));
    }

    void httpParser_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("state");
        using S = HttpParser::State;
        // Each row is raw request bytes and the parser state they must give, compared as ints.
        QTest::newRow("get") << QByteArray("GET /a?id=1 HTTP/1.1\r\nHost: x\r\n\r\n")
                             << int(S::Complete);
        QTest::newRow("incomplete") << QByteArray("GET / HTTP/1.1\r\n") << int(S::Incomplete);
        QTest::newRow("garbage") << QByteArray("\x01\x02 nonsense\r\n\r\n") << int(S::Malformed);
        QTest::newRow("bad header")
            << QByteArray("GET / HTTP/1.1\r\nnocolon\r\n\r\n") << int(S::Malformed);
        // Content-Length 5 with only 2 body bytes received must wait for more data rather than
        // fail.
        QTest::newRow("body waits")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\nab") << int(S::Incomplete);
        // A too-large declared length is rejected as soon as the head is complete, before any body
        // arrives.
        QTest::newRow("body too large")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: 999999\r\n\r\n") << int(S::TooLarge);
        // 20000 bytes with no line end must be rejected as an oversized head, not left waiting
        // forever.
        QTest::newRow("head too large") << QByteArray(20000, 'a') << int(S::TooLarge);
    }
    void httpParser()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, state);
        HttpRequest r;
        QCOMPARE(int(HttpParser::parse(bytes, r)), state);
    }

    void framesCarryTheWholeBody_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<int>("frames");
        // Covers the boundaries of the frame limit: an empty body still takes one frame, exactly
        // the limit takes one, one byte more takes two, and twice the limit plus 12345 takes
        // three.
        const qsizetype max = WireCodec::MaxFrameBody;
        QTest::newRow("empty") << qsizetype(0) << 1;
        QTest::newRow("small") << qsizetype(100) << 1;
        QTest::newRow("exactly one frame") << max << 1;
        QTest::newRow("one byte over") << max + 1 << 2;
        QTest::newRow("three frames") << 2 * max + 12345 << 3;
    }
    void framesCarryTheWholeBody()
    {
        QFETCH(qsizetype, size);
        QFETCH(int, frames);
        QByteArray body(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            body[i] = char(i * 7 + i / 251);
        const QByteArray message = FrameBuilder::message(WireCodec::Kind::Result, body);
        QByteArray joined;
        int seen = 0;
        // Walks the message frame by frame: each header gives the payload length, and the next
        // header starts right after that payload.
        for (qsizetype at = 0; at < message.size(); ++seen) {
            const auto h = WireCodec::parseFrameHeader(message.constData() + at);
            QCOMPARE(h.kind, WireCodec::Kind::Result);
            // The more flag must be set on every frame but the last.
            QCOMPARE(h.more, seen + 1 < frames);
            joined.append(message.constData() + at + WireCodec::FrameHeaderSize, h.length);
            at += WireCodec::FrameHeaderSize + h.length;
        }
        QCOMPARE(seen, frames);
        QVERIFY(joined == body);
    }
};

QTEST_MAIN(tst_ServerUnits)
#include "tst_ServerUnits.moc"
