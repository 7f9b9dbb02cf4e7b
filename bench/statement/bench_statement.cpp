// The account statement on the real main window against a running server: the time from
// showing the "Cari Ekstre" tab to the statement on screen (fetched, running balance
// computed, the grid painted), the longest stall of the GUI thread meanwhile, and the
// client's peak memory. The dealer's account is first given ROWS movements in the server's
// SQLite database (added once; the server reads them on the next call).
//
// usage: bench_statement --port P --db PATH [--host H] [--rows 20000] [--repeat 5]
// Run under a display (Xvfb) or with QT_QPA_PLATFORM=offscreen.
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "MainWindowBench.h"
#include "OtoKorvelB2B.h"
#include "StatementTab.h"
#include "TForm1.h"
#include "TabSheet.h"
#include "VisualStyle.h"
#include "WorkTabs.h"

#include <QCommandLineParser>
#include <QDate>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cstdio>

using namespace remote;
using namespace ui;

namespace {

constexpr int Account = 1200; // the demo dealer's, bound to DEMO-BAYI

/// Adds movements to the account until it has `rows`: invoices, collections and payments
/// over the last years, deterministic. Returns an error text, empty on success.
QString seed(const QString& path, int rows)
{
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "bench");
        db.setDatabaseName(path);
        if (!db.open())
            return db.lastError().text();
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT COUNT(*) FROM CARIHAREKET WHERE CARINO = %1").arg(Account));
        q.next();
        const int have = q.value(0).toInt();
        q.exec(QStringLiteral("SELECT MAX(SIRANO) FROM CARIHAREKET"));
        q.next();
        int sirano = q.value(0).toInt();
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO CARIHAREKET (SIRANO, CARINO, TARIH, TURADI, "
                                 "EVRAK, BORC, ALACAK, KUR, IDNO, ACIKLAMA, VADE) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, 'TL', ?, ?, ?)"));
        const QDate first = QDate::currentDate().addDays(-(rows / 10) - 200);
        for (int n = have; n < rows; ++n) {
            const bool invoice = n % 3 != 2;
            const double amount = 50 + (n * 7919 % 100000) / 100.0;
            const QString date = first.addDays(n / 10).toString(QStringLiteral("yyyy-MM-dd"));
            for (const QVariant& v :
                 {QVariant(++sirano), QVariant(Account), QVariant(date),
                  QVariant(invoice ? QStringLiteral("Satış Faturası")
                                   : QStringLiteral("Tahsilat")),
                  QVariant(QStringLiteral("BEN%1").arg(n, 6, 10, QChar(u'0'))),
                  QVariant(invoice ? amount : 0.0), QVariant(invoice ? 0.0 : amount * 1.9),
                  QVariant(0), QVariant(QStringLiteral("Karşılaştırma hareketi")), QVariant(date)})
                q.addBindValue(v);
            if (!q.exec()) {
                error = q.lastError().text();
                break;
            }
        }
        if (error.isEmpty())
            db.commit();
        else
            db.rollback();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return error;
}

struct Measurement
{
    double toGrid = 0;   // tab shown → statement painted, ms
    double maxStall = 0; // longest gap between 5 ms ticks of the GUI thread, ms
    int rows = 0;
};

Measurement showOnce(TForm1& w)
{
    auto* tabs = w.findChild<WorkTabs*>(QStringLiteral("sPageControl1"));
    tabs->setActiveSheet(tabs->sstoklistesi);
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit); // let the window settle first
    loop.exec();
    QObject::connect(w.findChild<StatementTab*>(), &StatementTab::mesgul, &loop,
                     [&loop](bool mesgul) {
                         if (!mesgul)
                             loop.quit();
                     });

    mainwindowbench::StallMeter meter;
    meter.start();
    tabs->setActiveSheet(tabs->sccariekstre);
    loop.exec();
    w.findChild<DataGrid*>(QStringLiteral("cxGrid5"))->view()->viewport()->repaint();
    Measurement m;
    m.toGrid = meter.elapsedMs();
    m.maxStall = meter.longestStallMs();
    m.rows = w.findChild<ClientDataSet*>(QStringLiteral("EKSTRE"))->RecordCount();
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    OtoKorvelB2B::prepare();
    OtoKorvelB2B app(argc, argv);
    QCommandLineParser options;
    options.addOptions({{"host", "server host", "H", "127.0.0.1"},
                        {"port", "server port", "P"},
                        {"db", "the server's SQLite database", "PATH"},
                        {"rows", "movements of the account", "N", "20000"},
                        {"repeat", "showings measured", "N", "5"}});
    options.process(app);
    if (!options.isSet("port") || !options.isSet("db")) {
        std::fprintf(stderr, "usage: bench_statement --port P --db PATH [--host H] [--rows N] "
                             "[--repeat N]\n");
        return 3;
    }
    const QString error = seed(options.value("db"), options.value("rows").toInt());
    if (!error.isEmpty()) {
        std::fprintf(stderr, "cannot seed the statement: %s\n", qPrintable(error));
        return 1;
    }
    VisualStyle::apply(QStringLiteral("Zircon"));
    TForm1 w;
    if (!mainwindowbench::login(w, options.value("host"), options.value("port"),
                                mainwindowbench::demoDealer())) {
        std::fprintf(stderr, "workstation DEMO-BAYI unknown to the server\n");
        return 2;
    }
    QCoreApplication::processEvents();
    const long baseKb = mainwindowbench::peakKilobytes();
    std::vector<double> times;
    for (int i = 0; i < options.value("repeat").toInt(); ++i) {
        const Measurement m = showOnce(w);
        std::printf("run %d: %d rows, tab shown to statement on screen %.0f ms, longest GUI "
                    "stall %.0f ms\n",
                    i + 1, m.rows, m.toGrid, m.maxStall);
        times.push_back(m.toGrid);
    }
    std::sort(times.begin(), times.end());
    std::printf("median tab shown to statement on screen: %.0f ms; peak memory %ld MB (%ld MB "
                "before)\n",
                times[times.size() / 2], mainwindowbench::peakKilobytes() / 1024, baseKb / 1024);
    return 0;
}
