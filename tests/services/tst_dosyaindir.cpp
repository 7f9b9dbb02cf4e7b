/*
 * Tests the Tdosyaindir update window against a LocalHttpServer. Each Fixture points XDG_DATA_HOME
 * at a temporary folder and OTOKORVEL_DOWNLOAD_BASE at its server; the expected download address
 * and target path follow from these. RecordingSeams records the programs opened and the exit
 * codes, and ScriptedPresenter records the messages shown. A typical test scripts the server,
 * builds the window, calls FormActivate or show, then waits for the events. Success means the
 * installer is saved, its SHA-256 is checked against the published digest, the installer is opened
 * and the program ends. Every failure must end the program with one error shown, nothing saved and
 * nothing opened.
 */
#include "LocalHttpServer.h"
#include "Parts.h"
#include "RecordingSeams.h"
#include "ScriptedPresenter.h"
#include "Tdosyaindir.h"
#include "TestFiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr qint64 MiB = 1024 * 1024;

/// A 4 MiB installer whose bytes differ from position to position.
QByteArray installerBytes()
{
    // The value cycles with period 251, which divides no power of two. Bytes written at a wrong
    // offset therefore differ: for example, i=9 gives 279 % 251 = 28.
    QByteArray bytes(4 * MiB, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 31 % 251);
    return bytes;
}

/// A download server, a private local application-data folder and recording seams.
struct Fixture
{
    QTemporaryDir dataHome;
    LocalHttpServer server;
    ScriptedPresenter presenter;
    RecordingSeams seams;

    Fixture()
    {
        // Set before any window is built. Each Fixture has a new server port and overwrites the
        // earlier value.
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        qputenv("OTOKORVEL_DOWNLOAD_BASE", server.baseAddress());
    }

    /// Publishes the SHA-256 of `content` beside the file `fileName` in `folder`.
    void publishDigest(const QByteArray& content, const QByteArray& folder = "exe/",
                       const QByteArray& fileName = "OtoKorvelSetup.exe")
    {
        // The digest file is one "hex  name" line with two spaces, placed at the file's path plus
        // ".sha256".
        server.respondAt("/" + folder + fileName + ".sha256", "200 OK",
                         QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex() +
                             "  " + fileName + "\n");
    }
};

const QString Target = QStringLiteral("OtoKorvelSetup.exe");
// Built once at start-up, before any Fixture sets the variables. window() checks that its address
// and target path still follow the current Fixture.
const Tdosyaindir::Package Windows = Tdosyaindir::Package::windows();

/// Runs the Windows update against `f`'s server and checks that it ends the program with
/// `error` shown, nothing saved and nothing started.
void endsWithNothingSaved(Fixture& f, const QString& error)
{
    // The 10 is the server version, as in window_data.
    Tdosyaindir w(nullptr, 10, Windows);
    w.FormActivate();
    // Even a failed update ends the program, with exit code 0 recorded exactly once.
    QTRY_COMPARE_WITH_TIMEOUT(f.seams.exitCodes(), QList<int>({0}), 10000);
    QVERIFY(f.seams.opened().isEmpty());
    QVERIFY(!QFile::exists(f.dataHome.filePath(Target)));
    // The whole text is checked: the fixed prefix followed by exactly `error`.
    QCOMPARE(f.presenter.texts(), QStringList(QStringLiteral("Hata Oluştu !\r\nHata: ") + error));
    QCOMPARE(f.presenter.entries().first().shown, ScriptedPresenter::Shown::Error);
}

} // namespace

class TestDosyaindir : public QObject
{
    Q_OBJECT

private slots:
    // Turkish formatting gives the decimal comma in "50,00" and "2,00".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void window_data()
    {
        QTest::addColumn<int>("serverVersion");
        QTest::addColumn<QString>("versionLine");
        // Only the server's version varies the last label line; the "-9" is the same for both
        // rows.
        QTest::newRow("newer server") << 10 << "Version: 10-9";
        QTest::newRow("older server") << 7 << "Version: 7-9";
    }

