/*
 * Drives the main window's cart tab against a real server through MainWindowFixture. Each test
 * logs in as DEMO-BAYI and shows the cart. It then acts through buttons, grid cells, menu items or
 * injected faults, and checks the grid, the tab caption, the total labels and the server's own
 * SEPET rows. The helpers below read the five total labels and recompute expected amounts from the
 * fetched table, so no expected sum is a fixed number. Dialogs go through the fixture's
 * ScriptedPresenter, which records each one and replies with the answers a test queued; this is
 * how confirmations, error texts and their timing are checked.
 */
#include "AdetKutusu.h"
#include "AnimatedPicture.h"
#include "CartHelpers.h"
#include "CartTab.h"
#include "ChosenFile.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DisplayFormat.h"
#include "GridClicks.h"
#include "GridProxy.h"
#include "MainWindowFixture.h"
#include "MainWindowParts.h"
#include "ModalWatcher.h"
#include "OtoKorvelB2B.h"
#include "SearchBar.h"
#include "TForm1.h"
#include "TServerMethods1Client.h"
#include "TabSheet.h"
#include "Tstokayarinti.h"
#include "WebEngineTestMain.h"
#include "WorkTabs.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <QtTest>

using namespace remote;
using namespace ui;

namespace {

using Entry = ScriptedPresenter::Entry;
using Shown = ScriptedPresenter::Shown;

// Label texts in the order the tests compare them: the marked lines' TUTAR sum, their discount,
// that sum less the discount, the tax, and the net plus tax.
QStringList totalTexts(TForm1& w)
{
    QStringList texts;
    for (const char* name : {"aratoplaml", "indiriml", "nettutarl", "vergil", "geneltoplaml"})
        texts << totalLabel(w, name)->text();
    return texts;
}

// Uses the same pattern the grid gives NETTUTAR, so expected texts match the labels under the
// Turkish locale set in initTestCase; zero reads "0,00".
QString amount(double value)
{
    return DisplayFormat::format(QStringLiteral("#,###,##0.00"), value);
}

QString cartCaption(TForm1& w)
{
    return MainWindowParts(w).sPageControl1->ssepet->caption();
}

// Reads one named column row by row, giving the server table and the client dataset's data a
// common shape for comparison.
QVariantList columnOf(const DataTable& table, const QString& name)
{
    QVariantList values;
    const int c = table.indexOf(name);
    for (int row = 0; row < table.rowCount(); ++row)
        values << table.column(c).valueAt(row);
    return values;
}

/// Sum of a column over the lines marked with exactly 1.
double markedSum(const DataTable& table, const QString& name)
{
    // Only a mark of exactly 1 counts, so a line marked 0, 2 or -1 adds nothing: marks {1, 0} with
    // TUTAR {a, b} sum to a.
    const QVariantList marks = columnOf(table, QStringLiteral("SEC"));
    const QVariantList values = columnOf(table, name);
    double sum = 0;
    for (int row = 0; row < marks.size(); ++row)
        sum += marks[row].toInt() == 1 ? values[row].toDouble() : 0.0;
    return sum;
}

// Writes the mark straight into the server's SEPET table without going through the client, so the
// cart must be fetched afterwards for the grid to see it.
void setServerMark(MainWindowFixture& s, int sirano, int sec)
{
    s.server.sql(QStringLiteral("UPDATE SEPET SET SEC = ? WHERE SIRANO = ?"), {sec, sirano});
}

/// Puts one more item into the account's cart (marked, as the server adds lines).
void addLine(MainWindowFixture& s, int stokno)
{
    // The line is added for the account in the window's sbilgi, and SepetEkle2 must answer 1; the
    // client cart changes only after a fetch such as SepetYenile.
    onServer(s, [&](TServerMethods1Client& p) {
        QCOMPARE(p.SepetEkle2(kopya(s.w().sbilgi), s.w().sbilgi.CARINO(), stokno, "x", "x", 2, 20,
                              10, 0, s.w().sbilgi.Sirano(), 0, 0, 0, 0),
                 1);
    });
}

// Gives -1 when no line has that SIRANO, which is how a deleted line is shown to be gone.
int rowWithSirano(ClientDataSet& sepet, int sirano)
{
    return intsOf(sepet.Data(), QStringLiteral("SIRANO")).indexOf(sirano);
}

bool hasEntry(const ScriptedPresenter& p, const Entry& e)
{
    // Every field must match, in whichever position the entry was recorded, so each check is
    // independent of other dialogs shown in between.
    for (const Entry& x : p.entries()) {
        if (x.shown == e.shown && x.text == e.text && x.kind == e.kind && x.buttons == e.buttons &&
            x.defaultButton == e.defaultButton)
            return true;
    }
    return false;
}

// The shape of the notice shown after a successful delete, as the delete tests expect it.
Entry information(const QString& text)
{
    return {Shown::Dialog, text, 2, 1 << 2, 2};
}

// The shape of the confirmation asked before a delete.
Entry question(const QString& text)
{
    return {Shown::Dialog, text, 3, 0b11, 1};
}

} // namespace

