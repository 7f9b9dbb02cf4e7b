/*
 * Drives the main window against a running test server to put items into the cart and change cart
 * lines through the stock detail dialog, then reads the server's cart back to check what arrived.
 * Pencere logs in as a dealer or salesman workstation, picks a customer and counts the cart
 * refresh requests that SepeteEkleme emits. dialogIle catches the modal dialog as it opens and
 * hands it to a test step that fills and closes it. sepetteOlmayan picks a list row whose item is
 * not yet in the cart, so confirming it has to create a new line.
 */
#include "Ayrinti.h"
#include "KatalogTestleri.h"
#include "ModalWatcher.h"
#include "OtoKorvelB2B.h"
#include "SepeteEkleme.h"
#include "TAsyncResim.h"
#include "Tstokayarinti.h"
#include "TutarKutusu.h"
#include "UiPictures.h"
#include "WebEngineTestMain.h"
#include "WorkTabs.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

using namespace remote;
using namespace ui;

using namespace KatalogTestleri;

namespace {

/// What a test does with the stock detail dialog once it is up; it closes it.
using DialogStep = std::function<void(Tstokayarinti&)>;

/// Runs `step` on the stock detail dialog that `open` brings up; false when none came.
bool dialogIle(const std::function<void()>& open, const DialogStep& step)
{
    // This is set by the first stock detail dialog only. Any later one, and any other modal such
    // as a message box, is ignored by the watcher.
    bool seen = false;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* dialog = qobject_cast<Tstokayarinti*>(modal);
        if (dialog == nullptr || seen)
            return;
        seen = true;
        // A QCOMPARE or QVERIFY failing inside step returns only from the step's lambda, which is
        // why the dialog may still be up afterwards.
        step(*dialog);
        if (dialog->isVisible()) // a failed step leaves it open
            dialog->reject();
    });
    // seen is read only after open() returns. By then the step has closed the dialog, or the
    // watcher has rejected it.
    open();
    return seen;
}

// Selecting all and pressing Backspace empties the box before typing key by key, so an empty text
// leaves the quantity box empty instead of holding the old number.
void adetYaz(Tstokayarinti& d, const QString& text)
{
    const Ayrinti a(d);
    a.adet->selectAll();
    QTest::keyClick(a.adet, Qt::Key_Backspace);
    QTest::keyClicks(a.adet, text);
}

// The box takes the focus and its text is selected first, so the typed keys replace the current
// amount instead of being added to it.
void tutarYaz(TutarKutusu* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

/// The first row of a list whose item the cart does not hold.
int sepetteOlmayan(const ClientDataSet& liste, const DataTable& sepet)
{
    // The list's STOK_STOKNO is matched against the cart's STOKNO column. The result is -1 when
    // every row's item is already in the cart, and also for an empty list.
    for (int row = 0; row < liste.RecordCount(); ++row) {
        const double stokno = RowValues(&liste, row).number(QStringLiteral("STOK_STOKNO"));
        if (satirBul(sepet, QStringLiteral("STOKNO"), stokno) < 0)
            return row;
    }
    return -1;
}

/// A logged-in window whose cart refreshes are counted.
struct Pencere
{
    MainWindowFixture f;
    // Counts sepetYenilensin signals received after the connect below.
    int yenileme = 0;

    explicit Pencere(const QString& workstation, const QStringList& serverArgs = {})
        : f(serverArgs)
    {
        // When login fails, the constructor returns early: no customer is picked and yenileme is
        // never connected.
        if (!f.login(workstation))
            return;
        f.cariSec(1200, QStringLiteral("KORKMAZ OTO"));
        // Signals emitted before this connect, during login or while choosing the customer, are
        // not counted.
        QObject::connect(f.w().findChild<SepeteEkleme*>(), &SepeteEkleme::sepetYenilensin,
                         [this] { ++yenileme; });
    }
    TForm1& w() { return f.w(); }
};

} // namespace

/// Putting items into the cart and changing cart lines through the stock detail dialog,
/// against a real server.
class TestSepeteEkle : public QObject
{
    Q_OBJECT

private slots:
    void addsANewLine();
    void itemInTheCartOpensItsLine();
    void salesmanAddsWithPriceAndRates();
    void salesmanChangesALineWithItsStoredRates();
    void emptyQuantitySendsNothing();
    void refusedAddLeavesTheCartAndSaysNothing();
    void waitsForARunningCartFetch();
    void productListsOpenTheDialog_data();
    void productListsOpenTheDialog();
    void pictures_data();
    void pictures();
};

