/*
 * Tests the opening slide window against a test server started by MainWindowFixture. After login,
 * each test either runs the start-up batch through acilisiCalistir or opens a Tacilisreklam
 * directly through Pencere. The screens are the DUYURU rows with ACILIS = 1 in SIRANO order, and
 * basliklar reads them back so the window's titles can be compared with the database. ModalWatcher
 * callbacks act on the window once it appears as a modal, so keys and clicks reach it while its
 * modal loop runs. The --fault delay options hold back named server calls long enough for the
 * loading states to be checked.
 */
#include "AcilisReklami.h"
#include "BildirimTestleri.h"
#include "ClientDataSet.h"
#include "ModalWatcher.h"
#include "OtoKorvelB2B.h"
#include "PictureBox.h"
#include "TabSheet.h"
#include "Tacilisreklam.h"
#include "WebEngineTestMain.h"
#include "ZoomPicture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace remote;
using namespace ui;
using namespace BildirimTestleri;

namespace {

/// The slide window on the main window, with its first screen shown.
struct Pencere
{
    // Ac loads the first screen with the main window's connection. The first screen may still be
    // loading when the constructor returns, and bekle waits that out.
    explicit Pencere(TForm1& w) : reklam(&w)
    {
        reklam.Ac(&w, w.bagc);
        reklam.show();
    }
    // Label2 holds the counter as "n / total", for example "1 / 3" on the first of three screens.
    QString sayac() const { return part<QLabel>(reklam, "Label2")->text(); }
    QString baslik() const { return part<QLabel>(reklam, "Label1")->text(); }
    /// Waits until the shown screen has come.
    bool bekle() const
    {
        // After 20 seconds this returns false, which the tests turn into a failure through QVERIFY
        // instead of hanging.
        return QTest::qWaitFor([this] { return !reklam.yukleniyor(); }, 20000);
    }
    Tacilisreklam reklam;
};

// Only rows flagged ACILIS = 1 take part, sorted by SIRANO, so index 0 is the title of screen 1.
QStringList basliklar(TestServer& server)
{
    QStringList titles;
    for (const QVariantList& row :
         server.sql("SELECT BASLIK FROM DUYURU WHERE ACILIS = 1 ORDER BY SIRANO"))
        titles << row[0].toString();
    return titles;
}

/// Clicks the picture of the screen at `sira` once the window has shown it.
ModalWatcher resmeTikla(int sira)
{
    // The callback can run many times for one window. It ignores any other modal and any window
    // that is still loading. Each call that finds the wrong screen pages forward once, so for sira
    // 3 it goes from 1 / 3 to 2 / 3 to 3 / 3 before it clicks the picture.
    return ModalWatcher([sira](QWidget* modal) {
        auto* pencere = qobject_cast<Tacilisreklam*>(modal);
        if (pencere == nullptr || pencere->yukleniyor())
            return;
        // Matching only the "3 /" prefix keeps the check independent of the total.
        if (!part<QLabel>(*pencere, "Label2")->text().startsWith(QString::number(sira) + " /")) {
            pencere->Button2Click();
            return;
        }
        // The point lies inside the 600 by 400 picture that the paging test checks.
        QTest::mouseClick(part<ZoomPicture>(*pencere, "cxImage1"), Qt::LeftButton, {},
                          QPoint(100, 100));
    });
}

} // namespace

/// The opening advertisement against a real server: whether it appears after the start-up
/// batch, its paging by buttons and keys, and what a click on a picture leads to.
class TestAcilisReklam : public QObject
{
    Q_OBJECT

private slots:
    void noScreensNoWindow();
    void pagingStaysWithinTheScreens();
    void keysOtherThanTheArrowsClose_data();
    void keysOtherThanTheArrowsClose();
    void arrowsWaitForTheScreenBeingLoaded();
    void pictureLeadsToItsAction_data();
    void pictureLeadsToItsAction();
};

