/*
 * Tests for the previous-orders tab and the order detail dialog, run against a real server. Each
 * test starts a fresh MainWindowFixture and logs in as DEMO-BAYI, then shows the tab. It compares
 * what the ONCEKILER dataset and its grid hold with a reference table that serverOrders fetches
 * straight from the server. Some tests change server rows with SQL, or inject a fault, before the
 * tab is shown. Dialogs are driven through duringModal, and `read` copies the detail's widgets
 * while the dialog is still open. Messages the window shows are checked through the fixture's
 * presenter.
 */
#include "CallRecorder.h"
#include "CartHelpers.h"
#include "ChosenFile.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DisplayFormat.h"
#include "GridClicks.h"
#include "HistoryHelpers.h"
#include "MainWindowFixture.h"
#include "MainWindowParts.h"
#include "OncekiSekmesi.h"
#include "OtoKorvelB2B.h"
#include "TForm1.h"
#include "TServerMethods1Client.h"
#include "TabSheet.h"
#include "Tayrinti_siparis.h"
#include "Tbakiyesiparisler.h"
#include "Ttumsiparisler.h"
#include "WebEngineTestMain.h"
#include "WorkTabs.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace remote;
using namespace ui;

namespace {

using Shown = ScriptedPresenter::Shown;

// The text the window shows when the fetch fails. It is compared exactly, so any change to the
// window's wording must be made here too.
const QString ConnectionMessage =
    QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

// Fetches the account's orders without going through the window, so the test has its own
// reference. If onServer never runs the lambda, the empty table `t` is returned.
DataTable serverOrders(MainWindowFixture& s, int carino)
{
    DataTable t;
    onServer(s, [&](TServerMethods1Client& p) { t = p.OncekiSiparisler(carino).Table(); });
    return t;
}

QString label(const QWidget& w, const char* name)
{
    // Looks the label up by its object name. The name is converted as Latin-1, so only ASCII names
    // can be passed.
    return part<QLabel>(w, QString::fromLatin1(name))->text();
}

/// The order detail's parts that a test reads, taken while it is shown.
struct Ayrinti
{
    // The row count of the detail's `sepet` dataset, which is the number of lines it shows.
    int satirlar = 0;
    // The five total labels in the order `read` fills them. The tests index into it: 0 is
    // aratoplaml, 2 is nettutarl, 3 is vergil and 4 is geneltoplaml.
    QStringList toplamlar;
    // The five info labels, in the same order as the TSiparisDipAyrinti getters they are compared
    // with.
    QStringList bilgiler;
    QString sizin;
    QString bizim;
};

Ayrinti read(QWidget& modal)
{
    // A dynamic_cast to a reference throws std::bad_cast if some other dialog opened. The test
    // then fails instead of reading the wrong widgets.
    auto& d = dynamic_cast<Tayrinti_siparis&>(modal);
    // Copies every value at once, while the modal is shown, so the values remain available after
    // the callback returns.
    return {d.sepet->RecordCount(),
            {label(d, "aratoplaml"), label(d, "indiriml"), label(d, "nettutarl"),
             label(d, "vergil"), label(d, "geneltoplaml")},
            {label(d, "_sipdurun"), label(d, "_teslimcinsi"), label(d, "_kargocinsi"),
             label(d, "_kargo"), label(d, "_veren")},
            part<QPlainTextEdit>(d, "_sizin")->toPlainText(),
            part<QPlainTextEdit>(d, "_bizim")->toPlainText()};
}

} // namespace

/// The previous orders tab and the order detail on a main window logged in as the demo
/// dealer (account 1200, with orders in every state), against a real server.
class TestOncekiSiparisler : public QObject
{
    Q_OBJECT

private slots:
    void showingTheTabFetchesTheOrders();
    void showingAgainFetchesAgain();
    void serverErrorKeepsTheListAndIsTold();
    void doubleClickOpensTheOrder();
    void detailTaxIsTheLinesOwn();
    void detailExportsItsLines();
    void emptyListOpensNothing();
    void menuOpensBalancesAndAllOrderLines();
};

