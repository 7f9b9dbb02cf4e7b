// The web picture control against a local HTTP server: the content-type table, the HTTP
// status ignored, one request per distinct address, and no late picture after destruction.
#include "TAsyncResim.h"
#include "TestPictures.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

/// What the server answers on one path.
struct Route
{
    // Sent verbatim after "HTTP/1.0", so a test can send an error status with a picture body.
    QByteArray status = "200 OK";
    // Empty means no Content-Type header is sent at all.
    QByteArray contentType;
    QByteArray body;
    int bodyDelayMs = 0; // headers at once, the body later
};

/// A tiny HTTP/1.0 server: one response per connection, counting requests per path and
/// noticing clients that hang up before the body was sent.
class TinyHttpServer : public QObject
{
public:
    // Connected before listen so no early connection is missed; listening on LocalHost picks any
    // free port.
    TinyHttpServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &TinyHttpServer::accept);
        m_server.listen(QHostAddress::LocalHost);
    }
    QString url(const QString& path) const
    {
        // The path is appended as given, query string included.
        return QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    // A later route for the same path replaces the earlier one.
    void route(const QByteArray& path, Route r) { m_routes[path] = std::move(r); }
    // Paths that were never asked for count 0.
    int requests(const QByteArray& path) const { return m_requests.value(path); }
    // Counts delayed bodies whose client had gone before the timer fired.
    int hangUps() const { return m_hangUps; }

private:
    // One newConnection signal can stand for several sockets, so the loop drains them all; each
    // socket deletes itself once the peer disconnects.
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }
    // readyRead may deliver a request in pieces, so bytes collect per socket until the blank line
    // that ends the headers.
    void serve(QTcpSocket* socket)
    {
        QByteArray& request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        // The path is the second space-separated word of the request line, e.g. "GET /a HTTP/1.1"
        // gives "/a", query included.
        const QByteArray path = request.split(' ').value(1);
        // One response per connection, so the buffer is dropped once the request is complete.
        m_pending.remove(socket);
        // Counted before routing, so unknown paths are counted as well.
        ++m_requests[path];
        // Unrouted paths get a 404 HTML page.
        const Route r = m_routes.value(path, Route{"404 Not Found", "text/html", "yok"});
        QByteArray head = "HTTP/1.0 " + r.status + "\r\n";
        if (!r.contentType.isEmpty())
            head += "Content-Type: " + r.contentType + "\r\n";
        // The length is announced up front even when the body is delayed, so the client waits for
        // it.
        head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n\r\n";
        socket->write(head);
        if (r.bodyDelayMs == 0) {
            socket->write(r.body);
            // disconnectFromHost closes only after pending bytes are written, so the body is not
            // cut off.
            socket->disconnectFromHost();
            return;
        }
        // The QPointer turns null once the socket has been deleted after a hang-up, which the
        // timer checks.
        QPointer<QTcpSocket> later(socket);
        QTimer::singleShot(r.bodyDelayMs, this, [this, later, body = r.body] {
            // A deleted or disconnected socket means the client gave up before the body arrived.
            if (!later || later->state() != QAbstractSocket::ConnectedState) {
                ++m_hangUps;
                return;
            }
            later->write(body);
            later->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QHash<QByteArray, Route> m_routes;
    QHash<QByteArray, int> m_requests;
    QHash<QTcpSocket*, QByteArray> m_pending;
    int m_hangUps = 0;
};

// Its 1x1 size differs from every served picture, so the tests can tell a replaced picture from a
// kept one by size alone.
QImage placeholder()
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

} // namespace

class AsyncResimTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows show the control accepts PNG, JPEG (any case, also as jpg) and BMP only when the
    // declared type and the bytes agree; it rejects GIF, a type with parameters, HTML, a missing
    // type, bytes that do not decode and an empty body, and it ignores the status.
    void contentTypeDecides_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("replaced");
        const QSize size(64, 48);
        QTest::newRow("png") << QByteArray("200 OK") << QByteArray("image/png")
                             << TestPictures::encoded("PNG", size) << true;
        QTest::newRow("JPEG upper case") << QByteArray("200 OK") << QByteArray("image/JPEG")
                                         << TestPictures::encoded("JPEG", size) << true;
        QTest::newRow("jpg") << QByteArray("200 OK") << QByteArray("image/jpg")
                             << TestPictures::encoded("JPEG", size) << true;
        QTest::newRow("bmp") << QByteArray("200 OK") << QByteArray("image/bmp")
                             << TestPictures::encoded("BMP", size) << true;
        QTest::newRow("gif not understood") << QByteArray("200 OK") << QByteArray("image/gif")
                                            << TestPictures::encoded("GIF", size) << false;
        QTest::newRow("parameters after the type")
            << QByteArray("200 OK") << QByteArray("image/jpeg; charset=binary")
            << TestPictures::encoded("JPEG", size) << false;
        QTest::newRow("html error page") << QByteArray("200 OK") << QByteArray("text/html")
                                         << QByteArray("<html>hata</html>") << false;
        QTest::newRow("no content type")
            << QByteArray("200 OK") << QByteArray() << TestPictures::encoded("PNG", size) << false;
        QTest::newRow("bytes that do not decode")
            << QByteArray("200 OK") << QByteArray("image/png") << QByteArray("not a picture")
            << false;
        QTest::newRow("png under another type") << QByteArray("200 OK") << QByteArray("image/jpeg")
                                                << TestPictures::encoded("PNG", size) << false;
        QTest::newRow("empty body")
            << QByteArray("200 OK") << QByteArray("image/png") << QByteArray() << false;
        QTest::newRow("status ignored") << QByteArray("404 Not Found") << QByteArray("image/png")
                                        << TestPictures::encoded("PNG", size) << true;
    }

    // finished is expected even when the picture is rejected; the placeholder then stays at 1x1.
    void contentTypeDecides()
    {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(bool, replaced);
        TinyHttpServer server;
        server.route("/resimgoster.ashx?id=42", {status, contentType, body});
        TAsyncResim control;
        control.setPicture(placeholder());
        QSignalSpy done(&control, &TAsyncResim::finished);
        control.SetUrl(server.url("/resimgoster.ashx?id=42"));
        QVERIFY(done.wait(5000));
        QCOMPARE(control.picture().size(), replaced ? QSize(64, 48) : QSize(1, 1));
    }

    // Asking twice for the same address while the fetch runs, and once more after it ended, sends
    // one request; only a new address fetches again.
    void sameAddressTwiceIsOneRequest()
    {
        TinyHttpServer server;
        server.route("/a", {"200 OK", "image/png", TestPictures::encoded("PNG", {8, 8})});
        server.route("/b", {"200 OK", "image/png", TestPictures::encoded("PNG", {9, 9})});
        TAsyncResim control;
        QSignalSpy done(&control, &TAsyncResim::finished);
        control.SetUrl(server.url("/a"));
        control.SetUrl(server.url("/a"));
        QVERIFY(done.wait(5000));
        control.SetUrl(server.url("/a"));
        // Gives a wrongly started request time to reach the server before the count is checked.
        QTest::qWait(100);
        QCOMPARE(server.requests("/a"), 1);
        QCOMPARE(control.Url(), server.url("/a"));
        control.SetUrl(server.url("/b"));
        QVERIFY(done.wait(5000));
        QCOMPARE(server.requests("/b"), 1);
        QCOMPARE(control.picture().size(), QSize(9, 9));
    }

    // The cache folder is class-wide, so it is cleared before the comparisons; a failing QCOMPARE
    // returns early and would otherwise leave it set for later tests.
    void aPictureIsFetchedOnceWithACacheFolder()
    {
        TinyHttpServer server;
        server.route("/r", {"200 OK", "image/png", TestPictures::encoded("PNG", {12, 10})});
        QTemporaryDir folder;
        TAsyncResim::setCacheFolder(folder.path());
        const auto load = [&] {
            TAsyncResim control; // a new control for every opening of the detail dialog
            QSignalSpy done(&control, &TAsyncResim::finished);
            control.SetUrl(server.url("/r"));
            return done.wait(5000) ? control.picture().size() : QSize();
        };
        const QSize first = load();
        const QSize second = load();
        TAsyncResim::setCacheFolder(QString());
        QCOMPARE(first, QSize(12, 10));
        QCOMPARE(second, QSize(12, 10));
        QCOMPARE(server.requests("/r"), 1);
        // Without a folder every control fetches again.
        QCOMPARE(load(), QSize(12, 10));
        QCOMPARE(server.requests("/r"), 2);
    }

    // The slow body arrives 300 ms after its headers.
    void latestAddressWins()
    {
        TinyHttpServer server;
        server.route("/slow", {"200 OK", "image/png", TestPictures::encoded("PNG", {8, 8}), 300});
        server.route("/fast", {"200 OK", "image/png", TestPictures::encoded("PNG", {9, 9})});
        TAsyncResim control;
        QSignalSpy done(&control, &TAsyncResim::finished);
        control.SetUrl(server.url("/slow"));
        // Waits until the slow request really reached the server, so the two requests overlap.
        QTRY_COMPARE(server.requests("/slow"), 1);
        control.SetUrl(server.url("/fast"));
        QVERIFY(done.wait(5000));
        // Longer than the 300 ms delay, so a late slow picture would have had its chance to
        // arrive.
        QTest::qWait(500);
        QCOMPARE(control.picture().size(), QSize(9, 9));
    }

    // One hang-up shows the deleted control dropped its connection, and finished never fires for
    // it.
    void destroyedControlGetsNoLatePicture()
    {
        TinyHttpServer server;
        server.route("/slow", {"200 OK", "image/png", TestPictures::encoded("PNG", {8, 8}), 300});
        auto* control = new TAsyncResim;
        int finished = 0;
        connect(control, &TAsyncResim::finished, this, [&finished] { ++finished; });
        control->SetUrl(server.url("/slow"));
        QTRY_COMPARE(server.requests("/slow"), 1);
        delete control; // the dialog closes while the picture is on its way
        QTRY_COMPARE(server.hangUps(), 1);
        QCOMPARE(finished, 0);
    }

    // An empty address must not reach the server; the four display flags are expected to be on by
    // default.
    void emptyAddressRequestsNothing()
    {
        TinyHttpServer server;
        TAsyncResim control;
        control.SetUrl("");
        QTest::qWait(50);
        QCOMPARE(server.requests("/"), 0);
        QVERIFY(control.stretch() && control.proportional() && control.center() &&
                control.transparent());
    }
};

// The control is a widget, so a full QApplication is needed.
QTEST_MAIN(AsyncResimTest)
#include "tst_asyncresim.moc"