/// The cart tab on a main window logged in as the demo dealer (account 1200, whose cart
/// holds a marked and an unmarked line), against a real server.
class TestCart : public QObject
{
    Q_OBJECT

private slots:
    // A Turkish locale gives amounts a decimal comma, which every expected text relies on.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void showingTheTabFetchesTheCart();
    void amountsFitOnASmallScreen();
    void olderFetchNeverReplacesANewerOne();
    void fetchWithoutConnectionKeepsTheCart();
    void fetchErrorIsShownOnceTheTabIsUsable();
    void marksOfAllLines();
    void toggleWithTheSecCell_data();
    void toggleWithTheSecCell();
    void markTheServerRefusesIsTakenBack();
    void otherCellsOpenTheLine();
    void changedLineIsFetchedAgain();
    void deleteLine_data();
    void deleteLine();
    void deleteWholeCart();
    void excelExport();
    void overdueWarning();
    void pendingOverdueWarning();
};

void TestCart::showingTheTabFetchesTheCart()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    const MainWindowParts m(w);
    // Before any fetch the caption carries no count; after one it becomes "<rows>=Sepet".
    QCOMPARE(cartCaption(w), QStringLiteral("Sepet"));
    QVERIFY(showCart(w));

    const DataTable cart = s.sunucuSepeti();
    QCOMPARE(cart.rowCount(), 2);
    QCOMPARE(cartCaption(w), QStringLiteral("2=Sepet"));
    QCOMPARE(m.sepet->RecordCount(), 2);
    QCOMPARE(m.cxGrid2->rowCount(), 2);
    QVERIFY(!m.sepet->ControlsDisabled());
    // The grid shows money with the same pattern amount() uses.
    QCOMPARE(m.sepet->DisplayFormat(m.sepet->FieldIndex("NETTUTAR")), "#,###,##0.00");
    // The demo cart: the first line marked, the last not; the totals are the first line's.
    QCOMPARE(intsOf(m.sepet->Data(), "SEC"), QList<int>({1, 0}));
    const double tutar = markedSum(cart, "TUTAR");
    const double indirim = markedSum(cart, "INDIRIMTUTAR");
    const double vergi = markedSum(cart, "VERGITUTARI");
    QVERIFY(tutar > 0 && indirim > 0);
    // Totals are derived from the server rows: net is TUTAR less INDIRIMTUTAR, and the grand total
    // is net plus tax.
    QCOMPARE(totalTexts(w), QStringList({amount(tutar), amount(indirim), amount(tutar - indirim),
                                         amount(vergi), amount(tutar - indirim + vergi)}));
    // Checks the grand total a second way, through NETTUTAR, so the label must also agree with the
    // lines' own net amounts.
    QCOMPARE(totalLabel(w, "geneltoplaml")->text(), amount(markedSum(cart, "NETTUTAR") + vergi));

    // The catalogue's refresh after an add: fetched on the spot, caption and totals anew.
    addLine(s, 7);
    // The caption reads 3 right after the call, with no waiting, so this refresh completes before
    // it returns.
    cartOf(w).SepetYenile();
    QCOMPARE(cartCaption(w), QStringLiteral("3=Sepet"));
    QCOMPARE(totalLabel(w, "aratoplaml")->text(), amount(markedSum(s.sunucuSepeti(), "TUTAR")));
    // A normal fetch shows no dialog at all.
    QVERIFY(s.presenter.entries().isEmpty());
}

