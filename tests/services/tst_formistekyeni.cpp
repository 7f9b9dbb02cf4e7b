/*
 * Checks the request-form window: its fixed layout, that the page the caller passes to SayfaAc is
 * loaded as given, and that Kapat rejects and hides the dialog. The page test serves one HTML
 * reply from a local HTTP server and waits for the view's loadFinished. It skips, rather than
 * fails, where the embedded browser cannot load pages.
 */
#include "LocalHttpServer.h"
#include "Parts.h"
#include "Tformistekyeni.h"
#include "WebEngineTestMain.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

namespace {

// Finds the window's embedded browser by its object name through part; used by the tests that
// touch the page.
QWebEngineView* sitem(const Tformistekyeni& w)
{
    return part<QWebEngineView>(w, "sitem");
}

} // namespace

class TestFormistekyeni : public QObject
{
    Q_OBJECT

private slots:
    void window()
    {
        Tformistekyeni w;
        QCOMPARE(w.size(), QSize(780, 555));
        QCOMPARE(part<QPushButton>(w, "Button1")->text(), QStringLiteral("Kapat"));
        QCOMPARE(part<QPushButton>(w, "Button1")->size(), QSize(131, 39));
        QCOMPARE(part<QWidget>(w, "Panel1")->height(), 41);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The browser fills the window above the panel; the button sits at the panel's left.
        QCOMPARE(sitem(w)->geometry().bottom() + 1, part<QWidget>(w, "Panel1")->geometry().top());
        QCOMPARE(sitem(w)->width(), w.width());
        QVERIFY(part<QPushButton>(w, "Button1")->x() < 10);
    }

    void showsThePageTheCallerSets()
    {
        LocalHttpServer server;
        server.respond("200 OK",
                       "<html><head><title>İstek Formu</title></head><body>form</body></html>",
                       true, "Content-Type: text/html; charset=utf-8\r\n");
        // The query keeps a raw blank in kullanici; the server's request log at the end shows that
        // it was sent as %20.
        const QUrl page(QString::fromLatin1(server.baseAddress()) +
                        QStringLiteral("formmailgonder.aspx?carino=0&kullanici= &id=ABC123"));

        Tformistekyeni w;
        // The spy is attached before SayfaAc so that a load which finishes quickly is not missed.
        QSignalSpy loaded(sitem(w), &QWebEngineView::loadFinished);
        w.setWindowTitle(QStringLiteral("Oto Korvel B2B İstek Formu"));
        w.SayfaAc(page);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Oto Korvel B2B İstek Formu"));
        // The URL is checked at once, before any load has ended.
        QCOMPARE(sitem(w)->url(), page);

        // Skips when no load ends within 30000 ms or the first loadFinished carries false.
        if (!loaded.wait(30000) || !loaded.first().first().toBool())
            QSKIP("the embedded browser cannot load pages in this environment");
        QCOMPARE(sitem(w)->title(), QStringLiteral("İstek Formu"));
        // The first request line must carry the blank encoded as %20; the whole line is printed
        // when it does not.
        QVERIFY2(server.requests().first().startsWith(
                     "GET /formmailgonder.aspx?carino=0&kullanici=%20&id=ABC123 "),
                 server.requests().first());
    }

    void kapatCloses()
    {
        Tformistekyeni w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(part<QPushButton>(w, "Button1"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        // Kapat ends the dialog with the Rejected result.
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }
};

WEBENGINE_TEST_MAIN(TestFormistekyeni)

#include "tst_formistekyeni.moc"
