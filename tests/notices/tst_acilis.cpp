/*
 * Runs the main window's start-up batch against a live test server. It checks which remote methods
 * the batch calls and in what order, what each loader puts on screen, and how retries, dropped
 * calls and broken transfers change the outcome. Tests build a MainWindowFixture with optional
 * fault arguments, often remove the opening advertisement with reklamYok, start the batch with
 * acilisiCalistir, then read the filled areas through Alanlar and the tab captions through
 * sekmeBasliklari. A ModalWatcher answers the advertisement window when it opens. Nabiz counts
 * timer ticks to show that the event loop kept turning during long waits.
 */
#include "AnimatedPicture.h"
#include "BildirimTestleri.h"
#include "ClientDataSet.h"
#include "ModalWatcher.h"
#include "OtoKorvelB2B.h"
#include "PictureBox.h"
#include "TabSheet.h"
#include "Tacilisreklam.h"
#include "Ticker.h"
#include "TickerPanel.h"
#include "WebEngineTestMain.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>

using namespace remote;
using namespace ui;
using namespace BildirimTestleri;

namespace {

using Shown = ScriptedPresenter::Shown;

// The text each failed loader shows in its dialog once its attempts run out.
const QString BaglantiYok = QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

/// The areas the start-up loaders fill.
struct Alanlar
{
    // Looks up the six start-up areas in the window by object name.
    explicit Alanlar(const TForm1& w)
        : kayanyazi(part<Ticker>(w, "kayanyazi")),
          RealTimeMarquee1(part<Ticker>(w, "RealTimeMarquee1")),
          Image3(part<PictureBox>(w, "Image3")), Panel5(part<TickerPanel>(w, "Panel5")),
          RxGIFAnimator1(part<AnimatedPicture>(w, "RxGIFAnimator1")),
          RxGIFAnimator2(part<AnimatedPicture>(w, "RxGIFAnimator2"))
    {
    }
    Ticker* kayanyazi;
    Ticker* RealTimeMarquee1;
    PictureBox* Image3;
    // Its height is 40 for the news line plus the bottom banner's height when one is shown; a
    // 100-pixel banner gives 40 + 100 = 140.
    TickerPanel* Panel5;
    // The header banner; its frame count shows whether its picture loaded, and its height stays
    // 100.
    AnimatedPicture* RxGIFAnimator1;
    // The strip banner; its height is 60 when loaded and 0 when it is absent or still pending.
    AnimatedPicture* RxGIFAnimator2;
};

// Builds a solid-coloured BMP of the given size to serve as banner data; the tests measure its
// size on screen.
QByteArray bitmap(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

int sayi(TestServer& server, const QString& sql)
{
    // Reads the first column of the first row of the query's result as an int; the tests use it
    // for counts.
    return server.sql(sql).value(0).value(0).toInt();
}

/// Counts the turns of the GUI thread's event loop while it lives.
struct Nabiz
{
    Nabiz()
    {
        // Ticks arrive only while the event loop turns, so a blocked GUI thread would leave the
        // count too low.
        QObject::connect(&timer, &QTimer::timeout, [this] { ++atis; });
        // At 100 ms per tick, a 1.5 s hold-back allows about 15 ticks, and more than 30 s of
        // retries allows well over 100.
        timer.start(100);
    }
    QTimer timer;
    int atis = 0;
};

} // namespace

/// The main window's start-up batch against a real server: the news line, the banners, the
/// opening screens' count and the tab counts, in their order, and what an absent or
/// vanishing server does to them.
class TestAcilis : public QObject
{
    Q_OBJECT

private slots:
    void loadersRunInTheirOrder();
    void eachLoaderIsOnScreenBeforeTheNextStarts();
    void serverStoppedBeforeStartUp();
    void serverGoneDuringACall_data();
    void serverGoneDuringACall();
    void newsLine_data();
    void newsLine();
    void bottomBanner_data();
    void bottomBanner();
    void upperBanners_data();
    void upperBanners();
};

void TestAcilis::loadersRunInTheirOrder()
{
    MainWindowFixture f;
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    QStringList reklam;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* pencere = qobject_cast<Tacilisreklam*>(modal);
        // Waits until the advertisement has finished loading before it reads the page label and
        // closes the window.
        if (pencere == nullptr || pencere->yukleniyor())
            return;
        reklam << part<QLabel>(*pencere, "Label2")->text();
        pencere->Button1xxxClick();
    });
    const int once = cagrilar(f.server).size();
    QVERIFY(acilisiCalistir(f));
    // QTRY polls because the advertisement window is answered from the watcher; only its first
    // page is seen before the window is closed.
    QTRY_COMPARE(reklam, QStringList{"1 / 3"});
    // AcilisReklamAdet appears twice: once from the batch and once more when the advertisement
    // opens, before its first page.
    QTRY_COMPARE(cagrilar(f.server).mid(once),
                 QStringList({"KayanYaziGetir", "BannerResimVer", "BannerResimVer2",
                              "BannerResimVer3", "AcilisReklamAdet", "BalonGetir",
                              // the advertisement's first page
                              "AcilisReklamAdet", "AcilisREklamVer"}));

    const Alanlar a(f.w());
    QCOMPARE(a.kayanyazi->itemCount(), 1);
    QCOMPARE(a.kayanyazi->item(0).text,
             f.server.sql("SELECT DEGER FROM AYAR WHERE ANAHTAR = 'KAYANYAZI'")[0][0].toString());
    QVERIFY(a.kayanyazi->isActive());
    QCOMPARE(a.RxGIFAnimator1->frameCount(), 4);
    QVERIFY(a.RxGIFAnimator1->isRunning());
    // The strip's 60 and the panel's 80 (40 for the news line plus a 40-pixel bottom banner)
    // follow from the pictures the server holds.
    QCOMPARE(a.RxGIFAnimator2->height(), 60);
    QVERIFY(a.RxGIFAnimator2->isRunning());
    QCOMPARE(a.Image3->picture().size(), QSize(800, 40));
    QVERIFY(a.RealTimeMarquee1->isVisible() && a.RealTimeMarquee1->isActive());
    QCOMPARE(a.RealTimeMarquee1->height(), 40);
    QCOMPARE(a.Panel5->height(), 80);
    // The counts of the server for this account; the announcements' count overwrote the
    // opening screens' one.
    const QStringList captions = sekmeBasliklari(f.w());
    QCOMPARE(captions[1],
             QString::number(sayi(f.server, "SELECT COUNT(*) FROM SEPET WHERE CARINO = 1200")) +
                 "=Sepet");
    QCOMPARE(captions[4],
             QString::number(sayi(f.server, "SELECT COUNT(*) FROM STOK WHERE YENI = 1")) +
                 "=Yeni Stoklar");
    QCOMPARE(captions[5],
             QString::number(sayi(f.server, "SELECT COUNT(*) FROM STOK WHERE KAMPANYA = 1")) +
                 "=Kampanyalı");
    QCOMPARE(captions[6], QStringLiteral("5=Duyurular"));
    // The balances' count only has to be a positive number.
    QVERIFY(QRegularExpression("^[1-9][0-9]*=Bakiyeler$").match(captions[7]).hasMatch());
    QVERIFY(f.presenter.entries().isEmpty());
}