void TestCart::amountsFitOnASmallScreen()
{
    // On a screen up to 1152 pixels wide the columns fit their content; the lines arrive
    // while the grid is disabled, so the fit must come after them, not only on a resize.
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    // The fit rule applies only up to this width, so the test would prove nothing on a wider
    // screen.
    QVERIFY(w.screen()->geometry().width() <= 1152);
    QVERIFY(showCart(w));
    const MainWindowParts m(w);
    QTableView* view = m.cxGrid2->view();
    QHash<QString, int> columns;
    // Columns are found by header caption, so the check holds however the grid orders them.
    for (int c = 0; c < view->model()->columnCount(); ++c)
        columns.insert(view->model()->headerData(c, Qt::Horizontal).toString(), c);
    for (const QString caption : {"Tutar", "Net Tutar", "Birim Fiyat"}) {
        const int c = columns.value(caption, -1);
        QVERIFY2(c >= 0, qPrintable(caption));
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QString text = view->model()->index(row, c).data().toString();
            QVERIFY(!text.isEmpty());
            // Every cell's text must be narrower than its column, so no amount is clipped.
            QVERIFY2(view->fontMetrics().horizontalAdvance(text) < view->columnWidth(c),
                     qPrintable(caption + ": " + text));
        }
    }
}

void TestCart::olderFetchNeverReplacesANewerOne()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    const MainWindowParts m(w);
    WorkTabs& tabs = *m.sPageControl1;
    // Making the cart sheet active starts a background fetch of the two demo lines.
    tabs.setActiveSheet(tabs.ssepet);
    // Let the background answer (two lines) arrive without handling its completion yet.
    QElapsedTimer waited;
    waited.start();
    // Blocking sleeps keep the event loop idle: the server answers, but the window cannot handle
    // that answer yet. The wait gives up after 5 seconds.
    while (!s.server.log().contains("SepetVer2") && waited.elapsed() < 5000)
        QThread::msleep(20);
    QThread::msleep(300);
    addLine(s, 7);
    // This refresh returns with three lines while the older answer is still queued.
    cartOf(w).SepetYenile();
    QCOMPARE(m.sepet->RecordCount(), 3);
    // Once the stale answer has been handled, the newer three lines must still be there.
    QTRY_VERIFY(cartFetchEnded(w));
    QCOMPARE(m.sepet->RecordCount(), 3);
    QCOMPARE(cartCaption(w), QStringLiteral("3=Sepet"));
}

void TestCart::fetchWithoutConnectionKeepsTheCart()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    const MainWindowParts m(w);
    QVERIFY(showCart(w));
    const QString totals = totalLabel(w, "geneltoplaml")->text();

    // Pointing the connection at a port nothing listens on makes the next fetch fail.
    w.bagc.Port = deadPort();
    WorkTabs& tabs = *m.sPageControl1;
    // Switching away and back is what starts a new fetch.
    tabs.setActiveSheet(tabs.sstoklistesi);
    tabs.setActiveSheet(tabs.ssepet);
    // While the fetch runs, the grid and Button1 are disabled and the gifsepet animation is shown.
    QVERIFY(!m.cxGrid2->isEnabled() && part<AnimatedPicture>(w, "gifsepet")->isVisible());
    QVERIFY(!cartButton(w, "Button1")->isEnabled());
    // The failing fetch is given up to 20 seconds to finish its attempts.
    QVERIFY(QTest::qWaitFor([&] { return cartFetchEnded(w); }, 20000));
    // The fetch's check reports; the overdue check is silent beyond its attempts.
    QTRY_COMPARE(s.presenter.count(Shown::Message), 22);
    QCOMPARE(s.presenter.count(Shown::Dialog), 1);
    QVERIFY(hasEntry(s.presenter,
                     {Shown::Dialog, "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!", 1, 4, 2}));
    // A failed fetch leaves the rows, caption and totals from the last good fetch. It re-enables
    // Button1 and leaves the warning label empty.
    QCOMPARE(m.sepet->RecordCount(), 2);
    QCOMPARE(cartCaption(w), QStringLiteral("2=Sepet"));
    QCOMPARE(totalLabel(w, "geneltoplaml")->text(), totals);
    QVERIFY(cartButton(w, "Button1")->isEnabled());
    QVERIFY(warningLabel(w)->text().isEmpty());
}

