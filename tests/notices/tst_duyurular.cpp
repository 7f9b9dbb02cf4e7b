#include "AnimatedPicture.h"
#include "BildirimTestleri.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DuyuruSekmesi.h"
#include "GridClicks.h"
#include "OtoKorvelB2B.h"
#include "TabSheet.h"
#include "WebEngineTestMain.h"

#include <QLineEdit>

using namespace remote;
using namespace ui;
using namespace BildirimTestleri;

namespace {

using Shown = ScriptedPresenter::Shown;

/// The announcements tab's parts.
struct Duyurular
{
    explicit Duyurular(const TForm1& w)
        : sheet(MainWindowParts(w).sPageControl1->sTabSheetduyuru),
          grid(part<DataGrid>(w, "cxGridduyuru")), veri(part<ClientDataSet>(w, "duyurular")),
          busy(part<AnimatedPicture>(w, "gifduyuru")),
          sekme(part<DuyuruSekmesi>(w, sheet->objectName()))
    {
    }
    TabSheet* sheet;
    DataGrid* grid;
    ClientDataSet* veri;
    AnimatedPicture* busy;
    DuyuruSekmesi* sekme;
};

/// Shows the announcements tab (after another one) and waits for its fetch.
bool goster(MainWindowFixture& f)
{
    WorkTabs& tabs = *MainWindowParts(f.w()).sPageControl1;
    tabs.setActiveSheet(tabs.sstoklistesi);
    tabs.setActiveSheet(tabs.sTabSheetduyuru);
    return f.bosta();
}

} // namespace

/// The announcements tab against a real server: the opening screens as pictures, fetched on
/// every showing, and what a double-click on one does.
class TestDuyurular : public QObject
{
    Q_OBJECT

private slots:
    void listIsFetchedOnEveryShowing();
    void actions_data();
    void actions();
    void failedFetchKeepsTheRows_data();
    void failedFetchKeepsTheRows();
};

void TestDuyurular::listIsFetchedOnEveryShowing()
{
    MainWindowFixture f;
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    const Duyurular d(f.w());
    QCOMPARE(d.grid->rowHeight(), 405);
    QCOMPARE(d.grid->columnWidth(DuyuruSekmesi::Duyuru), 605);
    QCOMPARE(d.grid->visibleColumns().size(), 1);

    WorkTabs& tabs = *MainWindowParts(f.w()).sPageControl1;
    tabs.setActiveSheet(tabs.sTabSheetduyuru);
    // While the list comes the grid takes no clicks and the busy animation runs.
    QVERIFY(!d.grid->isEnabled() && d.busy->isVisible());
    QVERIFY(f.bosta());
    QVERIFY(d.grid->isEnabled() && d.busy->isHidden());
    const QList<QVariantList> ekranlar =
        f.server.sql("SELECT BASLIK, ARAMA, RESIM FROM DUYURU ORDER BY SIRANO");
    QCOMPARE(d.veri->RecordCount(), ekranlar.size());
    QCOMPARE(d.grid->rowCount(), ekranlar.size());
    for (int row = 0; row < ekranlar.size(); ++row) {
        const RowValues values = d.grid->rowValues(row);
        QCOMPARE(values.text(DuyuruSekmesi::Baslik), ekranlar[row][0].toString());
        QCOMPARE(values.text(DuyuruSekmesi::Arama), ekranlar[row][1].toString());
        // The picture arrives decoded, as the server keeps it.
        QCOMPARE(values.value(DuyuruSekmesi::Duyuru).toByteArray(),
                 ekranlar[row][2].toByteArray());
    }
    // Shown again: fetched again, the rows replaced.
    f.server.sql("DELETE FROM DUYURU WHERE SIRANO > 2");
    QVERIFY(goster(f));
    QCOMPARE(d.grid->rowCount(), 2);
    f.server.sql("DELETE FROM DUYURU");
    QVERIFY(goster(f));
    QCOMPARE(d.grid->rowCount(), 0);
    QVERIFY(f.presenter.entries().isEmpty());
    // No focused row: a double-click does nothing.
    d.sekme->cxGridduyuruBandedDuyuruDblClick();
    QCOMPARE(tabs.activeSheet(), tabs.sTabSheetduyuru);
}

