/*
 * Drives the quick order window over a dealer's logged-in main window against a running test
 * server. Pasted text, an Excel file or a past order's lines are listed; each line gets a state
 * and, when found, a stock item, and selected lines are added to account 1200's cart, which the
 * tests read back from SEPET by SQL. The Hizli fixture builds both windows, counts cart-refresh
 * signals and wraps listing and adding so each waits for its finishing signal. Between steps,
 * tests change STOK rows directly to make items missing, ambiguous, dearer or out of stock.
 */
#include "BaglantiKontrol.h"
#include "ChosenFile.h"
#include "Database.h"
#include "HizliSatir.h"
#include "KatalogTestleri.h"
#include "ModalWatcher.h"
#include "OtoKorvelB2B.h"
#include "StockItems.h"
#include "TAdaySec.h"
#include "THizliSiparis.h"
#include "TServerMethods1Client.h"
#include "Tayrinti_siparis.h"
#include "WebEngineTestMain.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <xlsxwriter.h>

using namespace remote;
using namespace ui;
using namespace KatalogTestleri;

namespace {

using Durum = HizliSatir::Durum;

/// A dealer's window with a quick order window over it.
struct Hizli
{
    MainWindowFixture f;
    // Created only after a successful login, so every test first checks that h is set.
    std::unique_ptr<THizliSiparis> h;
    // Counts sepetYenilensin signals; one add of forty lines must raise it exactly once.
    int yenileme = 0;

    explicit Hizli(THizliSiparis::Tur tur = THizliSiparis::Tur::HizliSiparis)
    {
        // On a failed login the constructor returns with h left empty.
        if (!f.login(QStringLiteral("DEMO-BAYI")))
            return;
        h = std::make_unique<THizliSiparis>(&f.w(), f.w().bagc, f.w().sbilgi, tur);
        QObject::connect(h.get(), &THizliSiparis::sepetYenilensin, [this] { ++yenileme; });
    }

    QString sql1(const QString& statement, const QVariantList& binds = {})
    {
        const QList<QVariantList> rows = f.server.sql(statement, binds);
        return rows.isEmpty() ? QString() : rows.front().value(0).toString();
    }

    /// Pastes `metin`, lists it and waits for every lookup.
    bool listele(const QString& metin)
    {
        part<QPlainTextEdit>(*h, QStringLiteral("kodlar"))->setPlainText(metin);
        // The spy exists before the click, so a signal sent during ListeleClick itself is caught
        // by the isEmpty() check; otherwise it waits up to 30 seconds.
        QSignalSpy bitti(h.get(), &THizliSiparis::aramaBitti);
        h->ListeleClick();
        return !bitti.isEmpty() || bitti.wait(30000);
    }

    bool ekle()
    {
        // Same pattern as listele(): the spy is armed before the click so a signal sent during the
        // click is not missed.
        QSignalSpy bitti(h.get(), &THizliSiparis::eklemeBitti);
        h->SepeteEkleClick();
        return !bitti.isEmpty() || bitti.wait(30000);
    }

    /// How many of the account's cart lines hold stock item `stokno`, and their quantity.
    double sepetteki(int stokno)
    {
        // Returns only the summed MIKTAR. COALESCE makes it 0 when the account holds none of the
        // item, so before-and-after comparisons work for items not yet in the cart.
        return sql1("SELECT COALESCE(SUM(MIKTAR), 0) FROM SEPET WHERE CARINO = 1200 AND "
                    "STOKNO = ?",
                    {stokno})
            .toDouble();
    }
};

} // namespace

/// The quick order and reorder window against a real server.
class TestHizliSiparis : public QObject
{
    Q_OBJECT

private slots:
    void showsEveryLineWithItsState();
    void severalMatchesAreForTheUserToPick();
    void addsFortyLinesReportingTheOneThatFailed();
    void readsAnExcelFile();
    void reorderShowsTodaysPriceAndStock();
    void orderDetailAsksForItsLines();
    void openedFromTheMenuAndTheCart();
};