void TestSepeteEkle::addsANewLine()
{
    Pencere p(QStringLiteral("DEMO-BAYI"));
    TForm1& w = p.w();
    const MainWindowParts m(w);
    QVERIFY(ara(p.f, QStringLiteral("BOSCH")));
    const DataTable once = p.f.sunucuSepeti();
    // An item outside the cart makes the double-click open a fresh line instead of an existing
    // one.
    const int row = sepetteOlmayan(*m.stok, once);
    QVERIFY(row >= 0);
    const RowValues item(m.stok, row);
    const double stokno = item.number(QStringLiteral("STOK_STOKNO"));

    // The caption is captured inside the step and compared after it, because whether it should
    // read the campaign price depends on the row's K field.
    QString label2;
    QVERIFY(dialogIle([&] { ciftTikla(*m.cxGrid1, row); },
                      [&](Tstokayarinti& d) {
                          const Ayrinti a(d);
                          label2 = a.Label2->text();
                          QCOMPARE(a.barkod->text(), item.text(QStringLiteral("BARKOD")));
                          QCOMPARE(a.adi->text(), item.text(QStringLiteral("ADI")));
                          QVERIFY(a.GridPanel2->isHidden()); // a dealer
                          adetYaz(d, QStringLiteral("2"));
                          QTest::keyClick(a.adet, Qt::Key_Return);
                      }));
    QCOMPARE(label2, item.number(QStringLiteral("K")) > 0 ? QStringLiteral("Kampanyalı Fiyat:")
                                                          : QStringLiteral("Fiyat:"));
    const DataTable sonra = p.f.sunucuSepeti();
    // Exactly one line was added on the server, holding the item with quantity 2 from the Enter in
    // the quantity box.
    QCOMPARE(sonra.rowCount(), once.rowCount() + 1);
    const int line = satirBul(sonra, QStringLiteral("STOKNO"), stokno);
    QVERIFY(line >= 0);
    QCOMPARE(sayi(sonra, line, QStringLiteral("MIKTAR")), 2.0);
    // Once because the cart was not fetched yet, once after the line went in.
    QCOMPARE(p.yenileme, 2);
    // The window's own cart dataset now holds as many rows as the server, and no message reached
    // the user.
    QCOMPARE(m.sepet->RecordCount(), sonra.rowCount());
    QVERIFY(p.f.presenter.entries().isEmpty());
}

void TestSepeteEkle::itemInTheCartOpensItsLine()
{
    Pencere p(QStringLiteral("DEMO-BAYI"));
    TForm1& w = p.w();
    const MainWindowParts m(w);
    const DataTable once = p.f.sunucuSepeti();
    QVERIFY(once.rowCount() > 0);
    const double stokno = sayi(once, 0, QStringLiteral("STOKNO"));
    const double sirano = sayi(once, 0, QStringLiteral("SIRANO"));
    const int miktar = qRound(sayi(once, 0, QStringLiteral("MIKTAR")));
    // Searching by the barcode of the cart's first line must bring that item to the first stock
    // row, which the next lines check.
    QVERIFY(ara(p.f, once.column(once.indexOf(QStringLiteral("BARKOD"))).stringAt(0)));
    const int row = m.stok->RecordCount() > 0 ? 0 : -1;
    QVERIFY(row == 0);
    QCOMPARE(RowValues(m.stok, row).number(QStringLiteral("STOK_STOKNO")), stokno);

    // Through the menu item "Sepete Ekle", which does what a double-click does.
    QVERIFY(dialogIle(
        [&] {
            m.cxGrid1->focusRow(row);
            part<QAction>(w, "S2")->trigger();
        },
        [&](Tstokayarinti& d) {
            const Ayrinti a(d);
            // The dialog opens with the line's stored quantity instead of 1, and with plain price
            // and discount captions.
            QCOMPARE(a.adet->text(), QString::number(miktar));
            QCOMPARE(a.Label2->text(), QStringLiteral("Fiyat:"));
            QCOMPARE(a.indirimoran->text(), QStringLiteral("İndirim:"));
            adetYaz(d, QStringLiteral("7"));
            QTest::keyClick(a.adet, Qt::Key_Return);
        }));
    const DataTable sonra = p.f.sunucuSepeti();
    // The row count is unchanged and the line is found by its old SIRANO, so it was changed in
    // place, not added.
    QCOMPARE(sonra.rowCount(), once.rowCount());
    const int line = satirBul(sonra, QStringLiteral("SIRANO"), sirano);
    QCOMPARE(sayi(sonra, line, QStringLiteral("MIKTAR")), 7.0);
}