void TestOncekiSiparisler::showingTheTabFetchesTheOrders()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    QVERIFY(showPreviousOrders(w));
    // Fetched after the tab is shown, so the window and the reference see the same server state.
    const DataTable expected = serverOrders(s, 1200);
    const ClientDataSet& onceki = *part<ClientDataSet>(w, "ONCEKILER");
    // Compares the lists in order, so the tab must keep the server's order and drop no row.
    QCOMPARE(intsOf(onceki.Data(), "IDNO"), intsOf(expected, "IDNO"));
    // Orders in every state, the newest first.
    QStringList states;
    for (int row = 0; row < onceki.RecordCount(); ++row)
        states << onceki.value(row, onceki.FieldIndex("DURUM")).toString();
    states.removeDuplicates();
    // Six distinct DURUM values, which depends on the demo account having orders in that many
    // states.
    QCOMPARE(states.size(), 6);
    DataGrid& grid = previousOrdersGrid(w);
    QCOMPARE(grid.columnWidth("VERENINNOTU"), 200);
    QCOMPARE(grid.columnWidth("ALANNOTU"), 200);
    QVERIFY(!grid.isColumnVisible("CARINO"));
    QVERIFY(grid.isColumnVisible("VERGI"));
    // Looks up TUTAR in the reference using the value in column 1 of row 0 as the IDNO key. It
    // then expects the grid's display text to match that amount after formatting.
    QCOMPARE(grid.rowValues(0).displayText("TUTAR"),
             amount(valueWhere(expected, "IDNO", onceki.value(0, 1), "TUTAR").toDouble()));
    // A successful fetch shows no message at all.
    QCOMPARE(s.presenter.entries().size(), 0);
}

void TestOncekiSiparisler::showingAgainFetchesAgain()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    QVERIFY(showPreviousOrders(w));
    const int before = part<ClientDataSet>(w, "ONCEKILER")->RecordCount();
    // The first IDNO from the server, which is the newest order.
    const int newest = intsOf(serverOrders(s, 1200), "IDNO").front();
    // The order's lines are deleted first, then its header row, so no line is left pointing at an
    // order that no longer exists.
    s.server.sql("DELETE FROM SIPARIS_SATIR WHERE IDNO = ?", {newest});
    s.server.sql("DELETE FROM SIPARIS WHERE IDNO = ?", {newest});
    QVERIFY(showPreviousOrders(w));
    const ClientDataSet& onceki = *part<ClientDataSet>(w, "ONCEKILER");
    // Exactly one row fewer proves that the second showing fetched again instead of reusing the
    // loaded data.
    QCOMPARE(onceki.RecordCount(), before - 1);
    QVERIFY(!intsOf(onceki.Data(), "IDNO").contains(newest));
}

void TestOncekiSiparisler::serverErrorKeepsTheListAndIsTold()
{
    // The fault argument makes the server's OncekiSiparisler fail with this text. The test expects
    // the window to show its own ConnectionMessage instead.
    MainWindowFixture s({"--fault", "error:OncekiSiparisler:veritabanı meşgul"});
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    ClientDataSet& onceki = *part<ClientDataSet>(w, "ONCEKILER");
    // Puts a marker row with IDNO 77 into the dataset. If the list is still exactly {77}
    // afterwards, the failed fetch left it untouched.
    DataTable kept(std::vector<DataColumn>{{QStringLiteral("IDNO"), FieldType::Integer}});
    kept.appendRow({77});
    onceki.SetData(kept);
    QVERIFY(showPreviousOrders(w));
    QCOMPARE(intsOf(onceki.Data(), "IDNO"), QList<int>{77});
    // Exactly one message was shown, and it is shown as a dialog.
    QCOMPARE(s.presenter.texts(), QStringList{ConnectionMessage});
    QCOMPARE(s.presenter.entries().front().shown, Shown::Dialog);
}

