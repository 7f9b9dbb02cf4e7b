/*
 * Drives the main window's new-products and campaign tabs against a live test server, checking
 * what each showing of a tab fetches and how the tab looks afterwards. Each test builds a
 * MainWindowFixture, logs in with a workstation name, activates a tab through the page control,
 * and waits with bosta() until the window is idle before it asserts anything. The sekme helper
 * gathers one tab's sheet, grid, dataset, busy picture and caption text. yenidenGoster shows a tab
 * again by switching to the stock list first. Fault arguments given to the fixture hold back or
 * fail a named remote method, and changing the port makes every later connection fail.
 */
#include "AnimatedPicture.h"
#include "KatalogTestleri.h"
#include "OtoKorvelB2B.h"
#include "TabSheet.h"
#include "UrunSekmesi.h"
#include "WebEngineTestMain.h"
#include "WorkTabs.h"

using namespace remote;
using namespace ui;

using namespace KatalogTestleri;

namespace {

/// One of the two product tabs with its parts on the main window.
struct Sekme
{
    TabSheet* sheet;
    DataGrid* grid;
    // The tests compare this dataset's RecordCount with the number in the caption and with the
    // grid's row count.
    ClientDataSet* veri;
    // The tests expect this to be visible while the tab's fetch runs and hidden once the fetch
    // ends.
    AnimatedPicture* busy;
    // The text after "=" in the caption; for example, a tab with 37 rows is expected to read
    // "37=Yeni Stoklar".
    QString name;
};

// Any value other than "yeniler" selects the campaign tab, so a mistyped key silently tests that
// tab.
Sekme sekme(TForm1& w, const QString& which)
{
    const MainWindowParts m(w);
    if (which == QLatin1String("yeniler"))
        return {m.sPageControl1->syeniler, m.cxGrid6, m.YENILER,
                part<AnimatedPicture>(w, "gifyeniler"), QStringLiteral("Yeni Stoklar")};
    return {m.sPageControl1->skampanyali, m.cxkampanyali, m.kampstok,
            part<AnimatedPicture>(w, "gifkampanyali"), QStringLiteral("Kampanyalı")};
}

/// Shows the tab again: another tab first, then this one.
void yenidenGoster(TForm1& w, TabSheet* sheet)
{
    WorkTabs& tabs = *MainWindowParts(w).sPageControl1;
    // Switching to the stock list first makes the following setActiveSheet a real change of tab,
    // so the target sheet is shown anew instead of just staying active.
    tabs.setActiveSheet(tabs.sstoklistesi);
    tabs.setActiveSheet(sheet);
}

} // namespace

/// The new-products and campaign tabs against a real server.
class TestUrunSekmeleri : public QObject
{
    Q_OBJECT

private slots:
    void fetchOnEveryShowing_data();
    void fetchOnEveryShowing();
    void showingAgainDuringAFetchStartsNoSecond();
    void failedConnectionKeepsTheList();
    void remoteErrorIsShownAndLeavesTheCaption();
    void campaignListIsAskedForTheUserType_data();
    void campaignListIsAskedForTheUserType();
};

void TestUrunSekmeleri::fetchOnEveryShowing_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QByteArray>("method");
    // Each row gives the tab key passed to sekme and the remote method whose calls are counted at
    // the end.
    QTest::newRow("new products") << "yeniler" << QByteArray("YenilerVer2");
    QTest::newRow("campaign products") << "kampanyali" << QByteArray("KampanyaliVer2");
}

void TestUrunSekmeleri::fetchOnEveryShowing()
{
    QFETCH(QString, which);
    QFETCH(QByteArray, method);

    MainWindowFixture f;
    QVERIFY2(f.login(QStringLiteral("DEMO-BAYI")), qPrintable(f.error()));
    TForm1& w = f.w();
    const MainWindowParts m(w);
    const Sekme s = sekme(w, which);
    m.sPageControl1->setActiveSheet(s.sheet);
    // The assertions after this rely on the fetch having finished, which is why the test waits for
    // the window to go idle.
    QVERIFY(f.bosta());
    const int rows = s.veri->RecordCount();
    QVERIFY(rows > 0);
    // The caption puts the row count before the tab's name, so the count must agree with the
    // dataset.
    QCOMPARE(s.sheet->caption(), QString::number(rows) + "=" + s.name);
    QCOMPARE(s.grid->rowCount(), rows);
    QVERIFY(s.grid->isEnabled());
    QVERIFY(s.grid->isAttached());
    QVERIFY(s.busy->isHidden());
    // The KDVDAHIL price column must show grouped thousands with two decimals.
    QCOMPARE(s.veri->DisplayFormat(s.veri->FieldIndex(QStringLiteral("KDVDAHIL"))),
             QStringLiteral("#,###,##0.00"));
    // A successful fetch shows no message, dialog or error.
    QVERIFY(f.presenter.entries().isEmpty());

    yenidenGoster(w, s.sheet);
    QVERIFY(f.bosta());
    // Two calls mean one per showing: the tab fetches again each time it is shown and does not
    // reuse its earlier list.
    QCOMPARE(cagriSayisi(f.server, method.constData()), 2);
}