void TestAcilisReklam::noScreensNoWindow()
{
    MainWindowFixture f({"--fault", "delay:BalonGetir:1000"});
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    reklamYok(f.server);
    int pencereler = 0;
    ModalWatcher watcher([&](QWidget* modal) {
        ++pencereler;
        modal->close();
    });
    const TabSheet* duyurular = MainWindowParts(f.w()).sPageControl1->sTabSheetduyuru;
    f.w().acilisBaslat();
    // The count is the announcements tab's badge until the tab counts come.
    QTRY_COMPARE(duyurular->caption(), QStringLiteral("0=Duyurular"));
    QVERIFY(f.bosta());
    // Once the fixture is idle, the tab counts have replaced the badge, so the batch ran to its
    // end without opening a window.
    QCOMPARE(duyurular->caption(), QStringLiteral("5=Duyurular"));
    // With zero opening screens, the watcher saw no modal and no Tacilisreklam child is left
    // behind.
    QCOMPARE(part<AcilisReklami>(f.w(), "acilisReklami")->_acilisadet, 0);
    QCOMPARE(pencereler, 0);
    QVERIFY(f.w().findChildren<Tacilisreklam*>().isEmpty());
}

void TestAcilisReklam::pagingStaysWithinTheScreens()
{
    MainWindowFixture f;
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    const QStringList titles = basliklar(f.server);
    // The fixture data must hold three opening screens, because the counters below are written for
    // that.
    QCOMPARE(titles.size(), 3);
    Pencere p(f.w());
    QVERIFY(p.bekle());
    QCOMPARE(p.sayac(), QStringLiteral("1 / 3"));
    QCOMPARE(p.baslik(), titles[0]);
    QCOMPARE(part<ZoomPicture>(p.reklam, "cxImage1")->picture().size(), QSize(600, 400));

    auto* onceki = part<QPushButton>(p.reklam, "Button1");
    auto* sonraki = part<QPushButton>(p.reklam, "Button2");
    QTest::mouseClick(onceki, Qt::LeftButton);
    QVERIFY(!p.reklam.yukleniyor()); // nothing before the first
    QCOMPARE(p.sayac(), QStringLiteral("1 / 3"));
    for (int sira = 2; sira <= 3; ++sira) {
        QTest::mouseClick(sonraki, Qt::LeftButton);
        QCOMPARE(p.sayac(), QString("%1 / 3").arg(sira)); // at once
        // While the next screen loads, both buttons are disabled and the gifstokara animation
        // shows.
        QVERIFY(!onceki->isEnabled() && !sonraki->isEnabled());
        QVERIFY(part<QWidget>(p.reklam, "gifstokara")->isVisible());
        QVERIFY(p.bekle());
        QCOMPARE(p.baslik(), titles[sira - 1]);
        QVERIFY(onceki->isEnabled() && sonraki->isEnabled());
    }
    QTest::mouseClick(sonraki, Qt::LeftButton);
    QVERIFY(!p.reklam.yukleniyor()); // nothing after the last
    QCOMPARE(p.sayac(), QStringLiteral("3 / 3"));
    // The arrow keys page like the buttons.
    QTest::keyClick(&p.reklam, Qt::Key_Left);
    QVERIFY(p.bekle());
    QCOMPARE(p.sayac(), QStringLiteral("2 / 3"));
    QCOMPARE(p.baslik(), titles[1]);
    QTest::keyClick(&p.reklam, Qt::Key_Right);
    QVERIFY(p.bekle());
    QCOMPARE(p.baslik(), titles[2]);
    QVERIFY(p.reklam.isVisible());
    // "Kapat".
    QTest::mouseClick(part<QPushButton>(p.reklam, "Button1xxx"), Qt::LeftButton);
    QVERIFY(!p.reklam.isVisible());
    QCOMPARE(p.reklam.result(), Tacilisreklam::Kapandi);
}