void TestHizliSiparis::showsEveryLineWithItsState()
{
    Hizli t;
    QVERIFY(t.h);
    // The codes are read from the seeded database, one per lookup field: barcode, finish code,
    // OEM1 and maker code.
    const QString barkod = t.sql1("SELECT BARKOD FROM STOK WHERE STOKNO = 21");
    const QString kod = t.sql1("SELECT FINISHKOD FROM STOK WHERE STOKNO = 22");
    const QString oem = t.sql1("SELECT OEM1 FROM STOK WHERE STOKNO = 23");
    const QString urun = t.sql1("SELECT URETICIKODU FROM STOK WHERE STOKNO = 24");
    QVERIFY(t.listele(QStringLiteral("Kod;Miktar\n%1;2\n%2;1\n%3;3\nYOK-BOYLE-KOD;1\n%4;1\n"
                                     "\n%5;1\n%1;1\nX-1;0")
                          .arg(barkod, kod.toLower(), oem, barkod.left(6), urun)));
    const QList<HizliSatir>& s = t.h->satirlar();
    QCOMPARE(s.size(), 7);
    const QList<int> stoklar{21, 22, 23, 0, 0, 24, 0};
    const QList<Durum> durumlar{Durum::Bulundu,     Durum::Bulundu,    Durum::Bulundu,
                                Durum::Bulunamadi,  Durum::Bulunamadi, Durum::Bulundu,
                                Durum::HataliMiktar};
    // Only found lines start selected.
    for (int i = 0; i < s.size(); ++i) {
        QCOMPARE(s[i].durum, durumlar[i]);
        QCOMPARE(s[i].urun ? s[i].urun->satir.stokno : 0, stoklar[i]);
        QCOMPARE(s[i].secili, durumlar[i] == Durum::Bulundu);
    }
    // The barcode given twice is one line of three; a part of a barcode matches nothing.
    QCOMPARE(s[0].girdi.miktar, 3);
    QCOMPARE(s[0].girdi.satirlar, (QList<int>{2, 9}));
    // The user's own price, as the stock list shows it.
    const ClientDataSet* veri = part<ClientDataSet>(*t.h, QStringLiteral("hizlisatirlar"));
    QCOMPARE(veri->RecordCount(), 7);
    QVERIFY(RowValues(veri, 0).number(QStringLiteral("NETFIYAT")) > 0);
    QCOMPARE(RowValues(veri, 0).text(QStringLiteral("SONUC")), QStringLiteral("Bulundu"));
    QCOMPARE(RowValues(veri, 3).text(QStringLiteral("SONUC")), QStringLiteral("Bulunamadı"));
    QCOMPARE(RowValues(veri, 6).text(QStringLiteral("SONUC")), QStringLiteral("Hatalı miktar"));
    QVERIFY(part<QLabel>(*t.h, QStringLiteral("ozetlbl"))->text().contains("Bulunan: 4"));
    // Listing alone shows the user no message.
    QVERIFY(t.f.presenter.entries().isEmpty());
}

void TestHizliSiparis::severalMatchesAreForTheUserToPick()
{
    Hizli t;
    QVERIFY(t.h);
    // Item 31 gets item 30's OEM number as well, as two makers' parts may share one.
    const QString oem = t.sql1("SELECT OEM1 FROM STOK WHERE STOKNO = 30");
    {
        // Through the server's own item writes, which keep the search index in step.
        server::store::Database db({t.f.server.databasePath(), {}, {}}, QStringLiteral("test"));
        QVERIFY(server::store::StockItems::change(db, 31, {{QStringLiteral("OEM2"), oem}}));
    }
    QVERIFY(t.listele(oem + QStringLiteral(";2")));
    // Now the OEM number matches items 30 and 31, so the line waits for a pick among two
    // candidates.
    QCOMPARE(t.h->satirlar().front().durum, Durum::Secenekli);
    QCOMPARE(t.h->satirlar().front().adaylar.size(), 2);
    // Nothing to add until the user picks.
    t.h->SepeteEkleClick();
    QCOMPARE(t.f.presenter.texts().last(), QStringLiteral("Sepete eklenecek satır yok."));

    DataGrid* grid = part<DataGrid>(*t.h, QStringLiteral("cxHizli"));
    // The line is focused first, so the candidate dialog opened by AdaySecTus is for it.
    grid->focusRow(0);
    // The handler picks the second candidate (list row 1) and accepts. The line then becomes found
    // with adaylar[1]'s stock number, and the dialog must have opened once.
    const int acilan = withModal<TAdaySec>(
        [&] { part<QPushButton>(*t.h, QStringLiteral("AdaySecTus"))->click(); },
        [](TAdaySec& d) {
            part<QListWidget>(d, QStringLiteral("adaylist"))->setCurrentRow(1);
            d.accept();
        });
    QCOMPARE(acilan, 1);
    const HizliSatir& s = t.h->satirlar().front();
    QCOMPARE(s.durum, Durum::Bulundu);
    QCOMPARE(s.urun->satir.stokno, s.adaylar[1].satir.stokno);
    const double once = t.sepetteki(s.urun->satir.stokno);
    QVERIFY(t.ekle());
    // The cart grows by the 2 given in the pasted ";2".
    QCOMPARE(t.sepetteki(s.urun->satir.stokno), once + 2);
}