void TestOncekiSiparisler::doubleClickOpensTheOrder()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    QVERIFY(showPreviousOrders(w));
    const DataTable orders = serverOrders(s, 1200);
    const ClientDataSet& onceki = *part<ClientDataSet>(w, "ONCEKILER");
    // An order with a seller's note (the demo has them on every third order).
    int row = -1;
    TSiparisDipAyrinti dip;
    DataTable lines;
    // Each pass fetches the footer and the lines of one order. When the loop ends, `dip` and
    // `lines` hold the data of the chosen row.
    for (int r = 0; r < onceki.RecordCount() && row < 0; ++r) {
        const int idno = onceki.value(r, onceki.FieldIndex("IDNO")).toInt();
        onServer(s, [&](TServerMethods1Client& p) {
            dip.Kopyala(*p.SiparisAytintisiDip(0, idno));
            lines = p.SiparisAyrintisi2(1200, idno).Table();
        });
        if (!dip.SaticiNotu().isEmpty())
            row = r;
    }
    // Fails if no order of the account has a seller's note.
    QVERIFY(row >= 0);
    const QVariant idno = onceki.value(row, onceki.FieldIndex("IDNO"));

    Ayrinti shown;
    // duringModal returns how many modals opened. The second callback runs while the dialog is
    // open.
    const int opened = duringModal([&] { doubleClickCell(previousOrdersGrid(w), row, "IDNO"); },
                                   [&](QWidget& modal) {
                                       QCOMPARE(modal.windowTitle(), "Sipariş Ayrıntısı");
                                       shown = read(modal);
                                   });
    QCOMPARE(opened, 1);
    QCOMPARE(shown.satirlar, lines.rowCount());
    QCOMPARE(shown.bilgiler, QStringList({dip.Durumu(), dip.TeslimCinsi(), dip.KargoCinsi(),
                                          dip.Kargo(), dip.Veren()}));
    QCOMPARE(shown.sizin, dip.SizinMesaj());
    // The bizim memo joins BizimMesaj, a dashed separator line and the seller's note.
    QCOMPARE(shown.bizim,
             dip.BizimMesaj() + "\n----------------------\nSatıcı Notu:\n" + dip.SaticiNotu());
    // The detail agrees with the list: gross, net and tax of the order.
    const auto listed = [&](const char* column) {
        return amount(valueWhere(orders, "IDNO", idno, column).toDouble());
    };
    // Index 1 (indiriml) is not compared with the list.
    QCOMPARE(shown.toplamlar[0], listed("TUTAR"));
    QCOMPARE(shown.toplamlar[2], listed("NETTUTAR"));
    QCOMPARE(shown.toplamlar[3], listed("VERGI"));
    // The grand total is net plus tax. For example, a NETTUTAR of 100 and a VERGI of 20 give 120,
    // formatted with the two-decimal pattern.
    const double grand = valueWhere(orders, "IDNO", idno, "NETTUTAR").toDouble() +
                         valueWhere(orders, "IDNO", idno, "VERGI").toDouble();
    QCOMPARE(shown.toplamlar[4], DisplayFormat::format("#,###,##00.00", grand));
}

void TestOncekiSiparisler::detailTaxIsTheLinesOwn()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    // The newest order of the account.
    const int idno = intsOf(serverOrders(s, 1200), "IDNO").front();
    // One line at 10 %, the others at 20 %, as the server would have priced them.
    const QList<QVariantList> first = s.server.sql(
        "SELECT SIRANO, NETTUTAR FROM SIPARIS_SATIR WHERE IDNO = ? ORDER BY SIRANO", {idno});
    // At least two lines are needed, so one can carry a different rate from the rest.
    QVERIFY(first.size() >= 2);
    const double net = first[0][1].toDouble();
    // The first line gets rate 10 and a tax of net×10/100 rounded to cents. For example, a net of
    // 123.45 gives round(1234.5)=1235, so the tax is 12.35.
    s.server.sql("UPDATE SIPARIS_SATIR SET KDV = 10, VERGITUTARI = ? WHERE SIRANO = ?",
                 {std::round(net * 10) / 100, first[0][0]});
    double tax = 0;
    double nets = 0;
    // Sums the tax and net from the database after the update, so the expected values include the
    // changed line.
    for (const QVariantList& row :
         s.server.sql("SELECT VERGITUTARI, NETTUTAR FROM SIPARIS_SATIR WHERE IDNO = ?", {idno})) {
        tax += row[0].toDouble();
        nets += row[1].toDouble();
    }
    QVERIFY(showPreviousOrders(w));
    Ayrinti shown;
    // Row 0 is the newest order, because the list keeps the server's newest-first order. Action S1
    // opens the detail for the focused row.
    previousOrdersGrid(w).focusRow(0);
    duringModal([&] { part<QAction>(w, "S1")->trigger(); },
                [&](QWidget& modal) { shown = read(modal); });
    QCOMPARE(shown.toplamlar[3], amount(tax));
    // The grand total is rounded to cents before formatting, so float noise in nets+tax cannot
    // change the last digit.
    QCOMPARE(shown.toplamlar[4], amount(std::round((nets + tax) * 100) / 100));
    // And the list says the same.
    QCOMPARE(amount(valueWhere(serverOrders(s, 1200), "IDNO", idno, "VERGI").toDouble()),
             amount(tax));
}

