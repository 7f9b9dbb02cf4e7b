/*
 * Drives the main window's account statement tab on a fixture logged in against a server, and
 * checks it against what the server returns for the same calls. Small helpers find the tab's grid,
 * data set and busy picture by object name. fetchEnded counts a fetch as finished only once the
 * grid is enabled and attached and the picture is hidden. Each test builds its own
 * MainWindowFixture, logs in, shows the tab and waits for that state before reading rows, while
 * expected values come from separate onServer calls. Fault arguments given to the fixture make
 * chosen server calls slow, failing or short, and deadPort cuts the connection.
 */
#include "AnimatedPicture.h"
#include "CartHelpers.h"
#include "ChosenFile.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DisplayFormat.h"
#include "DocumentsFolder.h"
#include "GridClicks.h"
#include "MainWindowFixture.h"
#include "MainWindowParts.h"
#include "ModalWatcher.h"
#include "OtoKorvelB2B.h"
#include "StreamRule.h"
#include "TForm1.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TabSheet.h"
#include "Tayrinti_fatura.h"
#include "Tayrinti_tahsilat.h"
#include "Total.h"
#include "WebEngineTestMain.h"
#include "WorkTabs.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>

using namespace remote;
using namespace ui;

namespace {

using Shown = ScriptedPresenter::Shown;

const QString BaglantiHatasi = QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

DataGrid* statementGrid(TForm1& w)
{
    return part<DataGrid>(w, QStringLiteral("cxGrid5"));
}

ClientDataSet* statement(TForm1& w)
{
    return part<ClientDataSet>(w, QStringLiteral("EKSTRE"));
}

AnimatedPicture* busy(TForm1& w)
{
    return part<AnimatedPicture>(w, QStringLiteral("gifekstre"));
}

// All three conditions are needed: during a slow fetch busyWhileFetching sees the grid disabled
// and detached and the picture visible, so testing only one of them could pass mid-fetch.
bool fetchEnded(TForm1& w)
{
    return statementGrid(w)->isEnabled() && statementGrid(w)->isAttached() && busy(w)->isHidden();
}

/// Makes the statement tab active (anew when it already was).
void showTab(TForm1& w)
{
    // Switching to another sheet first forces a real page change, so the statement sheet's
    // activation runs again and fetches anew.
    WorkTabs& tabs = *MainWindowParts(w).sPageControl1;
    tabs.setActiveSheet(tabs.sstoklistesi);
    tabs.setActiveSheet(tabs.sccariekstre);
}

bool showStatement(TForm1& w)
{
    showTab(w);
    // Polls for up to 10 seconds; false means the fetch never ended, and callers turn that into a
    // test failure.
    return QTest::qWaitFor([&] { return fetchEnded(w); }, 10000);
}

DataTable serverStatement(MainWindowFixture& s, int carino)
{
    DataTable t;
    // Asks the server directly for the account's statement, so the expected rows do not depend on
    // the window.
    onServer(s, [&](TServerMethods1Client& p) { t = p.CariEkstreVer(carino).Table(); });
    return t;
}

int sanalposNo(MainWindowFixture& s, int idno)
{
    // Stays 0 if the call sets nothing; callers treat a positive number as a card payment that has
    // a receipt.
    int sirano = 0;
    onServer(s, [&](TServerMethods1Client& p) { sirano = p.SanalposSiranoVer(idno); });
    return sirano;
}

/// The first statement row of kind `turadi` for which `accept(IDNO)` holds.
int rowOf(
    ClientDataSet& ekstre, const QString& turadi,
    const std::function<bool(int)>& accept = [](int) { return true; })
{
    // Both field indexes are looked up once, before the loop.
    const int kind = ekstre.FieldIndex("TURADI");
    const int id = ekstre.FieldIndex("IDNO");
    for (int row = 0; row < ekstre.RecordCount(); ++row) {
        if (ekstre.value(row, kind).toString() == turadi && accept(ekstre.value(row, id).toInt()))
            return row;
    }
    // -1 when no row matches, which includes an empty data set; callers check for row >= 0 before
    // using the result.
    return -1;
}

QString amount(double value)
{
    return DisplayFormat::format(QStringLiteral("#,###,##0.00"), value);
}

double sumOf(const DataTable& table, const char* field)
{
    // Summed through money::Total, the same accumulator the balance check uses, so footer
    // expectations are built in the same way.
    money::Total total;
    for (int row = 0; row < table.rowCount(); ++row)
        total.add(table.column(table.indexOf(field)).numberAt(row));
    return total.value();
}

QStringList columnTexts(ClientDataSet& data, const QString& field)
{
    QStringList texts;
    for (int row = 0; row < data.RecordCount(); ++row)
        texts << data.value(row, data.FieldIndex(field)).toString();
    return texts;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // On failure QVERIFY returns from this void helper, so the test is reported failed and nothing
    // is written.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so the startsWith and left(2) checks fail
    // instead of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Opens the collection `row` of the statement with "Hareket İncele" and runs `inside` on
/// its window before closing it.
void openWithMenu(TForm1& w, int row, const std::function<void(Tayrinti_tahsilat&)>& inside)
{
    // withModal runs the first lambda and passes each Tayrinti_tahsilat that comes up to inside.
    // The count it returns must be exactly 1, so both no window and a second window fail the test.
    const int seen = withModal<Tayrinti_tahsilat>(
        [&] {
            // The menu action works on the focused row, so the row is focused before the action is
            // triggered.
            statementGrid(w)->focusRow(row);
            part<QAction>(*part<QMenu>(w, QStringLiteral("popekstre")), QStringLiteral("H1"))
                ->trigger();
        },
        inside);
    QCOMPARE(seen, 1);
}

/// Whether `act` brings up a modal window (which is then closed).
bool opensAWindow(const std::function<void()>& act)
{
    return withModal<QWidget>(
               [&] {
                   act();
                   // The short wait gives a window time to appear before the count is taken.
                   QTest::qWait(100);
               },
               [](QWidget&) {}) > 0;
}

int idnoOf(TForm1& w, int row)
{
    return statement(w)->value(row, statement(w)->FieldIndex("IDNO")).toInt();
}

/// Logs in as the demo dealer (account 1200) and shows his statement.
bool dealersStatement(MainWindowFixture& s)
{
    // False when either the login or the 10-second fetch fails.
    return s.login("DEMO-BAYI") && showStatement(s.w());
}

/// The row of the dealer's statement that is a collection by card, with a receipt.
int cardPaymentRow(MainWindowFixture& s)
{
    // Makes one server call per Tahsilat row until a row has a positive SanalposSiranoVer number;
    // returns -1 when none has.
    return rowOf(*statement(s.w()), "Tahsilat", [&](int id) { return sanalposNo(s, id) > 0; });
}

} // namespace

/// The account statement tab and the invoice and collection windows it opens, on a main
/// window logged in against a real server with its demo data (account 1200 has an opening
/// balance, invoices, collections with a card payment, and a payment to the dealer).
class TestStatement : public QObject
{
    Q_OBJECT

private slots:
    // Turkish locale, so amounts use a dot for thousands and a comma for decimals, both in the
    // window and in the amount() texts the tests expect.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void showingTheTabFetchesTheStatement();
    void busyWhileFetching();
    void everyShowingFetchesTheSessionsAccount();
    void failedFetchKeepsTheStatement();
    void failedCallIsToldAsAFailedConnection();
    void invoiceRowOpensTheInvoice();
    void collectionRowsOpenTheCollection();
    void otherRowsOpenNothing();
    void receiptIsSavedAndOpened();
    void truncatedReceiptIsNotSaved();
    void collectionWithoutConnectionOpensEmpty();
};

void TestStatement::showingTheTabFetchesTheStatement()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    QVERIFY(busy(w)->isHidden());
    // Logging in fetches nothing: the statement stays empty until the tab is shown.
    QCOMPARE(statement(w)->RecordCount(), 0);
    QVERIFY(showStatement(w));