void TestHizliSiparis::addsFortyLinesReportingTheOneThatFailed()
{
    Hizli t;
    QVERIFY(t.h);
    QStringList satirlar;
    // Items 101 to 140, each by barcode with quantity stokno % 3 + 1: 101 gives 3, 102 gives 1 and
    // 120 gives 1.
    for (int stokno = 101; stokno <= 140; ++stokno)
        satirlar << t.sql1("SELECT BARKOD FROM STOK WHERE STOKNO = ?", {stokno}) +
                        QStringLiteral(";") + QString::number(stokno % 3 + 1);
    QVERIFY(t.listele(satirlar.join(QLatin1Char('\n'))));
    QCOMPARE(t.h->satirlar().size(), 40);
    QVERIFY(std::all_of(t.h->satirlar().begin(), t.h->satirlar().end(),
                        [](const HizliSatir& s) { return s.durum == Durum::Bulundu; }));
    // The seeded cart may already hold these items, so each one's starting quantity is kept for
    // comparison.
    QList<double> once;
    for (int stokno = 101; stokno <= 140; ++stokno)
        once << t.sepetteki(stokno);

    // The twentieth item is withdrawn between the lookup and the add.
    t.f.server.sql("UPDATE STOK SET STOKNO = 999120 WHERE STOKNO = 120");
    QVERIFY(t.ekle());
    for (int i = 0; i < 40; ++i) {
        const int stokno = 101 + i;
        const HizliSatir& s = t.h->satirlar()[i];
        QCOMPARE(s.durum, stokno == 120 ? Durum::Eklenemedi : Durum::Eklendi);
        const double beklenen = stokno == 120 ? 0 : stokno % 3 + 1;
        QCOMPARE(t.sepetteki(stokno), once[i] + beklenen);
    }
    // The whole batch gives one refresh signal and one message, which counts 39 added lines and 1
    // failed one.
    QCOMPARE(t.yenileme, 1);
    QCOMPARE(t.f.presenter.entries().size(), 1);
    QVERIFY(t.f.presenter.texts().last().startsWith(QStringLiteral("39 satır sepete eklendi.")));
    QVERIFY(t.f.presenter.texts().last().contains(QStringLiteral("1 satır eklenemedi")));
    QCOMPARE(RowValues(part<ClientDataSet>(*t.h, QStringLiteral("hizlisatirlar")), 19)
                 .text(QStringLiteral("SONUC")),
             QStringLiteral("Eklenemedi: sunucu kabul etmedi"));

    // Back in the catalogue, the failed line is tried again and only it is sent.
    t.f.server.sql("UPDATE STOK SET STOKNO = 120 WHERE STOKNO = 999120");
    QVERIFY(t.ekle());
    QCOMPARE(t.h->satirlar()[19].durum, Durum::Eklendi);
    QCOMPARE(t.sepetteki(120), once[19] + 120 % 3 + 1);
    QCOMPARE(t.sepetteki(101), once[0] + 101 % 3 + 1);
    QVERIFY(t.f.presenter.texts().last().startsWith(QStringLiteral("1 satır sepete eklendi.")));
}

