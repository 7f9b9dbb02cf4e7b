/*
 * Tests for the reports window (Traporform), opened from the general menu's R1 item, and for the
 * Ttarihsec date dialog. serverReports fetches the orders and top-stock reports straight from the
 * server for a date range, converting each date with DayNumber. sumText and distinct turn those
 * tables into the footer totals and group counts the grids must show. `calls` reads the server's
 * call log, to prove exactly when the window fetches each report. withReports opens the window
 * modally, runs the checks inside it, and asserts that exactly one such window opened.
 */
#include "CartHelpers.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DayNumber.h"
#include "DisplayFormat.h"
#include "MainWindowFixture.h"
#include "ModalWatcher.h"
#include "OtoKorvelB2B.h"
#include "Parts.h"
#include "TForm1.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "Total.h"
#include "Traporform.h"
#include "Ttarihsec.h"
#include "WebEngineTestMain.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>

using namespace remote;
using namespace ui;

namespace {

QAction* reportsItem(TForm1& w)
{
    // R1 is looked up inside the Genelmenu menu, not directly on the window.
    return part<QAction>(*part<QMenu>(w, QStringLiteral("Genelmenu")), QStringLiteral("R1"));
}

struct Report
{
    DataTable orders;
    DataTable stock;
};

Report serverReports(MainWindowFixture& s, const QDate& from, const QDate& to)
{
    Report r;
    onServer(s, [&](TServerMethods1Client& p) {
        // The report methods take day numbers, so both dates are converted first.
        const double d1 = DayNumber::fromDate(from);
        const double d2 = DayNumber::fromDate(to);
        r.orders = p.RaporAlinanSiparisler(kopya(s.w().sbilgi), d1, d2).Table();
        r.stock = p.RaporEnCokSatilanStoklar(kopya(s.w().sbilgi), d1, d2).Table();
    });
    return r;
}

QString sumText(const DataTable& t, const char* field)
{
    money::Total total;
    // Adds up each row's value in money::Total, then formats the sum with thousands grouping and
    // two decimals.
    for (int row = 0; row < t.rowCount(); ++row)
        total.add(t.column(t.indexOf(field)).numberAt(row));
    return DisplayFormat::format(QStringLiteral("#,###,##0.00"), total.value());
}

int distinct(const DataTable& t, const char* field)
{
    QSet<QString> values;
    // Counts distinct values by their string form.
    for (int row = 0; row < t.rowCount(); ++row)
        values << t.column(t.indexOf(field)).valueAt(row).toString();
    return values.size();
}

/// How many calls of `method` the server has logged.
int calls(MainWindowFixture& s, const char* method)
{
    return s.server.callCount(QString::fromLatin1(method));
}

/// Opens "Raporlar" from the general menu and runs `inside` on the window before closing it.
void withReports(TForm1& w, const std::function<void(Traporform&)>& inside)
{
    // withModal returns how many Traporform modals opened. The test expects exactly one.
    QCOMPARE(withModal<Traporform>([&] { reportsItem(w)->trigger(); }, inside), 1);
}

} // namespace