    const DataTable server = serverStatement(s, 1200);
    ClientDataSet& ekstre = *statement(w);
    // At least 10 rows, so the balance and sign checks run over several rows.
    QVERIFY(server.rowCount() >= 10);
    QCOMPARE(ekstre.RecordCount(), server.rowCount());
    QCOMPARE(statementGrid(w)->rowCount(), server.rowCount());
    // The running balance is the server's debits less credits, read top-down.
    money::Total total;
    money::Total debit;
    money::Total credit;
    for (int row = 0; row < server.rowCount(); ++row) {
        const double borc = server.column(server.indexOf("BORC")).numberAt(row);
        const double alacak = server.column(server.indexOf("ALACAK")).numberAt(row);
        total.add(borc - alacak);
        debit.add(borc);
        credit.add(alacak);
        // BAKIYE holds the running total after each row. For example, a row with BORC 100 followed
        // by a row with ALACAK 30 gives 100 and then 70.
        QCOMPARE(ekstre.value(row, ekstre.FieldIndex("BAKIYE")).toDouble(), total.value());
        // D is "B" while the total in kuruş is above zero, "A" below zero, and a blank at exactly
        // zero.
        QCOMPARE(ekstre.value(row, ekstre.FieldIndex("D")).toString(), total.kurus() > 0   ? "B"
                                                                       : total.kurus() < 0 ? "A"
                                                                                           : " ");
    }
    QCOMPARE(ekstre.DisplayFormat(ekstre.FieldIndex("BAKIYE")), "#,###,##0.00");
    // Each footer shows its column's sum in the same #,###,##0.00 pattern as BAKIYE.
    QCOMPARE(statementGrid(w)->footerText("BORC"), amount(debit.value()));
    QCOMPARE(statementGrid(w)->footerText("ALACAK"), amount(credit.value()));