void TestSepeteEkle::salesmanAddsWithPriceAndRates()
{
    Pencere p(QStringLiteral("DEMO-SATICI"));
    TForm1& w = p.w();
    const MainWindowParts m(w);
    QVERIFY(ara(p.f, QStringLiteral("VALEO")));
    const int row = sepetteOlmayan(*m.stok, p.f.sunucuSepeti());
    const double stokno = RowValues(m.stok, row).number(QStringLiteral("STOK_STOKNO"));
    QVERIFY(dialogIle([&] { ciftTikla(*m.cxGrid1, row); },
                      [&](Tstokayarinti& d) {
                          const Ayrinti a(d);
                          // A salesman sees the rates panel, while a dealer's dialog hides it.
                          QVERIFY(a.GridPanel2->isVisible());
                          tutarYaz(a.birimfiyat, QStringLiteral("250"));
                          tutarYaz(a.edindirim1, QStringLiteral("12"));
                          tutarYaz(a.edindirim2, QStringLiteral("3"));
                          adetYaz(d, QStringLiteral("2"));
                          // ParcaliTus1 confirms, sending the typed price and the three typed
                          // rates together with the quantity.
                          a.ParcaliTus1->click();
                      }));
    const DataTable sepet = p.f.sunucuSepeti();
    const int line = satirBul(sepet, QStringLiteral("STOKNO"), stokno);
    QVERIFY(line >= 0);
    QCOMPARE(sayi(sepet, line, QStringLiteral("BIRIMFIYAT")), 250.0);
    QCOMPARE(sayi(sepet, line, QStringLiteral("MIKTAR")), 2.0);
    QCOMPARE(sayi(sepet, line, QStringLiteral("INDIRIMORANI1")), 12.0);
    QCOMPARE(sayi(sepet, line, QStringLiteral("INDIRIMORANI2")), 3.0);
    QCOMPARE(sayi(sepet, line, QStringLiteral("INDIRIMORANI3")), 0.0);
    // For a line a salesman adds, VERENIDNO holds w.sbilgi.Sirano().
    QCOMPARE(sayi(sepet, line, QStringLiteral("VERENIDNO")), double(w.sbilgi.Sirano()));
}

void TestSepeteEkle::salesmanChangesALineWithItsStoredRates()
{
    Pencere p(QStringLiteral("DEMO-SATICI"));
    TForm1& w = p.w();
    p.f.sepetiGetir();
    const DataTable once = p.f.sunucuSepeti();
    // The first line is identified by its SIRANO, which the change dialog is opened with and the
    // result is looked up by.
    const double sirano = sayi(once, 0, QStringLiteral("SIRANO"));
    const double oran1 = sayi(once, 0, QStringLiteral("INDIRIMORANI1"));
    // A nonzero stored first rate is required, otherwise the unchanged-rate checks below could
    // pass without the rates being carried over.
    QVERIFY(oran1 > 0);
    // The cart's road: a double-click on its line.
    QVERIFY(dialogIle([&] { w.findChild<SepeteEkleme*>()->SepetSatirDegistir(qRound(sirano)); },
                      [&](Tstokayarinti& d) {
                          const Ayrinti a(d);
                          QCOMPARE(a.edindirim1->value(), oran1);
                          QVERIFY(a.edindirim1->isReadOnly());
                          tutarYaz(a.birimfiyat, QStringLiteral("300"));
                          adetYaz(d, QStringLiteral("4"));
                          a.ParcaliTus1->click();
                      }));
    const DataTable sonra = p.f.sunucuSepeti();
    const int line = satirBul(sonra, QStringLiteral("SIRANO"), sirano);
    QCOMPARE(sayi(sonra, line, QStringLiteral("BIRIMFIYAT")), 300.0);
    QCOMPARE(sayi(sonra, line, QStringLiteral("MIKTAR")), 4.0);
    // All four rates come back exactly as stored, even though the price and quantity changed.
    for (const char* oran : {"INDIRIMORANI1", "INDIRIMORANI2", "INDIRIMORANI3", "INDIRIMORANI4"})
        QCOMPARE(sayi(sonra, line, QString::fromLatin1(oran)),
                 sayi(once, 0, QString::fromLatin1(oran)));
    // After the change, and once more whatever the change gave.
    QCOMPARE(p.yenileme, 2);
}

