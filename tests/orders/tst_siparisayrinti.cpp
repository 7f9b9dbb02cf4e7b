/*
 * Tests the order detail window Tayrinti_siparis on its own, with no server. Line tables built by
 * linesOf are loaded into its sepet data set, and SepetHesapla then writes five total labels that
 * are read back in order. The footer fields are set on w.asagi before DipBilgiYaz writes them into
 * labels and text boxes. The window's screen placement and the weighted widths of its grid columns
 * are checked too.
 */
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "GridWidthCheck.h"
#include "Parts.h"
#include "Tayrinti_siparis.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QtTest>

using namespace remote;
using namespace ui;

namespace {

// One order line: amount, discount amount, tax rate and tax amount, which fill TUTAR,
// INDIRIMTUTAR, KDV and VERGITUTARI.
struct Line
{
    double tutar;
    double indirim;
    double kdv;
    double vergi;
};

using Lines = QList<Line>;
/// Toplam, İndirim Toplam, Ara Toplam, Vergi, Genel Toplam as shown.
using Shown = QStringList;

/// An order's lines as the server sends them, with the columns the totals and the grid's
/// footer read.
DataTable linesOf(const Lines& lines)
{
    // Every row gets the same date value, a quantity of 1 and a remainder of 1; only the four
    // amounts differ from row to row.
    DataTable table(std::vector<DataColumn>{{QStringLiteral("VERILISTARIHI"), FieldType::DateTime},
                                            {QStringLiteral("MIKTAR"), FieldType::Float},
                                            {QStringLiteral("TUTAR"), FieldType::Float},
                                            {QStringLiteral("INDIRIMTUTAR"), FieldType::Float},
                                            {QStringLiteral("KDV"), FieldType::Float},
                                            {QStringLiteral("VERGITUTARI"), FieldType::Float},
                                            {QStringLiteral("KALAN"), FieldType::Float}});
    for (const Line& l : lines)
        table.appendRow({46000.5, 1.0, l.tutar, l.indirim, l.kdv, l.vergi, 1.0});
    return table;
}

QString label(const QWidget& w, const char* name)
{
    return part<QLabel>(w, QString::fromLatin1(name))->text();
}

Shown totalsOf(const Tayrinti_siparis& w)
{
    // Read in the order Shown lists: total, discount, net, tax, grand total.
    return {label(w, "aratoplaml"), label(w, "indiriml"), label(w, "nettutarl"),
            label(w, "vergil"), label(w, "geneltoplaml")};
}

} // namespace

Q_DECLARE_METATYPE(Lines)

/// The order detail window on its own: the totals of its lines, the footer with the
/// seller's note, and its size.
class TestSiparisAyrinti : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void totals_data();
    void totals();
    void linesNeverFetchedShowZero();
    void sellerNote_data();
    void sellerNote();
    void footerAndSize();
    void columnsShareTheWidthByWeight();
};

void TestSiparisAyrinti::totals_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<Shown>("shown");

    // With no lines, every total is zero, and the grand total pads its whole part to two digits.
    QTest::newRow("no lines: zeros, the grand total with two whole digits")
        << Lines{} << Shown{"0,00", "0,00", "0,00", "0,00", "00,00"};
    // Each line's own tax counts: 18.00 at 20 % and 5.00 at 10 %, not 18 % of the net.
    QTest::newRow("lines at two tax rates")
        << Lines{{100, 10, 20, 18}, {50, 0, 10, 5}}
        << Shown{"150,00", "10,00", "140,00", "23,00", "163,00"};
    QTest::newRow("a line without tax") << Lines{{200, 20, 20, 36}, {80, 0, 0, 0}}
                                        << Shown{"280,00", "20,00", "260,00", "36,00", "296,00"};
    // 10.005 + 10.005: rounded after each addition 20.02 (once at the end 20.01); the same
    // for the discounts and the taxes.
    QTest::newRow("third decimals rounded after every addition")
        << Lines{{10.005, 0.005, 20, 1.115}, {10.005, 0.005, 20, 1.115}}
        << Shown{"20,02", "0,02", "20,00", "2,24", "22,24"};
    QTest::newRow("a small grand total keeps two whole digits")
        << Lines{{5, 1, 20, 0.8}} << Shown{"5,00", "1,00", "4,00", "0,80", "04,80"};
    // 12345.67 + 1000 = 13345.67, minus 1234.56 gives 12111.11, and adding the tax of 2322.22
    // gives 14433.33, with a dot for thousands and a comma for decimals.
    QTest::newRow("thousands") << Lines{{12345.67, 1234.56, 20, 2222.22}, {1000, 0, 10, 100}}
                               << Shown{"13.345,67", "1.234,56", "12.111,11", "2.322,22",
                                        "14.433,33"};
}