    // Hidden and never offered: the account and the document number.
    for (const char* key : {"CARINO", "IDNO"}) {
        const GridColumn& c = statementGrid(w)->columns()[statementGrid(w)->columnIndex(key)];
        QVERIFY(!c.visible);
        QVERIFY(!c.offered);
    }
    // A header click does not reorder the rows: the balance reads top-down.
    const QStringList before = columnTexts(ekstre, "EVRAK");
    QTableView* view = statementGrid(w)->view();
    const int x =
        view->horizontalHeader()->sectionViewportPosition(statementGrid(w)->columnIndex("EVRAK"));
    // Clicks 10 pixels inside the EVRAK header section, 5 pixels from its top.
    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x + 10, 5));
    // Three views of one fact: there is no sort key, the grid's row order is still ascending, and
    // the data set's EVRAK column is unchanged.
    QVERIFY(statementGrid(w)->sortKey().isEmpty());
    std::vector<int> order = statementGrid(w)->orderedRows();
    QVERIFY(std::is_sorted(order.begin(), order.end()));
    QCOMPARE(columnTexts(ekstre, "EVRAK"), before);
    // No message or dialog was shown at any point in the test.
    QVERIFY(s.presenter.entries().isEmpty());
}

void TestStatement::busyWhileFetching()
{
    // The server delays CariEkstreVer by 500 ms, which leaves time to see the busy state right
    // after showTab returns.
    MainWindowFixture s({"--fault", "delay:CariEkstreVer:500"});
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    showTab(w);
    QVERIFY(busy(w)->isVisible());
    QVERIFY(!statementGrid(w)->isEnabled());
    QVERIFY(!statementGrid(w)->isAttached());
    QTRY_VERIFY_WITH_TIMEOUT(fetchEnded(w), 10000);
    QVERIFY(statement(w)->RecordCount() > 0);
}

void TestStatement::everyShowingFetchesTheSessionsAccount()
{
    MainWindowFixture s;
    QVERIFY2(s.login("DEMO-YONETICI"), qPrintable(s.error()));
    TForm1& w = s.w();
    s.cariSec(1201);
    QVERIFY(showStatement(w));
    // Every row's CARINO must be the chosen 1201, not some other account.
    QCOMPARE(columnTexts(*statement(w), "CARINO"),
             QStringList(statement(w)->RecordCount(), QStringLiteral("1201")));
    // Without this check, an empty statement would pass the comparison above trivially.
    QVERIFY(statement(w)->RecordCount() > 0);

    // Another customer chosen: the next showing brings his statement, here an empty one.
    s.cariSec(1390);
    // The test expects no rows for 1390, so showing the tab again must replace the 1201 rows
    // rather than keep them.
    QVERIFY(showStatement(w));
    QCOMPARE(statement(w)->RecordCount(), 0);
    QCOMPARE(statementGrid(w)->rowCount(), 0);
    // With no rows, both footers show amount(0), which is "0,00" under the Turkish default.
    QCOMPARE(statementGrid(w)->footerText("BORC"), amount(0));
    QCOMPARE(statementGrid(w)->footerText("ALACAK"), amount(0));
    // Double-clicking the empty grid opens nothing.
    QVERIFY(!opensAWindow([&] {
        QTest::mouseDClick(statementGrid(w)->view()->viewport(), Qt::LeftButton, {},
                           QPoint(20, 20));
    }));
    QVERIFY(s.presenter.entries().isEmpty());
}