void TestCart::fetchErrorIsShownOnceTheTabIsUsable()
{
    // The server is told to fail SepetVer2 with this text.
    MainWindowFixture s(QStringList{"--fault", "error:SepetVer2:Sepet okunamadı"});
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    bool usable = false;
    // Records, at the moment the error is shown, whether the fetch had already ended and the tab
    // was enabled again.
    s.presenter.onShow([&](const Entry&) { usable = cartFetchEnded(w); });
    QVERIFY(showCart(w));
    QTRY_COMPARE(s.presenter.count(Shown::Error), 1);
    QCOMPARE(s.presenter.texts(), QStringList{"Sepet okunamadı"});
    QVERIFY(usable);
    // After the error the cart counts as empty: caption 0 and all five totals zero.
    QCOMPARE(cartCaption(w), QStringLiteral("0=Sepet"));
    QCOMPARE(totalTexts(w), QStringList(5, QStringLiteral("0,00")));
}

void TestCart::marksOfAllLines()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    const MainWindowParts m(w);
    QVERIFY(showCart(w));
    // Text in the search box, used below to see where focus goes after unmarking.
    m.araedit->setText("FREN");

    // Button5 clears every mark on both sides, so all totals drop to zero.
    cartButton(w, "Button5")->click();
    QCOMPARE(totalTexts(w), QStringList(5, QStringLiteral("0,00")));
    QCOMPARE(intsOf(m.sepet->Data(), "SEC"), QList<int>({0, 0}));
    QCOMPARE(intsOf(s.sunucuSepeti(), "SEC"), QList<int>({0, 0}));
    // After unmarking, the search text ends up selected.
    QCOMPARE(m.araedit->selectedText(), QStringLiteral("FREN"));

    // Button4 marks every line, and the totals then cover both lines.
    cartButton(w, "Button4")->click();
    const DataTable server = s.sunucuSepeti();
    QCOMPARE(intsOf(server, "SEC"), QList<int>({1, 1}));
    QCOMPARE(intsOf(m.sepet->Data(), "SEC"), QList<int>({1, 1}));
    QCOMPARE(totalLabel(w, "aratoplaml")->text(), amount(markedSum(server, "TUTAR")));
    QVERIFY(s.presenter.entries().isEmpty());
}

void TestCart::toggleWithTheSecCell_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("unmarked becomes marked") << 0 << 1;
    QTest::newRow("marked becomes unmarked") << 1 << 0;
    // A mark of 2 is treated as set and is cleared by the toggle, not raised.
    QTest::newRow("a mark of 2 becomes unmarked") << 2 << 0;
}

void TestCart::toggleWithTheSecCell()
{
    QFETCH(int, before);
    QFETCH(int, after);

    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    const MainWindowParts m(w);
    // The demo's last line is the unmarked one; its mark is forced to the row's starting value
    // before the cart is fetched.
    const int line = intsOf(s.sunucuSepeti(), "SIRANO").last(); // the unmarked demo line
    setServerMark(s, line, before);
    QVERIFY(showCart(w));
    const int row = rowWithSirano(*m.sepet, line);
    QCOMPARE(m.sepet->Data().column(m.sepet->FieldIndex("SEC")).valueAt(row).toInt(), before);
    // Totals before the toggle; for a starting mark of 2 they already left that line out.
    const QString counted = amount(markedSum(m.sepet->Data(), "TUTAR"));

    // A double-click on the SEC cell flips the mark on the client and on the server at once.
    doubleClickCell(*m.cxGrid2, row, "SEC");
    QCOMPARE(m.sepet->Data().column(m.sepet->FieldIndex("SEC")).valueAt(row).toInt(), after);
    const DataTable server = s.sunucuSepeti();
    QCOMPARE(intsOf(server, "SEC").at(row), after);
    // The totals follow at once and never counted the 2.
    QCOMPARE(totalLabel(w, "aratoplaml")->text(), amount(markedSum(server, "TUTAR")));
    // Going from 2 to 0 leaves the totals unchanged, since neither value counts.
    if (before == 2)
        QCOMPARE(totalLabel(w, "aratoplaml")->text(), counted);
}