void TestSepeteEkle::emptyQuantitySendsNothing()
{
    Pencere p(QStringLiteral("DEMO-BAYI"));
    TForm1& w = p.w();
    const MainWindowParts m(w);
    p.f.sepetiGetir();
    QVERIFY(ara(p.f, QStringLiteral("BOSCH")));
    const DataTable once = p.f.sunucuSepeti();
    const int row = sepetteOlmayan(*m.stok, once);
    QVERIFY(dialogIle([&] { ciftTikla(*m.cxGrid1, row); },
                      [&](Tstokayarinti& d) {
                          const Ayrinti a(d);
                          // An emptied quantity: Enter keeps the dialog open with the focus on the
                          // quantity, and then ParcaliTus2 cancels.
                          adetYaz(d, QString());
                          QTest::keyClick(a.adet, Qt::Key_Return);
                          QVERIFY(d.isVisible());
                          QVERIFY(a.adet->hasFocus());
                          a.ParcaliTus2->click();
                      }));
    QCOMPARE(p.f.sunucuSepeti().rowCount(), once.rowCount());
    QCOMPARE(p.yenileme, 0);
    // cagriSayisi counts server calls by name. Zero SepetEkle2 calls show that the empty quantity
    // never left the dialog.
    QCOMPARE(cagriSayisi(p.f.server, "SepetEkle2"), 0);
    QVERIFY(p.f.presenter.entries().isEmpty());
}

void TestSepeteEkle::refusedAddLeavesTheCartAndSaysNothing()
{
    Pencere p(QStringLiteral("DEMO-SATICI"));
    TForm1& w = p.w();
    const MainWindowParts m(w);
    p.f.sepetiGetir();
    QVERIFY(ara(p.f, QStringLiteral("MANN")));
    const DataTable once = p.f.sunucuSepeti();
    const int row = sepetteOlmayan(*m.stok, once);
    // The server takes no rate above 100.
    QVERIFY(dialogIle([&] { ciftTikla(*m.cxGrid1, row); },
                      [&](Tstokayarinti& d) {
                          const Ayrinti a(d);
                          // The dialog takes the 150 rate and sends it, and the server's refusal
                          // is what this test checks.
                          tutarYaz(a.edindirim1, QStringLiteral("150"));
                          a.ParcaliTus1->click();
                      }));
    // One SepetEkle2 call reached the server, yet the cart has no new line, no refresh was
    // requested and no message appeared.
    QCOMPARE(cagriSayisi(p.f.server, "SepetEkle2"), 1);
    QCOMPARE(p.f.sunucuSepeti().rowCount(), once.rowCount());
    QCOMPARE(p.yenileme, 0);
    QVERIFY(p.f.presenter.entries().isEmpty());
}

void TestSepeteEkle::waitsForARunningCartFetch()
{
    Pencere p(QStringLiteral("DEMO-BAYI"));
    TForm1& w = p.w();
    const MainWindowParts m(w);
    p.f.sepetiGetir();
    QVERIFY(ara(p.f, QStringLiteral("BOSCH")));
    // The cart tab's fetch holds the cart's controls until its completion.
    m.sepet->DisableControls();
    // The hold is lifted after 300 ms. filled records whether the dialog found the controls
    // enabled again, that is, whether opening waited for the hold to end.
    QTimer::singleShot(300, m.sepet, [&m] { m.sepet->EnableControls(); });
    bool filled = false;
    QVERIFY(dialogIle([&] { ciftTikla(*m.cxGrid1, 0); },
                      [&](Tstokayarinti& d) {
                          const Ayrinti a(d);
                          filled = !m.sepet->ControlsDisabled();
                          a.ParcaliTus2->click();
                      }));
    QVERIFY(filled);
}

void TestSepeteEkle::productListsOpenTheDialog_data()
{
    QTest::addColumn<bool>("campaign");
    QTest::newRow("new products") << false;
    QTest::newRow("campaign products") << true;
}