void TestAcilisReklam::keysOtherThanTheArrowsClose_data()
{
    QTest::addColumn<int>("tus");

    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("letter") << int(Qt::Key_A);
    QTest::newRow("Shift") << int(Qt::Key_Shift);
    // Only left and right page, so the up arrow closes the window like any other key.
    QTest::newRow("up arrow") << int(Qt::Key_Up);
}

void TestAcilisReklam::keysOtherThanTheArrowsClose()
{
    QFETCH(int, tus);
    MainWindowFixture f;
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    // Each key is sent once the first screen has loaded, and the window must close on it so that
    // acilisiCalistir can finish.
    ModalWatcher watcher([tus](QWidget* modal) {
        auto* pencere = qobject_cast<Tacilisreklam*>(modal);
        if (pencere != nullptr && !pencere->yukleniyor())
            QTest::keyClick(pencere, Qt::Key(tus));
    });
    QVERIFY(acilisiCalistir(f));
    QVERIFY(f.w().findChildren<Tacilisreklam*>().isEmpty());
    // The main window stays as it was.
    const MainWindowParts m(f.w());
    // The key must not reach the main window: the stock list stays active and the search box stays
    // empty, so neither Enter nor a letter started a search.
    QCOMPARE(m.sPageControl1->activeSheet(), m.sPageControl1->sstoklistesi);
    QVERIFY(m.araedit->text().isEmpty());
}

void TestAcilisReklam::arrowsWaitForTheScreenBeingLoaded()
{
    // AcilisREklamVer is held back so the first screen is still loading when the right arrow
    // arrives.
    MainWindowFixture f({"--fault", "delay:AcilisREklamVer:700"});
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    Pencere p(f.w());
    QVERIFY(p.reklam.yukleniyor());
    QTest::keyClick(&p.reklam, Qt::Key_Right);
    QVERIFY(p.reklam.isVisible()); // consumed, not closing
    QVERIFY(p.bekle());
    // The arrow was swallowed, not queued: after loading, the window still shows screen 1 of 3.
    QCOMPARE(p.sayac(), QStringLiteral("1 / 3"));
}

void TestAcilisReklam::pictureLeadsToItsAction_data()
{
    QTest::addColumn<int>("sira");
    QTest::addColumn<QString>("arama");
    QTest::addColumn<QString>("sekme");
    QTest::addColumn<QString>("aranan");

    const auto satir = [](const char* ad, int sira, const QString& arama, const QString& sekme,
                          const QString& aranan) {
        QTest::newRow(ad) << sira << arama << sekme << aranan;
    };
    satir("campaign", 1, "#KAMPANYA#", "skampanyali", "");
    satir("new products", 2, "#YENİ#", "syeniler", "");
    satir("part name", 3, "FREN BALATASI", "sstoklistesi", "FREN BALATASI");
    // A search text of blanks still leads to the stock list, but the search box stays empty.
    satir("blanks", 3, "  ", "sstoklistesi", "");
}

void TestAcilisReklam::pictureLeadsToItsAction()
{
    QFETCH(int, sira);
    QFETCH(QString, arama);
    QFETCH(QString, sekme);
    QFETCH(QString, aranan);
    MainWindowFixture f;
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    // Gives the screen at position sira its action before the start-up batch reads the screens.
    f.server.sql("UPDATE DUYURU SET ARAMA = ? WHERE SIRANO = ?", {arama, sira});
    const ModalWatcher watcher = resmeTikla(sira);
    QVERIFY(acilisiCalistir(f));
    QVERIFY(f.w().findChildren<Tacilisreklam*>().isEmpty());
    const MainWindowParts m(f.w());
    QCOMPARE(m.sPageControl1->activeSheet()->objectName(), sekme);
    QCOMPARE(m.araedit->text(), aranan);
    if (!aranan.isEmpty())
        QTRY_VERIFY(m.araedit->isEnabled() && m.stok->RecordCount() > 0);
    QVERIFY(f.presenter.entries().isEmpty());
}

WEBENGINE_TEST_MAIN_WITH(TestAcilisReklam, OtoKorvelB2B)
#include "tst_acilisreklam.moc"