void TestHizliSiparis::readsAnExcelFile()
{
    Hizli t;
    QVERIFY(t.h);
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("liste.xlsx"));
    const QByteArray barkod = t.sql1("SELECT BARKOD FROM STOK WHERE STOKNO = 41").toUtf8();
    // Rows here are numbered from 0: a header, item 41's barcode with quantity 4, an empty row,
    // then an unknown code with no quantity. The expected line number {4} for that last row shows
    // that lines are reported by sheet row counted from 1.
    lxw_workbook* kitap = workbook_new(yol.toUtf8().constData());
    lxw_worksheet* sayfa = workbook_add_worksheet(kitap, nullptr);
    worksheet_write_string(sayfa, 0, 0, "Barkod", nullptr);
    worksheet_write_string(sayfa, 0, 1, "Adet", nullptr);
    worksheet_write_string(sayfa, 1, 0, barkod.constData(), nullptr);
    worksheet_write_number(sayfa, 1, 1, 4, nullptr);
    worksheet_write_string(sayfa, 3, 0, "YOK-BOYLE-KOD", nullptr);
    // Closing writes the file, and it must succeed before the window reads it.
    QCOMPARE(workbook_close(kitap), LXW_NO_ERROR);

    // While secilen exists, clicking DosyaTus reads this path.
    ChosenFile secilen(yol);
    QSignalSpy bitti(t.h.get(), &THizliSiparis::aramaBitti);
    part<QPushButton>(*t.h, QStringLiteral("DosyaTus"))->click();
    QVERIFY(bitti.wait(30000));
    QCOMPARE(t.h->satirlar().size(), 2);
    QCOMPARE(t.h->satirlar()[0].durum, Durum::Bulundu);
    QCOMPARE(t.h->satirlar()[0].urun->satir.stokno, 41);
    QCOMPARE(t.h->satirlar()[0].girdi.miktar, 4);
    QCOMPARE(t.h->satirlar()[1].durum, Durum::Bulunamadi);
    QCOMPARE(t.h->satirlar()[1].girdi.satirlar, QList<int>{4});

    // A file that is no workbook is said to be unreadable.
    QFile bozuk(dir.filePath(QStringLiteral("bozuk.xlsx")));
    QVERIFY(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("not a zip");
    bozuk.close();
    ChosenFile bozukSecilen(bozuk.fileName());
    part<QPushButton>(*t.h, QStringLiteral("DosyaTus"))->click();
    QVERIFY(t.f.presenter.texts().last().startsWith(QStringLiteral("Dosya okunamadı: ")));
    QCOMPARE(t.h->satirlar().size(), 2);
}