void TestSepeteEkle::productListsOpenTheDialog()
{
    QFETCH(bool, campaign);

    Pencere p(QStringLiteral("DEMO-SATICI"));
    TForm1& w = p.w();
    const MainWindowParts m(w);
    p.f.sepetiGetir();
    WorkTabs& tabs = *m.sPageControl1;
    // The window must be idle after the tab switch before a row is read from that tab's list.
    tabs.setActiveSheet(campaign ? tabs.skampanyali : tabs.syeniler);
    QVERIFY(p.f.bosta());
    // The grid to click and its dataset follow the flag: cxkampanyali with kampstok, or cxGrid6
    // with YENILER.
    DataGrid& grid = campaign ? *m.cxkampanyali : *m.cxGrid6;
    const ClientDataSet& liste = campaign ? *m.kampstok : *m.YENILER;
    const int row = sepetteOlmayan(liste, p.f.sunucuSepeti());
    QVERIFY(row >= 0);
    const RowValues item(&liste, row);
    QVERIFY(dialogIle([&] { ciftTikla(grid, row); },
                      [&](Tstokayarinti& d) {
                          const Ayrinti a(d);
                          // Stock number, barcode and price come from the clicked row of that
                          // tab's list, not from the main stock list.
                          QCOMPARE(d.stokno, qRound(item.number(QStringLiteral("STOK_STOKNO"))));
                          QCOMPARE(a.barkod->text(), item.text(QStringLiteral("BARKOD")));
                          QCOMPARE(d.fiyat(), item.number(QStringLiteral("FIYAT")));
                          if (campaign) {
                              QCOMPARE(a.Label2->text(), QStringLiteral("Kampanyalı Fiyat:"));
                              QVERIFY(a.GridPanel2->isHidden());
                          } else {
                              QVERIFY(a.GridPanel2->isVisible());
                          }
                          a.ParcaliTus2->click();
                      }));
    // Both cases end with ParcaliTus2, so no add call is made.
    QCOMPARE(cagriSayisi(p.f.server, "SepetEkle2"), 0);
}

void TestSepeteEkle::pictures_data()
{
    QTest::addColumn<QStringList>("serverArgs");
    QTest::addColumn<int>("resim");
    QTest::addColumn<bool>("fromServer");

    // resim is the RESIM value the chosen row must have. fromServer tells whether Image1 ends up
    // showing something other than the logo.
    QTest::newRow("stored picture") << QStringList() << 1 << true;
    QTest::newRow("no picture") << QStringList() << 0 << false;
    // The fault cuts the ResimVer5 answer short after the stated length, so Image1 keeps the logo
    // even though the item has a picture.
    QTest::newRow("shorter than announced")
        << QStringList{"--fault", "short-stream:ResimVer5:10"} << 1 << false;
}

void TestSepeteEkle::pictures()
{
    QFETCH(QStringList, serverArgs);
    QFETCH(int, resim);
    QFETCH(bool, fromServer);

    Pencere p(QStringLiteral("DEMO-BAYI"), serverArgs);
    TForm1& w = p.w();
    const MainWindowParts m(w);
    p.f.sepetiGetir();
    QVERIFY(ara(p.f, QStringLiteral("BOSCH")));
    const DataTable sepet = p.f.sunucuSepeti();
    int row = -1;
    // The loop stops at the first row whose RESIM matches and whose item is not in the cart.
    for (int r = 0; r < m.stok->RecordCount() && row < 0; ++r) {
        const RowValues item(m.stok, r);
        if (item.number(QStringLiteral("RESIM")) == resim &&
            satirBul(sepet, QStringLiteral("STOKNO"), item.number(QStringLiteral("STOK_STOKNO"))) <
                0)
            row = r;
    }
    QVERIFY(row >= 0);
    // The logo stands for "no server picture", so comparing Image1 with it tells whether a picture
    // was loaded.
    const QImage placeholder = UiPictures::logo().toImage();
    QVERIFY(dialogIle([&] { ciftTikla(*m.cxGrid1, row); },
                      [&](Tstokayarinti& d) {
                          const Ayrinti a(d);
                          QCOMPARE(a.Image1->picture() != placeholder, fromServer);
                          QVERIFY(a.AsyncResim1->Url().endsWith("/resimgoster.ashx?id=" +
                                                                QString::number(d.stokno)));
                          // Only items with a stored picture wait for the web picture. QTRY_VERIFY
                          // retries until its timeout, because that picture arrives
                          // asynchronously.
                          if (resim == 1)
                              QTRY_VERIFY(!a.AsyncResim1->picture().isNull());
                          a.ParcaliTus2->click();
                      }));
    QVERIFY(p.f.presenter.entries().isEmpty());
}

WEBENGINE_TEST_MAIN_WITH(TestSepeteEkle, OtoKorvelB2B)
#include "tst_sepeteekle.moc"