void TestAcilis::eachLoaderIsOnScreenBeforeTheNextStarts()
{
    // Holds back BannerResimVer2 so the test can look at the screen midway through the batch.
    MainWindowFixture f({"--fault", "delay:BannerResimVer2:1500"});
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    reklamYok(f.server);
    const Alanlar a(f.w());
    const Nabiz nabiz;
    f.w().acilisBaslat();
    // While the strip's answer is held back, what came before it is on screen, what comes
    // after it is not, and the window goes on working: another tab fetches meanwhile.
    QTRY_VERIFY(a.RxGIFAnimator1->frameCount() > 0);
    QCOMPARE(a.kayanyazi->itemCount(), 1);
    WorkTabs& tabs = *MainWindowParts(f.w()).sPageControl1;
    tabs.setActiveSheet(tabs.syeniler);
    // Another tab's fetch finishes while the batch is held back, which shows the batch does not
    // block the window.
    QTRY_VERIFY(MainWindowParts(f.w()).YENILER->RecordCount() > 0);
    // The strip and the bottom banner have not loaded yet: the strip has no height, and the panel
    // holds only the news line.
    QCOMPARE(a.RxGIFAnimator2->height(), 0);
    QCOMPARE(a.Panel5->height(), TickerPanel::NewsHeight);
    QVERIFY(!cagrilar(f.server).contains("BannerResimVer3"));
    QVERIFY(f.bosta());
    QCOMPARE(a.RxGIFAnimator2->height(), 60);
    QCOMPARE(a.Panel5->height(), 80);
    // At least 10 ticks of 100 ms must fall within the 1.5 s hold-back.
    QVERIFY(nabiz.atis >= 10);
}