void TestStatement::failedFetchKeepsTheStatement()
{
    MainWindowFixture s;
    QVERIFY2(dealersStatement(s), qPrintable(s.error()));
    TForm1& w = s.w();
    const QStringList before = columnTexts(*statement(w), "EVRAK");

    // From here on every call fails to connect; the statement loaded above stays as it was.
    w.bagc.Port = deadPort();
    showTab(w);
    // Eleven attempts, each told, then the tab's own message once the grid is usable.
    QTRY_COMPARE_WITH_TIMEOUT(s.presenter.count(Shown::Dialog), 1, 15000);
    QCOMPARE(s.presenter.count(Shown::Message), 11);
    const ScriptedPresenter::Entry& e = s.presenter.entries().last();
    QCOMPARE(e.text, BaglantiHatasi);
    QCOMPARE(e.kind, 1);
    // The grid is usable again after the failure, not left locked.
    QVERIFY(fetchEnded(w));
    // The rows from the earlier successful fetch are still there, in the same order.
    QCOMPARE(columnTexts(*statement(w), "EVRAK"), before);
}

void TestStatement::failedCallIsToldAsAFailedConnection()
{
    // The server answers CariEkstreVer with an error text instead of data.
    MainWindowFixture s({"--fault", "error:CariEkstreVer:veritabanı meşgul"});
    QVERIFY2(s.login("DEMO-BAYI"), qPrintable(s.error()));
    TForm1& w = s.w();
    // Runs at the moment the message is shown, so the grid must already be re-enabled and the busy
    // picture hidden.
    s.presenter.onShow([&](const ScriptedPresenter::Entry&) { QVERIFY(fetchEnded(w)); });
    showTab(w);
    QTRY_COMPARE_WITH_TIMEOUT(s.presenter.entries().size(), 1, 10000);
    // The server's own error text is not shown; only the connection message appears, and only
    // once.
    QCOMPARE(s.presenter.texts(), QStringList{BaglantiHatasi});
    QCOMPARE(statement(w)->RecordCount(), 0);
}

