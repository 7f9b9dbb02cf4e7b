/*
 * Checks the server's HTTP side on its second port: the main page, item pictures, the payment and
 * request-form pages, installer download with its SHA-256 digest, error statuses and the
 * bind-workstation tool. initTestCase writes a small installer to a temporary file and starts one
 * ServerFixture with `--installer` naming it; every later test except missingInstallerIs404 shares
 * that fixture. Requests go through the two `get` overloads, which send to `httpPort()` and return
 * a WebReply with status, head and body. missingInstallerIs404 starts its own fixture without an
 * installer and reads the raw reply from a socket.
 */
#include "ServerFixture.h"
#include "WebRequest.h"

#include <QCryptographicHash>
#include <QImage>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QtTest>

/// The web resources on the second port.
class tst_ServerWeb : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and shared by the tests. The installer file is a member, so
    // QTemporaryFile keeps it on disk as long as the test object lives.
    std::unique_ptr<ServerFixture> f;
    QTemporaryFile installer;

    // Sends `request` byte for byte, so the errors rows can send malformed or unusual request
    // lines that a path alone cannot express.
    WebReply get(const QByteArray& request)
    {
        return WebReply::send(f->server().httpPort(), request);
    }
    WebReply get(const QString& target) { return WebReply::get(f->server().httpPort(), target); }

private slots:
    void initTestCase()
    {
        QVERIFY(installer.open());
        installer.write("MZ-installer-bytes");
        // Flushed so the bytes are on disk before the server is started with the file's name.
        installer.flush();
        f = std::make_unique<ServerFixture>(QStringList{"--installer", installer.fileName()});
        QVERIFY2(f->started(), qPrintable(f->error()));
    }

    void mainPage()
    {
        const WebReply r = get(QStringLiteral("/"));
        QCOMPARE(r.status, 200);
        QVERIFY(r.body.contains("Oto Korvel"));
    }

    void pictures()
    {
        const WebReply r = get(QStringLiteral("/resimgoster.ashx?id=3"));
        const WebReply none = get(QStringLiteral("/resimgoster.ashx?id=999999999"));
        // Both an id beyond any item and a non-numeric id must give 404 rather than an error page
        // or an empty image.
        QCOMPARE(none.status, 404);
        QCOMPARE(get(QStringLiteral("/resimgoster.ashx?id=abc")).status, 404);
        // Item 3 may have no picture; find one that has.
        for (int id = 1; id < 40; ++id) {
            const WebReply p = get(QStringLiteral("/resimgoster.ashx?id=%1").arg(id));
            if (p.status != 200)
                continue;
            QVERIFY(p.head.contains("Content-Type: image/jpeg"));
            // The body must actually decode as JPEG, not merely be labelled so in the header.
            QVERIFY(!QImage::fromData(p.body, "JPEG").isNull());
            return;
        }
        QFAIL("no picture among the first items");
        Q_UNUSED(r);
    }

    void paymentPageShowsItsParametersEscaped()
    {
        // `%3Cb%3E` decodes to `<b>` and `%20` to a space. The page must echo the values, with the
        // tag shown only as `&lt;b&gt;`, never as live markup.
        const WebReply r = get(QStringLiteral("/nivakart.html?carino=1200&sube=MERKEZ&firmasi=A&B%"
                                              "20Oto%20%3Cb%3E&bakiye=1.234,50%20TL"));
        QCOMPARE(r.status, 200);
        QVERIFY(r.body.contains("1200"));
        QVERIFY(r.body.contains("MERKEZ"));
        QVERIFY(r.body.contains("1.234,50 TL"));
        QVERIFY(r.body.contains("&lt;b&gt;"));
        QVERIFY(!r.body.contains("<b>"));
    }

    void requestFormAndPost()
    {
        // `kullanici=%20` is a single space. The form page must still render and carry the `id`
        // value PC-1.
        const WebReply form =
            get(QStringLiteral("/formmailgonder.aspx?carino=0&kullanici=%20&id=PC-1"));
        QCOMPARE(form.status, 200);
        QVERIFY(form.body.contains("<form"));
        QVERIFY(form.body.contains("PC-1"));
        const WebReply posted =
            WebReply::postForm(f->server().httpPort(), "id=PC-1&firmaadi=Yeni+Bayi&mesaj=merhaba");
        QCOMPARE(posted.status, 200);
        QVERIFY(f->server().log().contains("web request form stored"));
    }

    void installerDownload()
    {
        const WebReply r = get(QStringLiteral("/exe/OtoKorvelSetup.exe"));
        QCOMPARE(r.status, 200);
        QCOMPARE(r.body, QByteArray("MZ-installer-bytes"));
        const WebReply digest = get(QStringLiteral("/exe/OtoKorvelSetup.exe.sha256"));
        QCOMPARE(digest.status, 200);
        // The first 65 bytes must be the 64 hex digits of the installer's SHA-256 followed by a
        // space, the start of a "digest  name" line.
        QCOMPARE(
            digest.body.left(65),
            QCryptographicHash::hash("MZ-installer-bytes", QCryptographicHash::Sha256).toHex() +
                ' ');
        // No client package was given: neither it nor a digest of nothing.
        QCOMPARE(get(QStringLiteral("/deb/otokorvel.deb")).status, 404);
        QCOMPARE(get(QStringLiteral("/deb/otokorvel.deb.sha256")).status, 404);
    }

    void errors_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown page") << QByteArray("GET /yok.html HTTP/1.1\r\n\r\n") << 404;
        QTest::newRow("malformed") << QByteArray("HELLO\r\n\r\n") << 400;
        QTest::newRow("method") << QByteArray("DELETE / HTTP/1.1\r\n\r\n") << 405;
        // The declared length is 9,999,999 and no body bytes follow, so the 413 must come from the
        // header alone.
        QTest::newRow("huge body")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: 9999999\r\n\r\n") << 413;
    }
    void errors()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        QCOMPARE(get(request).status, status);
        // After each bad request the main page must still answer 200, showing that the bad request
        // did not stop the server.
        QCOMPARE(get(QStringLiteral("/")).status, 200);
    }

    void missingInstallerIs404()
    {
        // A fixture without `--installer`, separate from `f`.
        ServerFixture bare;
        QVERIFY(bare.started());
        QTcpSocket s;
        s.connectToHost("127.0.0.1", quint16(bare.server().httpPort()));
        QVERIFY(s.waitForConnected(5000));
        s.write("GET /exe/OtoKorvelSetup.exe HTTP/1.1\r\n\r\n");
        QVERIFY(s.waitForReadyRead(5000));
        // Only the status line is checked: with no installer configured the download path must
        // answer 404.
        QVERIFY(s.readAll().startsWith("HTTP/1.1 404"));
    }

    void bindWorkstation()
    {
        // `runTool` returns 0 when the tool succeeds. Binding NEW-PC-7 to USTA must then be
        // visible through `f->session`.
        QCOMPARE(f->server().runTool({"bind-workstation", "NEW-PC-7", "USTA"}), 0);
        QCOMPARE(f->session("NEW-PC-7").ADI(), QStringLiteral("USTA"));
        // An unknown user must make the tool fail, and no session may exist for NEW-PC-8
        // afterwards.
        QVERIFY(f->server().runTool({"bind-workstation", "NEW-PC-8", "NOBODY"}) != 0);
        QVERIFY(!f->session("NEW-PC-8").Varmi());
    }
};

QTEST_MAIN(tst_ServerWeb)
#include "tst_ServerWeb.moc"