void TestAcilis::serverStoppedBeforeStartUp()
{
    MainWindowFixture f;
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    const QStringList captions = sekmeBasliklari(f.w());
    int reklamlar = 0;
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* pencere = qobject_cast<Tacilisreklam*>(modal)) {
            ++reklamlar;
            pencere->Button1xxxClick();
        }
    });
    f.w().bagc.Port = QStringLiteral("1"); // nothing listens there
    const Nabiz nabiz;
    // The 60 s allowance covers six loaders, each of which retries before giving up.
    QVERIFY(acilisiCalistir(f, 60000));

    // Every loader tries eleven times and then tells the user; none changes anything.
    QCOMPARE(f.presenter.count(Shown::Message), 6 * 11);
    // Each of the six loaders ends with one dialog showing BaglantiYok, and none reports an Error.
    QCOMPARE(f.presenter.count(Shown::Dialog), 6);
    QCOMPARE(f.presenter.count(Shown::Error), 0);
    for (const auto& entry : f.presenter.entries()) {
        if (entry.shown == Shown::Dialog)
            QCOMPARE(entry.text, BaglantiYok);
    }
    const Alanlar a(f.w());
    QCOMPARE(a.kayanyazi->itemCount(), 0);
    QCOMPARE(a.RxGIFAnimator1->frameCount(), 0);
    QCOMPARE(a.RxGIFAnimator2->height(), 0);
    QCOMPARE(a.Panel5->height(), TickerPanel::NewsHeight);
    QVERIFY(a.RealTimeMarquee1->isHidden());
    QCOMPARE(sekmeBasliklari(f.w()), captions);
    // The advertisement's count never arrived, so no advertisement window opened.
    QCOMPARE(reklamlar, 0);
    // The window kept running all the while (the attempts take more than 30 seconds).
    QVERIFY(nabiz.atis > 100);
}

void TestAcilis::serverGoneDuringACall_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("hatalar");
    QTest::addColumn<bool>("sayilarGeldi");
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("reklam");

    // The news line and the counts do not catch a broken call: the batch ends there, the
    // advertisement follows if its count came, and the error is shown after it. A banner or
    // the opening screens' count is silently left out.
    QTest::newRow("news line") << "KayanYaziGetir" << 1 << false << 40 << 0;
    QTest::newRow("bottom banner") << "BannerResimVer3" << 0 << true << 40 << 1;
    QTest::newRow("opening screens") << "AcilisReklamAdet" << 0 << true << 80 << 0;
    QTest::newRow("counts") << "BalonGetir" << 1 << false << 80 << 1;
}

void TestAcilis::serverGoneDuringACall()
{
    QFETCH(QString, method);
    QFETCH(int, hatalar);
    QFETCH(bool, sayilarGeldi);
    QFETCH(int, panel);
    QFETCH(int, reklam);
    // The fault breaks off the call of the named method.
    MainWindowFixture f({"--fault", "drop:" + method});
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    int reklamlar = 0;
    // Stays -1 until an advertisement opens. It then records how many errors had been shown by
    // that time, so the test can tell that the error came after the advertisement.
    int reklamdakiHatalar = -1;
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* pencere = qobject_cast<Tacilisreklam*>(modal)) {
            ++reklamlar;
            reklamdakiHatalar = f.presenter.count(Shown::Error);
            pencere->Button1xxxClick();
        }
    });
    QVERIFY(acilisiCalistir(f));
    QCOMPARE(f.presenter.count(Shown::Error), hatalar);
    QCOMPARE(reklamdakiHatalar, reklam > 0 ? 0 : -1);
    QCOMPARE(f.presenter.count(Shown::Dialog), 0);
    // The basket caption stays the bare "Sepet" unless the counts arrived and put a number before
    // it.
    QCOMPARE(sekmeBasliklari(f.w())[1] != "Sepet", sayilarGeldi);
    QCOMPARE(reklamlar, reklam);
    QCOMPARE(Alanlar(f.w()).Panel5->height(), panel);
}

void TestAcilis::newsLine_data()
{
    QTest::addColumn<QString>("yazi");
    QTest::addColumn<bool>("gosterilir");

    QTest::newRow("empty") << "" << false;
    // Text that holds only blanks and control characters produces no item.
    QTest::newRow("blanks and control characters") << QString(" \t\r\n\x01  ") << false;
    QTest::newRow("leading blanks and markup")
        << "   <b>Fren</b> balatalarında <font color=\"red\">%15</font> indirim" << true;
    QTest::newRow("plain") << "Depomuz cumartesi açıktır" << true;
}

void TestAcilis::newsLine()
{
    QFETCH(QString, yazi);
    QFETCH(bool, gosterilir);
    MainWindowFixture f;
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    reklamYok(f.server);
    f.server.sql("UPDATE AYAR SET DEGER = ? WHERE ANAHTAR = 'KAYANYAZI'", {yazi});
    QVERIFY(acilisiCalistir(f));
    const Ticker& kayanyazi = *Alanlar(f.w()).kayanyazi;
    QVERIFY(kayanyazi.isActive());
    QCOMPARE(kayanyazi.itemCount(), gosterilir ? 1 : 0);
    if (!gosterilir)
        return;
    // One item, as the server wrote it, blanks kept; its markup is rendered, not shown.
    QCOMPARE(kayanyazi.item(0).text, yazi);
    QCOMPARE(kayanyazi.item(0).style, TickerItem::Style::Html);
    // Rendered markup is narrower than the raw trimmed text with its tags, which shows the tags
    // were not drawn as text.
    if (yazi.contains('<'))
        QVERIFY(kayanyazi.contentWidth() <
                QFontMetrics(kayanyazi.font()).horizontalAdvance(yazi.trimmed()));
}