void TestStatement::invoiceRowOpensTheInvoice()
{
    MainWindowFixture s;
    QVERIFY2(dealersStatement(s), qPrintable(s.error()));
    TForm1& w = s.w();
    ClientDataSet& ekstre = *statement(w);
    // The first invoice row; its IDNO and EVRAK tie the window to the server's invoice.
    const int row = rowOf(ekstre, "Satış Faturası");
    QVERIFY(row >= 0);
    const int idno = idnoOf(w, row);
    const QString evrak = ekstre.value(row, ekstre.FieldIndex("EVRAK")).toString();
    DataTable lines;
    DataTable totals;
    onServer(s, [&](TServerMethods1Client& p) {
        lines = p.FaturaGetir(1200, idno).Table();
        totals = p.FaturaAltGetir(idno).Table();
    });
    QVERIFY(lines.rowCount() > 0);

    QTemporaryDir dir;
    // The chosen name ends in .xls, but the check at the end reads fatura.xlsx from the same
    // folder.
    ChosenFile chosen(dir.filePath("fatura.xls"));
    QStringList seen;
    const std::function<void(Tayrinti_fatura&)> check = [&](Tayrinti_fatura& window) {
        // Held as a pointer so the label lambda can capture it by value.
        Tayrinti_fatura* d = &window;
        auto label = [d](const char* name) { return part<QLabel>(*d, name)->text(); };
        auto total = [&totals](const char* field) {
            return amount(totals.column(totals.indexOf(field)).numberAt(0));
        };
        QCOMPARE(d->windowTitle(), QStringLiteral("Evrak Ayrıntısı"));
        QCOMPARE(label("_evrakno"), evrak);
        QCOMPARE(label("_evrakcinsi"), QStringLiteral("Satış Faturası"));
        QVERIFY(!label("_saticiadi").isEmpty());
        QVERIFY(!label("_tarih").isEmpty());
        // Each total label shows the first row of FaturaAltGetir, formatted with #,###,##0.00.
        QCOMPARE(label("aratoplaml"), total("TOPLAM"));
        QCOMPARE(label("indiriml"), total("TOPLAMINDIRIM"));
        QCOMPARE(label("nettutarl"), total("MATRAH"));
        QCOMPARE(label("vergil"), total("KDVTUTAR"));
        QCOMPARE(label("geneltoplaml"), total("KDVDAHIL"));
        DataGrid& grid = *part<DataGrid>(*d, "cxGrid2");
        QCOMPARE(grid.rowCount(), lines.rowCount());
        // The OEMNO footer shows a row count, not a sum.
        QCOMPARE(grid.footerText("OEMNO"), QString::number(lines.rowCount()));
        QCOMPARE(grid.footerText("STOKHAR_MIKTAR"), amount(sumOf(lines, "STOKHAR_MIKTAR")));
        QCOMPARE(d->satirlar().DisplayFormat(d->satirlar().FieldIndex("STOKHAR_NETTLTUTAR")),
                 "#,###,##0.00");
        QVERIFY(grid.isColumnVisible("STOKHAR_NETTLTUTAR"));
        QVERIFY(!grid.isColumnVisible("BARKOD"));
        // BARKOD is hidden but can be offered to the user; IDNO is never offered.
        QVERIFY(grid.columns()[grid.columnIndex("BARKOD")].offered);
        QVERIFY(!grid.columns()[grid.columnIndex("IDNO")].offered);
        // The window is sized from its screen: 80 px narrower and 150 px shorter.
        QCOMPARE(d->width(), d->screen()->geometry().width() - 80);
        QCOMPARE(d->height(), d->screen()->geometry().height() - 150);
        part<QPushButton>(*d, "Button2")->click();
        // Recorded after Button2's export, so seen shows that the check ran to this point exactly
        // once.
        seen << d->windowTitle();
        part<QPushButton>(*d, "Kapat")->click();
    };
    QCOMPARE(withModal<Tayrinti_fatura>([&] { doubleClickCell(*statementGrid(w), row, "EVRAK"); },
                                        check),
             1);
    QCOMPARE(seen, QStringList{"Evrak Ayrıntısı"});
    // The export must exist and start with "PK", the zip signature that xlsx files carry.
    QCOMPARE(contentOf(dir.filePath("fatura.xlsx")).left(2), QByteArray("PK"));
    QVERIFY(s.presenter.entries().isEmpty());
}

void TestStatement::collectionRowsOpenTheCollection()
{
    MainWindowFixture s;
    QVERIFY2(dealersStatement(s), qPrintable(s.error()));
    TForm1& w = s.w();
    ClientDataSet& ekstre = *statement(w);
    const int card = cardPaymentRow(s);
    // A Tahsilat row whose SanalposSiranoVer number is 0.
    const int cash = rowOf(ekstre, "Tahsilat", [&](int id) { return sanalposNo(s, id) == 0; });
    const int payment = rowOf(ekstre, "Tediye");
    // All three kinds must be found in the statement, so the loop covers card, cash and payment
    // rows.
    QVERIFY(card >= 0 && cash >= 0 && payment >= 0);

    for (const int row : {card, cash, payment}) {
        const int idno = idnoOf(w, row);
        DataTable lines;
        onServer(s, [&](TServerMethods1Client& p) { lines = p.Tahsilat(idno).Table(); });
        openWithMenu(w, row, [&](Tayrinti_tahsilat& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Evrak Ayrıntı"));
            // The belgeyaz button is visible only on the card row.
            QCOMPARE(part<QPushButton>(d, "belgeyaz")->isVisible(), row == card);
            DataGrid& grid = *part<DataGrid>(d, "cxGrid2");
            QCOMPARE(grid.rowCount(), lines.rowCount());
            QVERIFY(grid.isColumnVisible("Türü"));
            QVERIFY(!grid.isColumnVisible("Ref"));
            QVERIFY(!grid.columns()[grid.columnIndex("KurTL")].offered);
            QCOMPARE(d.satirlar().DisplayFormat(d.satirlar().FieldIndex("Tutar")), "#,###,##0.00");
        });
    }
    QVERIFY(s.presenter.entries().isEmpty());
}