void TestUrunSekmeleri::showingAgainDuringAFetchStartsNoSecond()
{
    // This holds back YenilerVer2's answer, so the second showing happens while the first fetch is
    // still running.
    MainWindowFixture f({QStringLiteral("--fault"), QStringLiteral("delay:YenilerVer2:1500")});
    QVERIFY2(f.login(QStringLiteral("DEMO-BAYI")), qPrintable(f.error()));
    TForm1& w = f.w();
    const MainWindowParts m(w);
    const Sekme s = sekme(w, QStringLiteral("yeniler"));
    m.sPageControl1->setActiveSheet(s.sheet);
    // While the fetch runs, the grid is disabled and detached and the busy picture is visible.
    QVERIFY(!s.grid->isEnabled());
    QVERIFY(!s.grid->isAttached());
    QVERIFY(s.busy->isVisible());
    yenidenGoster(w, s.sheet);
    const UrunSekmesi* yeniler = part<UrunSekmesi>(w, "syeniler");
    // After the tab is shown again, the first fetch is still reported as running.
    QVERIFY(yeniler->calisiyor());
    QVERIFY(f.bosta());
    // Only one call reached the server, so the showing during a running fetch started no second
    // one.
    QCOMPARE(cagriSayisi(f.server, "YenilerVer2"), 1);
    QCOMPARE(s.sheet->caption(), QString::number(s.veri->RecordCount()) + "=Yeni Stoklar");
    QVERIFY(s.grid->isEnabled());
    QVERIFY(s.grid->isAttached());
    QVERIFY(s.busy->isHidden());
    QVERIFY(!yeniler->calisiyor());
}

void TestUrunSekmeleri::failedConnectionKeepsTheList()
{
    MainWindowFixture f;
    QVERIFY2(f.login(QStringLiteral("DEMO-BAYI")), qPrintable(f.error()));
    TForm1& w = f.w();
    const MainWindowParts m(w);
    const Sekme s = sekme(w, QStringLiteral("yeniler"));
    m.sPageControl1->setActiveSheet(s.sheet);
    QVERIFY(f.bosta());
    const QString caption = s.sheet->caption();
    const int rows = s.veri->RecordCount();

    // Port 1 makes every later connection attempt fail.
    w.bagc.Port = QStringLiteral("1"); // nothing listens there
    yenidenGoster(w, s.sheet);
    // The longer wait covers the refused attempts that happen before the tab gives up.
    QVERIFY(f.bosta(30000));
    // Eleven refused attempts, then the tab's own message.
    QCOMPARE(f.presenter.count(ScriptedPresenter::Shown::Message), 11);
    QCOMPARE(f.presenter.texts().last(),
             QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"));
    QCOMPARE(f.presenter.entries().last().kind, 1);
    // A failed refetch leaves the caption, the rows and the grid as the first fetch left them, and
    // the grid stays usable.
    QCOMPARE(s.sheet->caption(), caption);
    QCOMPARE(s.veri->RecordCount(), rows);
    QCOMPARE(s.grid->rowCount(), rows);
    QVERIFY(s.grid->isEnabled());
    QVERIFY(s.busy->isHidden());
}

void TestUrunSekmeleri::remoteErrorIsShownAndLeavesTheCaption()
{
    // This makes KampanyaliVer2 answer with a remote error that carries the given text.
    MainWindowFixture f({QStringLiteral("--fault"),
                         QStringLiteral("error:KampanyaliVer2:Kampanya listesi alınamadı")});
    QVERIFY2(f.login(QStringLiteral("DEMO-BAYI")), qPrintable(f.error()));
    TForm1& w = f.w();
    const MainWindowParts m(w);
    const Sekme s = sekme(w, QStringLiteral("kampanyali"));
    m.sPageControl1->setActiveSheet(s.sheet);
    QVERIFY(f.bosta());
    // Exactly one entry is shown: an Error whose text includes the server's message.
    QCOMPARE(f.presenter.count(ScriptedPresenter::Shown::Error), 1);
    QVERIFY(f.presenter.texts().first().contains(QStringLiteral("Kampanya listesi alınamadı")));
    QCOMPARE(f.presenter.entries().size(), 1);
    // No list arrived, so the caption has no count; the expected title here is "Kampanyalı
    // Stoklar", not the "Kampanyalı" that follows a count.
    QCOMPARE(s.sheet->caption(), QStringLiteral("Kampanyalı Stoklar"));
    QVERIFY(s.grid->isEnabled());
    QVERIFY(s.grid->isAttached());
    // After the error the dataset's controls are enabled again and the busy picture is hidden, so
    // the tab is not left locked.
    QVERIFY(!s.veri->ControlsDisabled());
    QVERIFY(s.busy->isHidden());
}

void TestUrunSekmeleri::campaignListIsAskedForTheUserType_data()
{
    QTest::addColumn<QString>("workstation");
    QTest::addColumn<bool>("quantities");
    // The server shows stock quantities to salesmen only, by the user type it is sent.
    QTest::newRow("dealer") << "DEMO-BAYI" << false;
    QTest::newRow("salesman") << "DEMO-SATICI" << true;
}

void TestUrunSekmeleri::campaignListIsAskedForTheUserType()
{
    QFETCH(QString, workstation);
    QFETCH(bool, quantities);

    MainWindowFixture f;
    QVERIFY2(f.login(workstation), qPrintable(f.error()));
    f.cariSec(1200);
    TForm1& w = f.w();
    const MainWindowParts m(w);
    m.sPageControl1->setActiveSheet(m.sPageControl1->skampanyali);
    QVERIFY(f.bosta());
    double kalan = 0;
    // Sums the KALAN column over every row. A dealer must receive only zero quantities, so the
    // total stays 0; a salesman's total is positive.
    for (int row = 0; row < m.kampstok->RecordCount(); ++row)
        kalan += RowValues(m.kampstok, row).number(QStringLiteral("KALAN"));
    QCOMPARE(kalan > 0, quantities);
}

WEBENGINE_TEST_MAIN_WITH(TestUrunSekmeleri, OtoKorvelB2B)
#include "tst_urunsekmeleri.moc"
