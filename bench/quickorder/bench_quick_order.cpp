// The quick order window on the real main window against a running server: the time from
// "Listele" to every one of LINES pasted lines looked up and shown with its item, price and
// state, and the longest stall of the GUI thread meanwhile (the window must stay usable).
// The codes are the catalogue's own barcodes, item codes and OEM numbers, read from the
// server's SQLite database, with a few unknown codes among them.
//
// usage: bench_quick_order --port P --db PATH [--host H] [--lines 500] [--repeat 5]
// Run under a display (Xvfb) or with QT_QPA_PLATFORM=offscreen.
#include "HizliSatir.h"
#include "MainWindowBench.h"
#include "OtoKorvelB2B.h"
#include "TForm1.h"
#include "THizliSiparis.h"
#include "VisualStyle.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>

using namespace ui;

namespace {

/// LINES lines of "code;quantity": every item's barcode, item code or first OEM number in
/// turn, every fiftieth line a code the catalogue does not know.
QString pastedText(const QString& path, int lines, QString& error)
{
    QStringList text;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "bench");
        db.setDatabaseName(path);
        if (!db.open()) {
            error = db.lastError().text();
            return {};
        }
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT BARKOD, FINISHKOD, OEM1 FROM STOK ORDER BY STOKNO LIMIT %1")
                   .arg(lines));
        for (int n = 0; q.next(); ++n) {
            const QString code =
                n % 50 == 49 ? QStringLiteral("YOK-%1").arg(n) : q.value(n % 3).toString();
            text << code + QStringLiteral(";") + QString::number(n % 4 + 1);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    if (text.size() < lines)
        error = QStringLiteral("the catalogue has only %1 items").arg(text.size());
    return text.join(QLatin1Char('\n'));
}

struct Measurement
{
    double shown = 0;    // "Listele" → every line looked up and shown, ms
    double maxStall = 0; // longest gap between 5 ms ticks of the GUI thread, ms
    int found = 0;
    int lines = 0;
};

Measurement listOnce(TForm1& w, const QString& text)
{
    THizliSiparis window(&w, w.bagc, w.sbilgi);
    window.show();
    window.findChild<QPlainTextEdit*>(QStringLiteral("kodlar"))->setPlainText(text);
    QEventLoop loop;
    QObject::connect(&window, &THizliSiparis::aramaBitti, &loop, &QEventLoop::quit);
    mainwindowbench::StallMeter meter;
    meter.start();
    window.ListeleClick();
    loop.exec();
    window.repaint();
    Measurement m;
    m.shown = meter.elapsedMs();
    m.maxStall = meter.longestStallMs();
    m.lines = static_cast<int>(window.satirlar().size());
    m.found = static_cast<int>(
        std::count_if(window.satirlar().begin(), window.satirlar().end(),
                      [](const HizliSatir& s) { return s.durum == HizliSatir::Durum::Bulundu; }));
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
                        {"lines", "pasted lines", "N", "500"},
                        {"repeat", "lists measured", "N", "5"}});
    options.process(app);
    if (!options.isSet("port") || !options.isSet("db")) {
        std::fprintf(stderr, "usage: bench_quick_order --port P --db PATH [--host H] "
                             "[--lines N] [--repeat N]\n");
        return 3;
    }
    QString error;
    const QString text = pastedText(options.value("db"), options.value("lines").toInt(), error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "cannot read the codes: %s\n", qPrintable(error));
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
    std::vector<double> times;
    for (int i = 0; i < options.value("repeat").toInt(); ++i) {
        const Measurement m = listOnce(w, text);
        std::printf("run %d: %d lines, %d found, listed and shown in %.0f ms, longest GUI "
                    "stall %.0f ms\n",
                    i + 1, m.lines, m.found, m.shown, m.maxStall);
        times.push_back(m.shown);
    }
    std::sort(times.begin(), times.end());
    std::printf("median quick order of %d lines looked up and shown: %.0f ms\n",
                options.value("lines").toInt(), times[times.size() / 2]);
    return 0;
}