    void window()
    {
        QFETCH(int, serverVersion);
        QFETCH(QString, versionLine);
        Fixture f;
        Tdosyaindir w(nullptr, serverVersion, Windows);
        QCOMPARE(w.windowTitle(), QStringLiteral("Dosya İndir"));
        QCOMPARE(w.size(), QSize(543, 309));
        QCOMPARE(part<QLabel>(w, "sLabel1")->text().split(QLatin1Char('\n')),
                 QStringList({"Oto Korvel B2B Programının", "Yeni versiyonu indirilecektir",
                              "Lütfen Bekleyiniz...!", versionLine}));
        QCOMPARE(part<QLabel>(w, "bilgi")->text(), QStringLiteral("bilgi"));
        QCOMPARE(part<QProgressBar>(w, "ProgressBar1")->value(), 0);
        QCOMPARE(Windows.address().toString(),
                 QString::fromLatin1(f.server.baseAddress() + "exe/OtoKorvelSetup.exe"));
        QCOMPARE(Windows.targetPath(), f.dataHome.filePath(Target));
        // Building the window alone must not contact the server.
        QVERIFY(f.server.requests().isEmpty()); // nothing starts before activation
    }

    void progress_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("read");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("barMaximum");
        QTest::addColumn<int>("barValue");
        // 2 MiB of 4 MiB gives 50,00 percent and 2,00/4,00 Mb. The bar works in bytes while the
        // length fits an int.
        QTest::newRow("half of 4 MiB")
            << 4 * MiB << 2 * MiB << "Bilgi: %50,00  İndirilen: 2,00/4,00 Mb" << int(4 * MiB)
            << int(2 * MiB);
        // 1000 of 3000 bytes gives 33,33 percent. Both sizes round to 0,00 Mb.
        QTest::newRow("a third") << 3000LL << 1000LL << "Bilgi: %33,33  İndirilen: 0,00/0,00 Mb"
                                 << 3000 << 1000;
        // 3072 MiB exceeds an int, so the bar is scaled down by 1024: maximum 3,145,728 and value
        // 1,572,864. The 1536,00 must show no thousands separator.
        QTest::newRow("beyond the bar's integers, no grouping")
            << 3072 * MiB << 1536 * MiB << "Bilgi: %50,00  İndirilen: 1536,00/3072,00 Mb"
            << int(3 * MiB) << int(1536 * 1024);
        // An unknown (-1) or zero length must leave the label at "bilgi" and the bar at 100
        // maximum, 0 value.
        QTest::newRow("unknown length") << -1LL << 5000LL << "bilgi" << 100 << 0;
        QTest::newRow("zero length") << 0LL << 0LL << "bilgi" << 100 << 0;
    }

    void progress()
    {
        QFETCH(qint64, length);
        QFETCH(qint64, read);
        Fixture f;
        Tdosyaindir w(nullptr, 10, Windows);
        // Called directly, with no network involved.
        w.NetHTTPClient1ReceiveData(length, read);
        QTEST(part<QLabel>(w, "bilgi")->text(), "text");
        QTEST(part<QProgressBar>(w, "ProgressBar1")->maximum(), "barMaximum");
        QTEST(part<QProgressBar>(w, "ProgressBar1")->value(), "barValue");
    }

    void downloadsShowsProgressAndStartsInstaller()
    {
        Fixture f;
        const QByteArray installer = installerBytes();
        f.server.respond("200 OK", installer);
        f.publishDigest(installer);
        // 2,096,128 bytes are sent first, so any early progress report shows less than half.
        f.server.holdAfter(2 * MiB - 1024);
        writeFile(f.dataHome.filePath(Target), "old installer");

        Tdosyaindir w(nullptr, 10, Windows);
        w.FormActivate();
        QTRY_COMPARE(f.server.requests().size(), 1);
        // Qt reports progress at most every 100 ms: let a report fall due, then complete
        // the first half.
        QTest::qWait(300);
        // Brings the transfer to exactly 2,097,152 bytes, the 50,00 percent the label must show.
        f.server.release(2 * MiB);
        QTRY_COMPARE_WITH_TIMEOUT(part<QLabel>(w, "bilgi")->text(),
                                  QStringLiteral("Bilgi: %50,00  İndirilen: 2,00/4,00 Mb"), 10000);
        QCOMPARE(part<QProgressBar>(w, "ProgressBar1")->maximum(), int(4 * MiB));
        QCOMPARE(part<QProgressBar>(w, "ProgressBar1")->value(), int(2 * MiB));
        QVERIFY(!QFile::exists(f.dataHome.filePath(Target))); // the old one is gone
        // Nothing may be opened before the whole file has arrived and been verified.
        QVERIFY(f.seams.events().isEmpty());

        f.server.release();
        // The installer is opened first, then the program ends.
        QTRY_COMPARE_WITH_TIMEOUT(f.seams.events(), QStringList({"open", "end"}), 10000);
        QCOMPARE(readAll(f.dataHome.filePath(Target)), installer);
        QCOMPARE(f.seams.opened().first().target, f.dataHome.filePath(Target));
        QCOMPARE(f.seams.opened().first().parameters, QStringList("/silent"));
        QCOMPARE(f.seams.exitCodes(), QList<int>({0}));
        // A successful update shows no message.
        QVERIFY(f.presenter.entries().isEmpty());
    }

    void requestHeaders()
    {
        Fixture f;
        f.server.respond("200 OK", "MZ installer");
        f.publishDigest("MZ installer");
        Tdosyaindir w(nullptr, 10, Windows);
        w.FormActivate();
        QTRY_COMPARE_WITH_TIMEOUT(f.seams.exitCodes().size(), 1, 10000);
        QCOMPARE(f.server.requests().size(), 2); // the installer, then its digest
        QVERIFY2(
            f.server.requests()[1].startsWith("GET /exe/OtoKorvelSetup.exe.sha256 HTTP/1.1\r\n"),
            f.server.requests()[1]);
        const QByteArray head = f.server.requests().first();
        QVERIFY2(head.startsWith("GET /exe/OtoKorvelSetup.exe HTTP/1.1\r\n"), head);
        // Each header must appear as a whole line between CRLFs, not as part of another line.
        for (const QByteArray& line :
             {QByteArray("Accept: text/html,application/xhtml+xml,application/xml;q=0.9,"
                         "image/webp,image/apng,*/*;q=0.8"),
              QByteArray("Accept-Encoding: gzip, deflate"),
              QByteArray("Accept-Language: en-US,tr-TR;q=0.8,tr;q=0.6,en;q=0.4"),
              QByteArray("User-Agent: Mozilla/5.0 (Windows NT 10.0; Win64; x64) "
                         "AppleWebKit/537.36 (KHTML, like Gecko) Chrome/60.0.3112.32 "
                         "Safari/537.36")})
            QVERIFY2(head.contains("\r\n" + line + "\r\n"), line);
        // The download must send no cookies.
        QVERIFY(!head.contains("Cookie"));
    }

    void compressedAnswer_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("body");
        // Compressed bodies whose Content-Length is the compressed size. The digest is published
        // for the decoded content, so the window must decode before checking and saving.
        QTest::newRow("gzip") << QByteArray("gzip")
                              << QByteArray::fromHex("1f8b0800000000000203f38dd2cdcc2b2e49ccc949"
                                                     "2dd2f51de58c540e003adc048f08020000");
        QTest::newRow("deflate") << QByteArray("deflate")
                                 << QByteArray::fromHex("789cf38dd2cdcc2b2e49ccc9492dd2f51de58c54"
                                                        "0e00b149c059");
    }

    void compressedAnswer()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, body);
        Fixture f;
        f.server.respond("200 OK", body, true, "Content-Encoding: " + encoding + "\r\n");
        f.publishDigest(QByteArray("MZ-installer-").repeated(40));
        Tdosyaindir w(nullptr, 10, Windows);
        w.FormActivate();
        QTRY_COMPARE_WITH_TIMEOUT(f.seams.events(), QStringList({"open", "end"}), 10000);
        QCOMPARE(readAll(f.dataHome.filePath(Target)), QByteArray("MZ-installer-").repeated(40));
    }

    void noContentLength()
    {
        Fixture f;
        const QByteArray installer = installerBytes().left(512 * 1024);
        // No length and the connection closes after the body, so only the close marks the end of
        // the file.
        f.server.respond("200 OK", installer, false);
        f.publishDigest(installer);
        // 102,400 bytes arrive first; with the length unknown, progress must stay at its initial
        // state.
        f.server.holdAfter(100 * 1024);
        Tdosyaindir w(nullptr, 10, Windows);
        w.FormActivate();
        QTRY_COMPARE(f.server.requests().size(), 1);
        QTest::qWait(300); // let the first part arrive
        QCOMPARE(part<QLabel>(w, "bilgi")->text(), QStringLiteral("bilgi"));
        QCOMPARE(part<QProgressBar>(w, "ProgressBar1")->value(), 0);

        f.server.release();
        QTRY_COMPARE_WITH_TIMEOUT(f.seams.events(), QStringList({"open", "end"}), 10000);
        QCOMPARE(readAll(f.dataHome.filePath(Target)), installer);
    }

    void failedAnswerIsNeverInstalled_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<QString>("error");
        QTest::newRow("error page")
            << QByteArray("404 Not Found") << QByteArray("<html><body>Sayfa yok</body></html>")
            << QByteArray() << "Sunucu yanıtı: HTTP 404 Not Found";
        QTest::newRow("server error")
            << QByteArray("500 Internal Server Error") << QByteArray("<html>hata</html>")
            << QByteArray() << "Sunucu yanıtı: HTTP 500 Internal Server Error";
        // A 200 with nothing in it must be refused, not saved as an empty installer.
        QTest::newRow("empty body")
            << QByteArray("200 OK") << QByteArray() << QByteArray() << "Sunucudan boş dosya geldi";
        // The header promises gzip but the bytes are not gzip, so decoding fails.
        QTest::newRow("damaged gzip")
            << QByteArray("200 OK") << QByteArray("MZ not gzip")
            << QByteArray("Content-Encoding: gzip\r\n") << "Sıkıştırılmış dosya açılamadı (gzip)";
        // The request's Accept-Encoding names only gzip and deflate, so "br" must be refused.
        QTest::newRow("encoding not asked for")
            << QByteArray("200 OK") << QByteArray("MZ") << QByteArray("Content-Encoding: br\r\n")
            << "Desteklenmeyen içerik kodlaması: br";
    }

    void failedAnswerIsNeverInstalled()
    {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, headers);
        QFETCH(QString, error);
        Fixture f;
        f.server.respond(status, body, true, headers);
        endsWithNothingSaved(f, error);
    }

    void unverifiedDownloadIsNeverSaved_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("digest");
        QTest::addColumn<QString>("error");
        const QByteArray other =
            QCryptographicHash::hash("MZ other bytes", QCryptographicHash::Sha256).toHex();
        // A well-formed digest of different bytes, so the check itself fails.
        QTest::newRow("digest of other bytes")
            << QByteArray("200 OK") << other + "  OtoKorvelSetup.exe\n"
            << "İndirilen dosya doğrulanamadı: SHA-256 özeti tutmuyor";
        QTest::newRow("no digest published")
            << QByteArray("404 Not Found") << QByteArray("yok")
            << "SHA-256 özeti alınamadı: Sunucu yanıtı: HTTP 404 Not Found";
        // An HTML body in place of a digest line must be refused as invalid.
        QTest::newRow("not a digest") << QByteArray("200 OK") << QByteArray("<html>hata</html>")
                                      << "Sunucudan geçersiz SHA-256 özeti geldi";
        // 63 hex digits, one short of a SHA-256, must be refused as invalid.
        QTest::newRow("digest cut short")
            << QByteArray("200 OK") << other.left(63) << "Sunucudan geçersiz SHA-256 özeti geldi";
    }

    void unverifiedDownloadIsNeverSaved()
    {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, digest);
        QFETCH(QString, error);
        Fixture f;
        f.server.respond("200 OK", "MZ installer");
        // Overrides only the digest path; the installer itself downloads fine.
        f.server.respondAt("/exe/OtoKorvelSetup.exe.sha256", status, digest);
        endsWithNothingSaved(f, error);
    }

    void debianPackageGoesToThePackageManager()
    {
        Fixture f;
        f.server.respond("200 OK", "!<arch>\ndebian-binary");
        // The package comes from "deb/" under its own name and is checked against its own digest.
        f.publishDigest("!<arch>\ndebian-binary", "deb/", "otokorvel.deb");
        Tdosyaindir w(nullptr, 10, Tdosyaindir::Package::debianPackage());
        w.FormActivate();
        QTRY_COMPARE_WITH_TIMEOUT(f.seams.events(), QStringList({"open", "end"}), 10000);
        QVERIFY(f.server.requests().first().startsWith("GET /deb/otokorvel.deb HTTP/1.1\r\n"));
        const QString saved = f.dataHome.filePath(QStringLiteral("otokorvel.deb"));
        QCOMPARE(readAll(saved), QByteArray("!<arch>\ndebian-binary"));
        // The package is handed to pkexec, which runs apt-get to reinstall the saved file.
        QCOMPARE(f.seams.opened().first().target, QStringLiteral("/usr/bin/pkexec"));
        QCOMPARE(f.seams.opened().first().parameters,
                 QStringList({"/usr/bin/apt-get", "install", "--reinstall", "-y", saved}));
    }

    void unreachableServer()
    {
        Fixture f;
        QTcpServer closed;
        // Listening and then closing yields a port with nothing behind it, so the connection is
        // refused.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QByteArray base =
            "http://127.0.0.1:" + QByteArray::number(closed.serverPort()) + "/";
        closed.close();
        // Replaces the base the Fixture set, so the download targets the closed port.
        qputenv("OTOKORVEL_DOWNLOAD_BASE", base);
        Tdosyaindir w(nullptr, 10, Windows);
        w.FormActivate();
        QTRY_COMPARE_WITH_TIMEOUT(f.seams.exitCodes(), QList<int>({0}), 10000);
        QVERIFY(f.seams.opened().isEmpty());
        QCOMPARE(f.presenter.entries().size(), 1);
        QVERIFY(f.presenter.texts().first().startsWith(QStringLiteral("Hata Oluştu !\r\nHata: ")));
        // The fixed prefix is 21 characters. A longer text means a reason follows it.
        QVERIFY(f.presenter.texts().first().size() > 22); // carries the network's reason
    }

    void activationStartsOneDownloadAndHoldsTheWindow()
    {
        Fixture f;
        f.server.respond("200 OK", installerBytes());
        f.publishDigest(installerBytes());
        // The transfer pauses after 1 MiB, so it is still running during the checks below.
        f.server.holdAfter(MiB);
        Tdosyaindir w(nullptr, 10, Windows);
        w.show(); // starts even where the window is never activated
        QTRY_COMPARE(f.server.requests().size(), 1);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Coming back from another window and calling FormActivate again must not start a second
        // download.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.FormActivate();
        QTest::qWait(200);
        QCOMPARE(f.server.requests().size(), 1);

        // The window cannot be closed while the transfer runs.
        w.reject();
        w.close();
        // Both reject and close are ignored while the transfer runs.
        QVERIFY(w.isVisible());
        f.server.release();
        QTRY_COMPARE_WITH_TIMEOUT(f.seams.events(), QStringList({"open", "end"}), 10000);
    }

    void unwritableTargetKeepsWindowWithoutRetry()
    {
        Fixture f;
        f.server.respond("200 OK", "MZ installer");
        f.publishDigest("MZ installer");
        // A folder in the installer's place cannot be removed or replaced by a file.
        QVERIFY(QDir(f.dataHome.path()).mkpath(Target + QStringLiteral("/busy")));
        Tdosyaindir w(nullptr, 10, Windows);
        // show alone starts the download here, too.
        w.show();
        QTRY_COMPARE_WITH_TIMEOUT(f.presenter.entries().size(), 1, 10000);
        QCOMPARE(f.presenter.entries().first().shown, ScriptedPresenter::Shown::Error);
        // The message names the target path. The download must stop without opening anything or
        // ending the program.
        QVERIFY2(
            f.presenter.texts().first().startsWith(
                QStringLiteral("\"%1\" dosyası yazılamadı: ").arg(f.dataHome.filePath(Target))),
            qPrintable(f.presenter.texts().first()));
        QVERIFY(f.seams.events().isEmpty());

        w.FormActivate();
        QTest::qWait(100);
        // Activating again after the error makes no new request: the counts stay at one installer
        // and one digest request.
        QCOMPARE(f.server.requests().size(), 2); // the installer and its digest, once
        w.reject();
        // After the error the window may close, which returns to the login.
        QVERIFY(!w.isVisible()); // closing returns to the login
    }
};

QTEST_MAIN(TestDosyaindir)
#include "tst_dosyaindir.moc"