void TestSiparisAyrinti::totals()
{
    QFETCH(Lines, lines);
    QFETCH(Shown, shown);

    // A fresh window for each row, so no totals carry over between rows.
    Tayrinti_siparis w(nullptr);
    w.sepet->SetData(linesOf(lines));
    w.SepetHesapla();
    QCOMPARE(totalsOf(w), shown);
}

void TestSiparisAyrinti::linesNeverFetchedShowZero()
{
    // The lines could not be fetched: the data set was never opened.
    Tayrinti_siparis w(nullptr);
    w.SepetHesapla();
    QCOMPARE(totalsOf(w), (Shown{"0,00", "0,00", "0,00", "0,00", "00,00"}));
}

void TestSiparisAyrinti::sellerNote_data()
{
    QTest::addColumn<QString>("bizimMesaj");
    QTest::addColumn<QString>("saticiNotu");
    QTest::addColumn<QString>("shown");

    // The note goes after the own message, a dashed separator and the "Satıcı Notu:" caption. A
    // note of only blanks is left out, an empty own message leaves no leading line break, and the
    // note keeps its own blanks.
    QTest::newRow("no note") << "Siparişiniz işleme alındı."
                             << ""
                             << "Siparişiniz işleme alındı.";
    QTest::newRow("a note of blanks adds nothing") << "Hazır."
                                                   << "  \t "
                                                   << "Hazır.";
    QTest::newRow("a note after the separator and the caption")
        << "Hazır."
        << "Ödeme planı görüşüldü."
        << "Hazır.\n----------------------\nSatıcı Notu:\nÖdeme planı görüşüldü.";
    QTest::newRow("the note as it is, blanks included")
        << ""
        << "  iki satır\nnot  "
        << "----------------------\nSatıcı Notu:\n  iki satır\nnot  ";
}

void TestSiparisAyrinti::sellerNote()
{
    QFETCH(QString, bizimMesaj);
    QFETCH(QString, saticiNotu);
    QFETCH(QString, shown);

    Tayrinti_siparis w(nullptr);
    w.asagi.SetBizimMesaj(bizimMesaj);
    w.asagi.SetSaticiNotu(saticiNotu);
    w.DipBilgiYaz();
    QCOMPARE(part<QPlainTextEdit>(w, "_bizim")->toPlainText(), shown);
}

void TestSiparisAyrinti::footerAndSize()
{
    Tayrinti_siparis w(nullptr);
    w.asagi.SetDurumu("Onaylandı");
    w.asagi.SetTeslimCinsi("Depodan Teslim");
    w.asagi.SetKargoCinsi("Ambar");
    w.asagi.SetKargo("ANKARA AMBARI");
    w.asagi.SetVeren("BAYI");
    w.asagi.SetSizinMesaj("Acil gönderim rica ederiz.");
    w.DipBilgiYaz();
    QCOMPARE(QStringList({label(w, "_sipdurun"), label(w, "_teslimcinsi"), label(w, "_kargocinsi"),
                          label(w, "_kargo"), label(w, "_veren")}),
             QStringList({"Onaylandı", "Depodan Teslim", "Ambar", "ANKARA AMBARI", "BAYI"}));
    QCOMPARE(part<QPlainTextEdit>(w, "_sizin")->toPlainText(), "Acil gönderim rica ederiz.");

    const QRect screen = w.screen()->geometry();
    // The window sits 50 pixels in from its screen's top-left corner, 100 pixels narrower and 150
    // pixels shorter than the screen.
    QCOMPARE(w.pos(), screen.topLeft() + QPoint(50, 50));
    QCOMPARE(w.size(), QSize(screen.width() - 100, screen.height() - 150));
}

void TestSiparisAyrinti::columnsShareTheWidthByWeight()
{
    Tayrinti_siparis w(nullptr);
    w.sepet->SetData(linesOf({{100, 10, 20, 18}}));
    w.SepetHesapla();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    DataGrid& grid = *part<DataGrid>(w, "cxGrid2");
    // As wide as a desktop screen; a narrower grid scrolls, as its captions take more room.
    w.resize(1600, w.height());
    QTRY_VERIFY(grid.width() > 1500);
    // Gives a description of the first width that breaks the weighting, or empty text when there
    // is none.
    QString problem = weightedWidthsProblem(grid, "STOKADI");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int before = grid.columnWidth("STOKADI");
    // Widening by 200 must grow STOKADI and still keep every column's share by weight.
    w.resize(w.width() + 200, w.height());
    QTRY_VERIFY(grid.columnWidth("STOKADI") > before);
    problem = weightedWidthsProblem(grid, "STOKADI");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(TestSiparisAyrinti)
#include "tst_siparisayrinti.moc"