void TestCart::markTheServerRefusesIsTakenBack()
{
    // The server refuses every SecimGuncelle call for a line with this text.
    MainWindowFixture s(QStringList{"--fault", "error:SepetSecimGuncelle:Sepet satırı kilitli"});
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    const MainWindowParts m(w);
    QVERIFY(showCart(w));
    const QStringList totals = totalTexts(w);

    // Row 0 is the marked line; the refused unmark is put back to 1 and the totals stay as they
    // were.
    doubleClickCell(*m.cxGrid2, 0, "SEC");
    QCOMPARE(intsOf(m.sepet->Data(), "SEC"), QList<int>({1, 0}));
    QCOMPARE(totalTexts(w), totals);
    // Unmarking all also stops at the first refusal, so each action adds exactly one error and
    // nothing changes.
    cartButton(w, "Button5")->click();
    QCOMPARE(intsOf(m.sepet->Data(), "SEC"), QList<int>({1, 0}));
    QCOMPARE(totalTexts(w), totals);
    // One refusal per attempt: the rest of "Seçimleri Kaldır" is not tried.
    QCOMPARE(s.presenter.count(Shown::Error), 2);
    QVERIFY(s.presenter.texts().first().contains("Sepet satırı kilitli"));
}

void TestCart::otherCellsOpenTheLine()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    const MainWindowParts m(w);
    QVERIFY(showCart(w));
    CartTab& cart = cartOf(w);
    QList<int> opened;
    // Instead of the stock detail dialog.
    QObject::disconnect(&cart, &CartTab::satirDegistirIstendi, nullptr, nullptr);
    QObject::connect(&cart, &CartTab::satirDegistirIstendi, [&](int sirano) { opened << sirano; });
    const QList<int> lines = intsOf(m.sepet->Data(), "SIRANO");

    // A double-click on any cell other than SEC asks to open that line and moves the dataset's
    // cursor to it.
    doubleClickCell(*m.cxGrid2, 1, "STOKADI");
    QCOMPARE(opened, QList<int>{lines[1]});
    QCOMPARE(m.sepet->FieldByName("SIRANO").AsInteger(), lines[1]);
    clickCell(*m.cxGrid2, 0, "MIKTAR");
    // The menu item opens the line under the cursor, which the single click on row 0 moved there.
    cartMenuItem(w, "Deitir1")->trigger();
    QCOMPARE(opened, QList<int>({lines[1], lines[0]}));
    QCOMPARE(intsOf(s.sunucuSepeti(), "SEC"), QList<int>({1, 0})); // no mark changed

    // While a fetch runs the grid takes no double-click.
    WorkTabs& tabs = *m.sPageControl1;
    tabs.setActiveSheet(tabs.sstoklistesi);
    tabs.setActiveSheet(tabs.ssepet);
    // Called directly because the menu cannot be reached during a fetch; it must open nothing
    // while the fetch runs.
    cart.Deitir1Click(); // as the menu would, were it reachable
    QCOMPARE(opened.size(), 2);
    QTRY_VERIFY(cartFetchEnded(w));
}