void TestStatement::otherRowsOpenNothing()
{
    MainWindowFixture s;
    QVERIFY2(dealersStatement(s), qPrintable(s.error()));
    TForm1& w = s.w();
    // Devir rows open nothing, either by double-click or through the menu.
    const int devir = rowOf(*statement(w), "Devir");
    QVERIFY(devir >= 0);
    QVERIFY(!opensAWindow([&] { doubleClickCell(*statementGrid(w), devir, "TURADI"); }));
    // The menu action works on the focused row, so the Devir row is focused first.
    statementGrid(w)->focusRow(devir);
    QVERIFY(!opensAWindow([&] { part<QAction>(*part<QMenu>(w, "popekstre"), "H1")->trigger(); }));
    QVERIFY(s.presenter.entries().isEmpty());
}

void TestStatement::receiptIsSavedAndOpened()
{
    // receipt(sirano) is the path the window is expected to write the receipt to.
    DocumentsFolder documents;
    MainWindowFixture s;
    QVERIFY2(dealersStatement(s), qPrintable(s.error()));
    TForm1& w = s.w();
    const int row = cardPaymentRow(s);
    const int sirano = sanalposNo(s, idnoOf(w, row));
    const QString path = documents.receipt(sirano);
    // DekontYolu must give that same path, with native separators.
    QCOMPARE(Tayrinti_tahsilat::DekontYolu(sirano), QDir::toNativeSeparators(path));
    // A stale file at the path shows whether the window overwrites it or keeps it.
    writeFile(path, "an older receipt");

    // Asked twice: each time the file is the server's receipt, written anew, and opened.
    openWithMenu(w, row, [&](Tayrinti_tahsilat& d) {
        for (int i = 0; i < 2; ++i) {
            part<QPushButton>(d, "belgeyaz")->click();
            const QByteArray pdf = contentOf(path);
            // A PDF starts with "%PDF-" and ends with "%%EOF", so a partial write fails here.
            QVERIFY(pdf.startsWith("%PDF-"));
            QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        }
    });
    // Each click opens the file once, so there are two opens, both on the receipt path.
    QCOMPARE(s.seams.opened().size(), 2);
    for (const RecordingSeams::Opened& o : s.seams.opened())
        QCOMPARE(o.target, QDir::toNativeSeparators(path));
    // Only the one receipt file is left in the folder after the two writes.
    QCOMPARE(QDir(documents.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("sanalposodeme%1.pdf").arg(sirano)});
    QVERIFY(s.presenter.entries().isEmpty());
}

void TestStatement::truncatedReceiptIsNotSaved()
{
    DocumentsFolder documents;
    // The server cuts the SAnalPosPdfVer stream short.
    MainWindowFixture s({"--fault", "short-stream:SAnalPosPdfVer:48"});
    QVERIFY2(dealersStatement(s), qPrintable(s.error()));
    TForm1& w = s.w();
    const int row = cardPaymentRow(s);
    const int sirano = sanalposNo(s, idnoOf(w, row));
    writeFile(documents.receipt(sirano), "an older receipt");

    // The older file is removed first; the short receipt writes nothing, and nothing opens.
    openWithMenu(w, row, [&](Tayrinti_tahsilat& d) { part<QPushButton>(d, "belgeyaz")->click(); });
    // Even the stale file is gone, because it is removed before the short stream is read.
    QVERIFY(!QFile::exists(documents.receipt(sirano)));
    QVERIFY(s.seams.opened().isEmpty());
    QVERIFY(s.presenter.entries().isEmpty());
}

void TestStatement::collectionWithoutConnectionOpensEmpty()
{
    MainWindowFixture s;
    QVERIFY2(dealersStatement(s), qPrintable(s.error()));
    TForm1& w = s.w();
    const int row = cardPaymentRow(s);

    // The connection is cut after the statement has loaded, so only the collection window's calls
    // fail.
    w.bagc.Port = deadPort();
    openWithMenu(w, row, [&](Tayrinti_tahsilat& d) {
        // Even on the card row, the receipt button stays hidden and the grid empty.
        QVERIFY(!part<QPushButton>(d, "belgeyaz")->isVisible());
        QCOMPARE(part<DataGrid>(d, "cxGrid2")->rowCount(), 0);
    });
    // The same eleven Message entries and one Dialog as a failed statement fetch.
    QCOMPARE(s.presenter.count(Shown::Message), 11);
    QCOMPARE(s.presenter.count(Shown::Dialog), 1);
    QCOMPARE(s.presenter.entries().last().text, BaglantiHatasi);
}

WEBENGINE_TEST_MAIN_WITH(TestStatement, OtoKorvelB2B)
#include "tst_statement.moc"