void TestOncekiSiparisler::detailExportsItsLines()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    QVERIFY(showPreviousOrders(w));
    QTemporaryDir dir;
    // Records the filter the save dialog asked for. The chosen path ends in .xls.
    ChosenFile chosen(dir.filePath("siparis.xls"));
    previousOrdersGrid(w).focusRow(0);
    duringModal([&] { part<QAction>(w, "S1")->trigger(); },
                [&](QWidget& modal) { part<QPushButton>(modal, "Button2")->click(); });
    QCOMPARE(chosen.askedFilter, QStringLiteral("Excel|*.xls*"));
    // The check looks for .xlsx next to the chosen .xls name.
    QVERIFY(QFileInfo(dir.filePath("siparis.xlsx")).size() > 0);
}

void TestOncekiSiparisler::emptyListOpensNothing()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    // Switches to account 1300, which has no orders, so the list is empty.
    s.cariSec(1300); // an account without orders
    QVERIFY(showPreviousOrders(w));
    QCOMPARE(part<ClientDataSet>(w, "ONCEKILER")->RecordCount(), 0);
    // Records the calls the window makes over its connection to the server's port.
    CallRecorder calls(w.bagc, s.server.port());
    DataGrid& grid = previousOrdersGrid(w);
    const int opened = duringModal(
        [&] {
            // Tries both ways to open a detail: a double-click inside the empty viewport, then the
            // S1 action. The wait gives a queued open time to happen.
            QTest::mouseDClick(grid.view()->viewport(), Qt::LeftButton, {}, QPoint(30, 20));
            part<QAction>(w, "S1")->trigger();
            QTest::qWait(100);
        },
        [](QWidget&) {});
    QCOMPARE(opened, 0);
    // Neither attempt reached the server.
    QCOMPARE(calls.methods(), QStringList());
}

void TestOncekiSiparisler::menuOpensBalancesAndAllOrderLines()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    QVERIFY(showPreviousOrders(w));
    DataTable balances;
    DataTable lines;
    onServer(s, [&](TServerMethods1Client& p) {
        // Reference tables for the two dialogs. The 0 passed to TumSiparislerVer is checked
        // against the window's own call below.
        balances = p.BakiyelerVer2(1200).Table();
        lines = p.TumSiparislerVer(1200, 0).Table();
    });
    // A non-empty balance list, so the row comparison below means something.
    QVERIFY(balances.rowCount() > 0);
    CallRecorder calls(w.bagc, s.server.port());

    QString title;
    int rows = -1;
    // One reader for both dialogs. This local lambda hides the namespace-level `read`.
    const auto read = [&](QWidget& modal) {
        title = modal.windowTitle();
        rows = part<ClientDataSet>(modal, "bakiyesepet")->RecordCount();
    };
    duringModal([&] { part<QAction>(w, "SipariBakiyeleriniz1")->trigger(); }, read);
    QCOMPARE(title, "Bakiye Siparişler");
    QCOMPARE(rows, balances.rowCount());

    duringModal([&] { part<QAction>(w, "T1")->trigger(); }, read);
    QCOMPARE(title, "Sipariş Hareketleri");
    QCOMPARE(rows, lines.rowCount());
    // "Tüm Siparişler" asks for stock number 0: every item.
    const QList<WireCodec::Call> asked = calls.calls("TumSiparislerVer");
    // Exactly one TumSiparislerVer call was made. Its parameters are checked by position.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].params[0].toInt32(), 1200);
    QCOMPARE(asked[0].params[1].toInt32(), 0);
}

WEBENGINE_TEST_MAIN_WITH(TestOncekiSiparisler, OtoKorvelB2B)
#include "tst_oncekisiparisler.moc"