void TestCart::changedLineIsFetchedAgain()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    const MainWindowParts m(w);
    QVERIFY(showCart(w));
    const int line = intsOf(m.sepet->Data(), "SIRANO").first();
    bool opened = false;
    // Acts on the first stock dialog shown as modal: it sets the quantity to 5 and presses
    // ParcaliTus1. The opened flag ignores later modals.
    ModalWatcher watcher([&](QWidget* modal) {
        auto* d = qobject_cast<Tstokayarinti*>(modal);
        if (!d || opened)
            return;
        opened = true;
        auto* adet = part<AdetKutusu>(*d, "adet");
        adet->selectAll();
        QTest::keyClick(adet, Qt::Key_Backspace);
        QTest::keyClicks(adet, "5");
        part<QPushButton>(*d, "ParcaliTus1")->click();
    });
    // The catalogue's stock detail dialog, reached through the main window's wiring.
    doubleClickCell(*m.cxGrid2, 0, "STOKADI");
    QVERIFY(opened);
    const DataTable server = s.sunucuSepeti();
    // The new quantity is on the server and in the refetched cart, and the line keeps its SIRANO
    // and its first place.
    QCOMPARE(intsOf(server, "MIKTAR").first(), 5);
    QCOMPARE(intsOf(m.sepet->Data(), "MIKTAR").first(), 5);
    QCOMPARE(intsOf(m.sepet->Data(), "SIRANO").first(), line);
    QCOMPARE(totalLabel(w, "aratoplaml")->text(), amount(markedSum(server, "TUTAR")));
}

void TestCart::deleteLine_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    // Each row queues the answer its name labels; only the first one leads to a deletion.
    QTest::newRow("Evet") << 6 << true;
    QTest::newRow("Hayır") << 7 << false;
    QTest::newRow("close box") << 2 << false;
}

void TestCart::deleteLine()
{
    QFETCH(int, answer);
    QFETCH(bool, deleted);

    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    const MainWindowParts m(w);
    QVERIFY(showCart(w));
    const int line = m.sepet->Data().column(m.sepet->FieldIndex("SIRANO")).valueAt(0).toInt();
    m.sepet->First();
    // The delete log is expected to hold the line's barcode and stock name joined by "-".
    const QString note = m.sepet->FieldByName("BARKOD").DisplayText() + "-" +
                         m.sepet->FieldByName("STOKADI").DisplayText();
    // Clicking a cell of row 0 puts the cursor on the line to delete.
    clickCell(*m.cxGrid2, 0, "BARKOD");

    s.presenter.answer({answer});
    cartMenuItem(w, "SatrSil1")->trigger();
    QCOMPARE(s.presenter.entries().first().text, QStringLiteral("Satırı silmek istiyor musunuz "));
    QVERIFY(hasEntry(s.presenter, question("Satırı silmek istiyor musunuz ")));
    // A confirmed delete adds the success notice after the question; a refused one adds nothing
    // more.
    QCOMPARE(s.presenter.entries().size(), deleted ? 2 : 1);
    QCOMPARE(s.sunucuSepeti().rowCount(), deleted ? 1 : 2);
    if (!deleted) {
        QCOMPARE(cartCaption(w), QStringLiteral("2=Sepet"));
        return;
    }
    QCOMPARE(s.presenter.entries().last().text, QStringLiteral("Satır silindi !"));
    QVERIFY(hasEntry(s.presenter, information("Satır silindi !")));
    QCOMPARE(cartCaption(w), QStringLiteral("1=Sepet"));
    QCOMPARE(rowWithSirano(*m.sepet, line), -1);
    // The deleted line was the marked one.
    QCOMPARE(totalTexts(w), QStringList(5, QStringLiteral("0,00")));
    // The server logs each deleted line once in SEPET_SILINEN under its former SIRANO.
    const auto log =
        s.server.sql("SELECT ACIKLAMA FROM SEPET_SILINEN WHERE SEPETSIRANO = ?", {line});
    QCOMPARE(log.size(), 1);
    QCOMPARE(log[0][0].toString(), note);
}