void TestDuyurular::actions_data()
{
    QTest::addColumn<QString>("arama");
    QTest::addColumn<QString>("sekme");
    QTest::addColumn<QString>("aranan");

    const auto satir = [](const char* ad, const QString& arama, const QString& sekme,
                          const QString& aranan) {
        QTest::newRow(ad) << arama << sekme << aranan;
    };
    satir("campaign", "#KAMPANYA#", "skampanyali", "");
    satir("new products", "#YENİ#", "syeniler", "");
    satir("part name", "FREN BALATASI", "sstoklistesi", "FREN BALATASI");
    // The search box takes upper case only, as typed or set.
    satir("tag in lower case", "#kampanya#", "sstoklistesi", "#KAMPANYA#");
    satir("tag after a blank", " #YENİ#", "sstoklistesi", " #YENİ#");
    satir("blanks", "   ", "sTabSheetduyuru", "");
    satir("none", "", "sTabSheetduyuru", "");
}

void TestDuyurular::actions()
{
    QFETCH(QString, arama);
    QFETCH(QString, sekme);
    QFETCH(QString, aranan);
    MainWindowFixture f;
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    // The second announcement carries the action and has no picture: it still reacts.
    f.server.sql("UPDATE DUYURU SET ARAMA = ?, RESIM = ? WHERE SIRANO = 2",
                 {arama, QByteArray("")});
    const Duyurular d(f.w());
    QVERIFY(goster(f));
    QVERIFY(d.grid->rowValues(1).value(DuyuruSekmesi::Duyuru).toByteArray().isEmpty());
    doubleClickCell(*d.grid, 1, DuyuruSekmesi::Duyuru);
    QVERIFY(f.bosta());
    const MainWindowParts m(f.w());
    QCOMPARE(m.sPageControl1->activeSheet()->objectName(), sekme);
    QCOMPARE(m.araedit->text(), aranan);
    if (!aranan.isEmpty()) {
        // The search ran as "Ara" runs it.
        QTRY_VERIFY(m.araedit->isEnabled());
        QCOMPARE(m.stok->RecordCount() > 0, aranan == "FREN BALATASI");
    }
    QVERIFY(f.presenter.entries().isEmpty());
}

void TestDuyurular::failedFetchKeepsTheRows_data()
{
    QTest::addColumn<QStringList>("hata");
    QTest::addColumn<int>("denemeler");
    QTest::addColumn<Shown>("gosterim");
    QTest::addColumn<QString>("mesaj");

    // The tab's own message after eleven refused attempts; the server's error as it is.
    QTest::newRow("no connection") << QStringList() << 11 << Shown::Dialog
                                   << "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!";
    QTest::newRow("server error") << QStringList{"--fault",
                                                 "error:AcilisEkranlarVer2:Duyurular okunamadı"}
                                  << 0 << Shown::Error << "Duyurular okunamadı";
}

void TestDuyurular::failedFetchKeepsTheRows()
{
    QFETCH(QStringList, hata);
    QFETCH(int, denemeler);
    QFETCH(Shown, gosterim);
    QFETCH(QString, mesaj);
    MainWindowFixture f(hata);
    QVERIFY2(f.login("DEMO-BAYI"), qPrintable(f.error()));
    const Duyurular d(f.w());
    QVERIFY(goster(f));
    const int rows = d.grid->rowCount();
    f.presenter.clear();
    bool kullanilir = false;
    f.presenter.onShow([&](const ScriptedPresenter::Entry& e) {
        if (e.text == mesaj)
            kullanilir = d.grid->isEnabled() && d.busy->isHidden();
    });

    if (denemeler > 0)
        f.w().bagc.Port = QStringLiteral("1"); // nothing listens there
    QVERIFY(goster(f));
    QCOMPARE(f.presenter.count(Shown::Message), denemeler);
    QCOMPARE(f.presenter.entries().size(), denemeler + 1);
    QCOMPARE(f.presenter.entries().last().shown, gosterim);
    QCOMPARE(f.presenter.texts().last(), mesaj);
    QVERIFY(kullanilir);
    QCOMPARE(d.grid->rowCount(), rows);
}

WEBENGINE_TEST_MAIN_WITH(TestDuyurular, OtoKorvelB2B)
#include "tst_duyurular.moc"