void TestAcilis::bottomBanner_data()
{
    QTest::addColumn<QByteArray>("veri");
    QTest::addColumn<QStringList>("hata");
    QTest::addColumn<int>("panel");

    // A 300×100 bitmap: its height sets the panel to 40 + 100 = 140, and its width sets the
    // ticker's content width.
    const QByteArray yuzPiksel = bitmap({300, 100});
    QTest::newRow("none announced") << QByteArray() << QStringList() << 40;
    QTest::newRow("10 bytes") << yuzPiksel.left(10) << QStringList() << 40;
    QTest::newRow("100 pixels high") << yuzPiksel << QStringList() << 140;
    QTest::newRow("no bitmap") << QByteArray(64, 'x') << QStringList() << 40;
    // The transfer of BannerResimVer3 is cut short, so the whole picture never arrives and the
    // panel stays at 40.
    QTest::newRow("transfer broken off")
        << yuzPiksel << QStringList{"--fault", "short-stream:BannerResimVer3:100"} << 40;
}

void TestAcilis::bottomBanner()
{
    QFETCH(QByteArray, veri);
    QFETCH(QStringList, hata);
    QFETCH(int, panel);
    MainWindowFixture f(hata);
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    reklamYok(f.server);
    if (veri.isEmpty())
        f.server.sql("DELETE FROM BANNER WHERE NO = 3");
    else
        f.server.sql("UPDATE BANNER SET VERI = ? WHERE NO = 3", {veri});
    QVERIFY(acilisiCalistir(f));
    const Alanlar a(f.w());
    QCOMPARE(a.Panel5->height(), panel);
    // The marquee is shown only when the panel is taller than the news line's 40.
    QCOMPARE(a.RealTimeMarquee1->isVisible(), panel > 40);
    QCOMPARE(a.RealTimeMarquee1->height(), panel - 40);
    QCOMPARE(a.kayanyazi->height(), 40);
    if (panel > 40) {
        // The ticker scrolls the banner's picture as its item.
        QCOMPARE(a.RealTimeMarquee1->contentWidth(), 300);
        QVERIFY(a.RealTimeMarquee1->isActive());
    }
    QVERIFY(f.presenter.entries().isEmpty());
}

void TestAcilis::upperBanners_data()
{
    QTest::addColumn<int>("no");
    QTest::addColumn<bool>("bos");
    QTest::addColumn<QStringList>("hata");
    QTest::addColumn<int>("kareler");
    QTest::addColumn<int>("serit");

    // Columns: the banner number to delete, whether to delete it (rows with 0 delete nothing),
    // fault arguments, the header frames expected, and the strip height.
    QTest::newRow("both") << 0 << false << QStringList() << 4 << 60;
    QTest::newRow("no header banner") << 1 << true << QStringList() << 0 << 60;
    QTest::newRow("no strip") << 2 << true << QStringList() << 4 << 0;
    QTest::newRow("header broken off")
        << 0 << false << QStringList{"--fault", "short-stream:BannerResimVer:1"} << 0 << 60;
    QTest::newRow("strip broken off")
        << 0 << false << QStringList{"--fault", "short-stream:BannerResimVer2:1"} << 4 << 0;
}

void TestAcilis::upperBanners()
{
    QFETCH(int, no);
    QFETCH(bool, bos);
    QFETCH(QStringList, hata);
    QFETCH(int, kareler);
    QFETCH(int, serit);
    MainWindowFixture f(hata);
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    reklamYok(f.server);
    if (bos)
        f.server.sql("DELETE FROM BANNER WHERE NO = ?", {no});
    QVERIFY(acilisiCalistir(f));
    const Alanlar a(f.w());
    QCOMPARE(a.RxGIFAnimator1->frameCount(), kareler);
    // The header keeps a height of 100 even when it has no frames.
    QCOMPARE(a.RxGIFAnimator1->height(), 100);
    QCOMPARE(a.RxGIFAnimator2->frameCount() > 0, serit > 0);
    QCOMPARE(a.RxGIFAnimator2->height(), serit);
    QVERIFY(f.presenter.entries().isEmpty());
}

WEBENGINE_TEST_MAIN_WITH(TestAcilis, OtoKorvelB2B)
#include "tst_acilis.moc"