void TestCart::deleteWholeCart()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    QVERIFY(showCart(w));

    // A refusal leaves both lines on the server.
    s.presenter.answer({7});
    cartMenuItem(w, "HepsiniSil1")->trigger();
    QCOMPARE(s.sunucuSepeti().rowCount(), 2);

    s.presenter.answer({6});
    cartMenuItem(w, "HepsiniSil1")->trigger();
    QCOMPARE(s.presenter.texts(),
             QStringList({"Tüm Sepeti Silmek İstiyor musunuz ",
                          "Tüm Sepeti Silmek İstiyor musunuz ", "Sepet Silindi !"}));
    QVERIFY(hasEntry(s.presenter, question("Tüm Sepeti Silmek İstiyor musunuz ")));
    QVERIFY(hasEntry(s.presenter, information("Sepet Silindi !")));
    QCOMPARE(s.sunucuSepeti().rowCount(), 0);
    QCOMPARE(cartCaption(w), QStringLiteral("0=Sepet"));
    QCOMPARE(totalTexts(w), QStringList(5, QStringLiteral("0,00")));

    // An empty cart: nothing asked, nothing done.
    cartMenuItem(w, "HepsiniSil1")->trigger();
    cartMenuItem(w, "SatrSil1")->trigger();
    // On an empty cart neither delete item asks anything, so the three earlier entries stay the
    // only ones.
    QCOMPARE(s.presenter.entries().size(), 3);
}

void TestCart::excelExport()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    QVERIFY(showCart(s.w()));
    QTemporaryDir dir;
    // ChosenFile answers the save dialog with this path and records the filter it was asked with.
    ChosenFile chosen(dir.filePath("sepet.xls"));
    cartButton(s.w(), "Button2")->click();
    QCOMPARE(chosen.askedFilter, QStringLiteral("Excel|*.xls*"));
    // The workbook is written under an .xlsx name even though .xls was chosen.
    QFile file(dir.filePath("sepet.xlsx"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(2), QByteArray("PK")); // a workbook is a zip archive
    QVERIFY(s.presenter.entries().isEmpty());
}

void TestCart::overdueWarning()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    QString expected;
    // The expected warning is fetched straight from the server for account 1200, so the test does
    // not depend on the exact text.
    onServer(s, [&](TServerMethods1Client& p) { expected = p.CariVadeGunGecmismiBul(1200); });
    QVERIFY(expected.startsWith("Vadesi geçmiş borcunuz"));
    QVERIFY(showCart(w));
    QTRY_COMPARE(warningLabel(w)->text(), expected);

    // An account without overdue debts: the label is emptied and stays empty.
    w.sbilgi.SetCARINO(1390);
    s.server.log();
    QVERIFY(showCart(w));
    QVERIFY(warningLabel(w)->text().isEmpty());
    // Once the server has been asked, and 200 ms later, the label is still empty, so no answer
    // writes text for this account.
    QTRY_VERIFY(s.server.log().contains("CariVadeGunGecmismiBul"));
    QTest::qWait(200);
    QVERIFY(warningLabel(w)->text().isEmpty());
}

void TestCart::pendingOverdueWarning()
{
    // Held by pointer so the window can be destroyed while an answer is still pending.
    auto s = std::make_unique<MainWindowFixture>(
        QStringList{"--fault", "delay:CariVadeGunGecmismiBul:400"});
    QVERIFY2(s->login("DEMO-BAYI"), qPrintable(s->error()));
    TForm1& w = s->w();
    QVERIFY(showCart(w));
    QVERIFY(warningLabel(w)->text().isEmpty());
    QTRY_VERIFY(!warningLabel(w)->text().isEmpty());
    // Shown again: empty while the new answer is pending, then written.
    QVERIFY(showCart(w));
    // Showing the cart again clears the old warning until the new answer arrives.
    QVERIFY(warningLabel(w)->text().isEmpty());
    QTRY_VERIFY(!warningLabel(w)->text().isEmpty());

    // A late answer finds the window gone and goes nowhere.
    QVERIFY(showCart(w));
    s.reset();
    // Waiting past the 400 ms delay lets the late answer arrive after the window is gone; the test
    // passes if that causes nothing.
    QTest::qWait(700);
}

WEBENGINE_TEST_MAIN_WITH(TestCart, OtoKorvelB2B)
#include "tst_cart.moc"