/// The reports window from the general menu and the date dialog, on a main window logged in
/// against a real server with its demo data (orders of five salesmen's accounts over the
/// last two months).
class TestReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void ordersReportGroupedAndCollapsed_data()
    {
        QTest::addColumn<QString>("workstation");
        QTest::addColumn<int>("salesmen");
        // The manager sees the accounts of five salesmen, while the salesman sees only his own.
        QTest::newRow("sales manager: every salesman") << "DEMO-YONETICI" << 5;
        QTest::newRow("salesman: his own accounts") << "DEMO-SATICI" << 1;
    }

    void ordersReportGroupedAndCollapsed()
    {
        QFETCH(QString, workstation);
        QFETCH(int, salesmen);
        MainWindowFixture s;
        QVERIFY2(s.login(workstation), qPrintable(s.error()));
        const QDate from = QDate::currentDate().addDays(-90);
        const Report server = serverReports(s, from, QDate::currentDate());
        QCOMPARE(distinct(server.orders, "SATICIADI"), salesmen);
        // The test's own serverReports call should be the only one logged so far. QTRY waits for
        // it to appear in the log.
        QTRY_COMPARE(calls(s, "RaporEnCokSatilanStoklar"), 1); // the test's own

        withReports(s.w(), [&](Traporform& r) {
            QCOMPARE(r.windowTitle(), QStringLiteral("Raporlar"));
            QVERIFY(r.isMaximized());
            auto* tarih1 = part<QDateEdit>(r, "tarih1");
            QCOMPARE(tarih1->date(), QDate::currentDate());
            QCOMPARE(part<QDateEdit>(r, "tarih2")->date(), QDate::currentDate());
            // Only the first date is moved back, so the range ends today.
            tarih1->setDate(from);
            part<QPushButton>(r, "Button1")->click();

            DataGrid& grid = *part<DataGrid>(r, "cxGrid1");
            QCOMPARE(part<ClientDataSet>(r, "siparis")->RecordCount(), server.orders.rowCount());
            QCOMPARE(grid.groupCount(), salesmen);
            QVERIFY(!grid.isColumnVisible("SATICIADI"));
            for (int g = 0; g < grid.groupCount(); ++g)
                QVERIFY(!grid.isGroupExpanded(g));
            // One header and one footer row per salesman, nothing else.
            QCOMPARE(grid.view()->model()->rowCount(), 2 * salesmen);
            QCOMPARE(grid.footerText("TUTAR"), sumText(server.orders, "TUTAR"));
            // The TARIH footer shows a row count, not a sum.
            QCOMPARE(grid.footerText("TARIH"), QString::number(server.orders.rowCount()));
            // The other tab stays as it was until "Göster" is pressed there.
            part<QTabWidget>(r, "PageControl1")->setCurrentIndex(1);
            QTest::qWait(100);
            QCOMPARE(part<ClientDataSet>(r, "stok")->RecordCount(), 0);
            // Switching tabs alone fetches nothing, so the count is still 1.
            QCOMPARE(calls(s, "RaporEnCokSatilanStoklar"), 1);
            // Pressing Button1 on the stock tab is what makes the window fetch the stock report.
            part<QPushButton>(r, "Button1")->click();
            QTRY_COMPARE(calls(s, "RaporEnCokSatilanStoklar"), 2);
            DataGrid& stock = *part<DataGrid>(r, "cxGrid2");
            QCOMPARE(stock.rowCount(), server.stock.rowCount());
            for (const char* field : {"MIKTAR", "NETTUTAR", "TLVERGI", "TUTAR"})
                QCOMPARE(stock.footerText(field), sumText(server.stock, field));
            // Fetching the stock report leaves the orders dataset as it was.
            QCOMPARE(part<ClientDataSet>(r, "siparis")->RecordCount(), server.orders.rowCount());
        });
        QVERIFY(s.presenter.entries().isEmpty());
    }

    void secondDateBeforeTheFirstIsSentAsChosen()
    {
        MainWindowFixture s;
        QVERIFY2(s.login("DEMO-YONETICI"), qPrintable(s.error()));
        withReports(s.w(), [&](Traporform& r) {
            part<QDateEdit>(r, "tarih1")->setDate(QDate::currentDate());
            // The second date is 60 days before the first. The window sends the range as chosen,
            // gets no rows back, and builds no groups.
            part<QDateEdit>(r, "tarih2")->setDate(QDate::currentDate().addDays(-60));
            part<QPushButton>(r, "Button1")->click();
            QCOMPARE(part<ClientDataSet>(r, "siparis")->RecordCount(), 0);
            QCOMPARE(part<DataGrid>(r, "cxGrid1")->groupCount(), 0);
        });
        // Exactly one orders-report call was made.
        QTRY_COMPARE(calls(s, "RaporAlinanSiparisler"), 1);
        QVERIFY(s.presenter.entries().isEmpty());
    }

    void dateDialog()
    {
        Ttarihsec d(nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("Tarih Seç"));
        QCOMPARE(d.tarih1(), QDate::currentDate());
        QCOMPARE(d.tarih2(), QDate::currentDate());
        // Hides the second date. The test then checks that its picker and its label are hidden
        // too.
        d.setIkinciTarihVisible(false);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(part<QDateEdit>(d, "DateTimePicker1")->isVisible());
        QVERIFY(!part<QDateEdit>(d, "DateTimePicker2")->isVisible());
        QVERIFY(!part<QLabel>(d, "Label2")->isVisible());
        QCOMPARE(part<QLabel>(d, "Label1")->text(), QStringLiteral("Tarih 1:"));
        part<QPushButton>(d, "Button1")->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Shown again and closed without OK, the dialog's result is Rejected, replacing the
        // earlier Accepted.
        d.show();
        d.close();
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
};

WEBENGINE_TEST_MAIN_WITH(TestReports, OtoKorvelB2B)
#include "tst_reports.moc"