void TestHizliSiparis::reorderShowsTodaysPriceAndStock()
{
    Hizli t(THizliSiparis::Tur::TekrarSiparis);
    QVERIFY(t.h);
    const QString idno = t.sql1("SELECT MIN(IDNO) FROM SIPARIS WHERE CARINO = 1200 AND IDNO IN "
                                "(SELECT IDNO FROM SIPARIS_SATIR GROUP BY IDNO "
                                "HAVING COUNT(DISTINCT STOKNO) >= 3)");
    QVERIFY(!idno.isEmpty());
    DataTable satirlar;
    {
        // The order's lines are fetched over the main window's own connection, which is closed
        // again afterwards.
        QVERIFY(BaglantiKontrol(t.f.w().bagc, false));
        TServerMethods1Client proxy(t.f.w().bagc);
        satirlar = proxy.SiparisAyrintisi2(1200, idno.toInt()).Table();
        t.f.w().bagc.Close();
    }
    QVERIFY(satirlar.rowCount() >= 3);
    // STOKNO comes back as a number, so it is rounded to an int.
    const auto stokOf = [&](int row) {
        return qRound(satirlar.column(satirlar.indexOf(QStringLiteral("STOKNO"))).numberAt(row));
    };
    const int pahali = stokOf(0), tukenen = stokOf(1);
    // Since the order: one item got dearer, another ran out.
    t.f.server.sql("UPDATE STOK SET LISTEFIYAT = LISTEFIYAT * 2 + 10, KAMPANYA = 0 WHERE "
                   "STOKNO = ?",
                   {pahali});
    t.f.server.sql("UPDATE STOK SET DURUM = 0 WHERE STOKNO = ?", {tukenen});
    const double bugun =
        t.sql1("SELECT LISTEFIYAT FROM STOK WHERE STOKNO = ?", {pahali}).toDouble();

    QSignalSpy bitti(t.h.get(), &THizliSiparis::aramaBitti);
    t.h->SiparisSatirlariYukle(satirlar);
    QVERIFY(bitti.wait(30000));
    const QList<HizliSatir>& s = t.h->satirlar();
    QCOMPARE(s.size(), satirlar.rowCount());
    const ClientDataSet* veri = part<ClientDataSet>(*t.h, QStringLiteral("hizlisatirlar"));
    QCOMPARE(s[0].durum, Durum::Bulundu);
    QCOMPARE(s[0].urun->satir.stokno, pahali);
    // FIYAT shows today's list price, while ESKIFIYAT keeps the unit price from the order line.
    QCOMPARE(RowValues(veri, 0).number(QStringLiteral("FIYAT")), bugun);
    QCOMPARE(RowValues(veri, 0).number(QStringLiteral("ESKIFIYAT")),
             satirlar.column(satirlar.indexOf(QStringLiteral("BIRIMFIYAT"))).numberAt(0));
    QCOMPARE(RowValues(veri, 1).text(QStringLiteral("STOK")), QStringLiteral("Yok"));
    QVERIFY(part<DataGrid>(*t.h, QStringLiteral("cxHizli"))->isColumnVisible("ESKIFIYAT"));

    // The user leaves the out-of-stock line out; the others go in at today's price.
    DataGrid* grid = part<DataGrid>(*t.h, QStringLiteral("cxHizli"));
    // A double click on the first column clears the line's selection.
    ciftTikla(*grid, 1); // on "Seç", the first column
    QVERIFY(!s[1].secili);
    const double oncePahali = t.sepetteki(pahali), onceTukenen = t.sepetteki(tukenen);
    QVERIFY(t.ekle());
    QCOMPARE(t.sepetteki(tukenen), onceTukenen);
    // The quantity added is the one from the order line.
    QCOMPARE(t.sepetteki(pahali), oncePahali + s[0].girdi.miktar);
    // The unit price is checked only when the item had no cart line before, so the single SEPET
    // row sql1 reads is the one just added.
    if (oncePahali == 0)
        QCOMPARE(
            t.sql1("SELECT BIRIMFIYAT FROM SEPET WHERE CARINO = 1200 AND STOKNO = ?", {pahali})
                .toDouble(),
            bugun);
    // The unselected line is not sent and stays Bulundu, while the selected one becomes Eklendi.
    QCOMPARE(s[1].durum, Durum::Bulundu);
    QCOMPARE(s[0].durum, Durum::Eklendi);
}

void TestHizliSiparis::orderDetailAsksForItsLines()
{
    // With one line in the detail's cart set, clicking TekrarTus must emit tekrarSiparisIstendi
    // once, carrying a table that holds that one line.
    QWidget ust;
    Tayrinti_siparis ayrinti(&ust);
    DataTable lines({DataColumn(QStringLiteral("STOKNO"), FieldType::Integer),
                     DataColumn(QStringLiteral("MIKTAR"), FieldType::Float)});
    lines.appendRow({7, 2.0});
    ayrinti.sepet->SetData(lines);
    QSignalSpy istek(&ayrinti, &Tayrinti_siparis::tekrarSiparisIstendi);
    part<QPushButton>(ayrinti, QStringLiteral("TekrarTus"))->click();
    QCOMPARE(istek.size(), 1);
    QCOMPARE(istek.front().front().value<DataTable>().rowCount(), 1);
}

void TestHizliSiparis::openedFromTheMenuAndTheCart()
{
    MainWindowFixture f;
    QVERIFY(f.login(QStringLiteral("DEMO-BAYI")));
    // Opens the window with the given callback and checks its title while it is shown. Both the
    // menu action and the cart button must open it once.
    const auto acilan = [&](const std::function<void()>& ac) {
        return withModal<THizliSiparis>(ac, [](THizliSiparis& h) {
            QCOMPARE(h.windowTitle(), QStringLiteral("Hızlı Sipariş"));
        });
    };
    QCOMPARE(acilan([&] { part<QAction>(f.w(), QStringLiteral("HizliSiparis1"))->trigger(); }), 1);
    QCOMPARE(acilan([&] { part<QPushButton>(f.w(), QStringLiteral("HizliSiparisTus"))->click(); }),
             1);
}

WEBENGINE_TEST_MAIN_WITH(TestHizliSiparis, OtoKorvelB2B)
#include "tst_hizlisiparis.moc"
