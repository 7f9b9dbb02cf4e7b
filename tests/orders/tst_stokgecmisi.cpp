/*
 * Checks the two history windows reached from the stock list: the order lines and the stock
 * movements of the focused item. focusItemWithHistory takes the server's order lines for account
 * 1200, finds the first item that also has movements, searches the stock list for its barcode and
 * focuses the first grid row. The tests then trigger the S3 and StokHareketleri1 actions and
 * compare what the modal windows hold with direct server answers. A CallRecorder on the window's
 * connection shows which methods were called and with which parameters. The last test builds the
 * movements window directly from an empty table.
 */
#include "CallRecorder.h"
#include "CartHelpers.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "HistoryHelpers.h"
#include "MainWindowFixture.h"
#include "MainWindowParts.h"
#include "OtoKorvelB2B.h"
#include "TForm1.h"
#include "TServerMethods1Client.h"
#include "Thareket_stok.h"
#include "WebEngineTestMain.h"

#include <QAction>
#include <QtTest>

using namespace remote;
using namespace ui;

namespace {

/// Finds an item of the dealer's order lines that also has stock movements, searches the
/// stock list for its barcode and focuses it; its stock number, 0 when none was found.
int focusItemWithHistory(MainWindowFixture& s)
{
    DataTable lines;
    onServer(s, [&](TServerMethods1Client& p) { lines = p.TumSiparislerVer(1200, 0).Table(); });
    for (const int stokno : intsOf(lines, "STOK_STOKNO")) {
        int moves = 0;
        onServer(s, [&](TServerMethods1Client& p) {
            moves = p.StokHareketVer(1200, stokno).rowCount();
        });
        // Items without movements are skipped.
        if (moves == 0)
            continue;
        if (!searchStock(s.w(), valueWhere(lines, "STOK_STOKNO", stokno, "BARKOD").toString()))
            return 0;
        // Relies on the search leaving the item as the first row of cxGrid1.
        MainWindowParts(s.w()).cxGrid1->focusRow(0);
        return stokno;
    }
    return 0;
}

/// A footer's number as shown.
double shownNumber(const DataGrid& grid, const QString& key)
{
    // Group separators are removed before parsing; for example, "1.234,50" under the Turkish
    // locale becomes "1234,50" and reads as 1234.5.
    return QLocale().toDouble(grid.footerText(key).remove(QLocale().groupSeparator()));
}

} // namespace

/// The order lines and the stock movements of the stock list's focused item, on a main
/// window logged in as the demo dealer, against a real server.
class TestStokGecmisi : public QObject
{
    Q_OBJECT

private slots:
    void historyOfTheFocusedItem();
    void emptyStockListOpensNothing();
    void movementsWithoutRows();
};

void TestStokGecmisi::historyOfTheFocusedItem()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    const int stokno = focusItemWithHistory(s);
    QVERIFY(stokno > 0);
    DataTable expected;
    DataTable moves;
    onServer(s, [&](TServerMethods1Client& p) {
        expected = p.TumSiparislerVer(1200, stokno).Table();
        moves = p.StokHareketVer(1200, stokno);
    });
    // Watches the window's own connection while the two actions run.
    CallRecorder calls(w.bagc, s.server.port());

    QList<int> shown;
    QString count;
    const int opened =
        duringModal([&] { part<QAction>(w, "S3")->trigger(); },
                    [&](QWidget& d) {
                        const auto& data = *part<ClientDataSet>(d, "bakiyesepet");
                        shown = intsOf(data.Data(), "STOK_STOKNO");
                        count = part<DataGrid>(d, "cxGrid1")->footerText("VERILISTARIHI");
                    });
    QCOMPARE(opened, 1);
    QCOMPARE(shown.size(), expected.rowCount());
    // Every shown line belongs to the focused item.
    QCOMPARE(QSet<int>(shown.begin(), shown.end()), QSet<int>{stokno});
    // The VERILISTARIHI footer shows a row count.
    QCOMPARE(count, QString::number(expected.rowCount()));
    const QList<WireCodec::Call> asked = calls.calls("TumSiparislerVer");
    QCOMPARE(asked.size(), 1);
    // The parameters are the account first and the stock number second.
    QCOMPARE(asked[0].params[0].toInt32(), 1200);
    QCOMPARE(asked[0].params[1].toInt32(), stokno);

    // The movements of the same item.
    int rows = -1;
    QString title;
    double averageNet = 0;
    duringModal([&] { part<QAction>(w, "StokHareketleri1")->trigger(); },
                [&](QWidget& d) {
                    title = d.windowTitle();
                    rows = part<ClientDataSet>(d, "har")->RecordCount();
                    const DataGrid& grid = *part<DataGrid>(d, "cxGrid1");
                    count = grid.footerText("MIKTAR");
                    // The NETTLTUTAR footer is read back as a number so it can be compared with
                    // the computed average.
                    averageNet = shownNumber(grid, "NETTLTUTAR");
                });
    QCOMPARE(title, "Stok Hareketleri");
    QCOMPARE(rows, moves.rowCount());
    QCOMPARE(count, QString::number(moves.rowCount()));
    const QList<WireCodec::Call> movesAsked = calls.calls("StokHareketVer");
    QCOMPARE(movesAsked.size(), 1);
    QCOMPARE(movesAsked[0].params[1].toInt32(), stokno);
    // For example, NETTLTUTAR values 10 and 15.555 over 2 rows average 12.7775, which is compared
    // as 12.78.
    double sum = 0;
    for (const double v : numbersOf(moves, "NETTLTUTAR"))
        sum += v;
    // The average, not the sum.
    QCOMPARE(averageNet, std::round(sum / rows * 100) / 100);
}

void TestStokGecmisi::emptyStockListOpensNothing()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    CallRecorder calls(w.bagc, s.server.port());
    const int opened = duringModal(
        [&] {
            part<QAction>(w, "S3")->trigger();
            // With nothing focused, neither action opens a window or calls the server.
            part<QAction>(w, "StokHareketleri1")->trigger();
            QTest::qWait(100);
        },
        [](QWidget&) {});
    QCOMPARE(opened, 0);
    QCOMPARE(calls.methods(), QStringList());
}

void TestStokGecmisi::movementsWithoutRows()
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    DataTable empty;
    for (const char* name : {"TARIH", "TURU", "MIKTAR", "NETBIRIMFIYAT", "NETTLTUTAR",
                             "KDVDAHILBIRIMFIYAT", "KDVDAHILTUTAR"})
        empty.addColumn(DataColumn(QString::fromLatin1(name), FieldType::Float));
    // The window is built with no parent on an empty table of Float columns.
    Thareket_stok w(nullptr, empty);
    const DataGrid& grid = *part<DataGrid>(w, "cxGrid1");
    // MIKTAR shows a count of 0, while the price and amount footers stay blank.
    QCOMPARE(grid.footerText("MIKTAR"), "0");
    for (const char* key : {"NETBIRIMFIYAT", "NETTLTUTAR", "KDVDAHILBIRIMFIYAT", "KDVDAHILTUTAR"})
        QCOMPARE(grid.footerText(key), QString());
}

WEBENGINE_TEST_MAIN_WITH(TestStokGecmisi, OtoKorvelB2B)
#include "tst_stokgecmisi.moc"
