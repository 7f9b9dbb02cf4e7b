/*
 * Checks the price summary drawn in the narrow layout. First it checks the text
 * FiyatBilgisi::Metin builds, with and without a campaign price. Then it paints one cell through
 * the custom draw handler into an image. For selected, odd and even rows it checks the background
 * colour, the blank margins and the right alignment.
 */
#include "ClientDataSet.h"
#include "CustomDrawCell.h"
#include "FiyatBilgisi.h"
#include "GridStyleSet.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace remote;
using namespace ui;

/// The narrow layout's drawn price summary: its text and how a cell is painted.
class TestFiyatBilgisi : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs before the test functions, so the Turkish grouping and decimal marks in
    // the expected texts, such as 1.234,50, rely on it.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void metin_data()
    {
        QTest::addColumn<double>("liste");
        QTest::addColumn<double>("kampanya");
        QTest::addColumn<QString>("metin");

        // The net and VAT-inclusive lines come from the fixed 864.15 and 1036.98 that metin()
        // passes, not from the list price. Every line, the last included, ends in CRLF.
        QTest::newRow("without campaign: three lines")
            << 1234.5 << 0.0
            << "Liste Fiyatı: 1.234,50\r\nNetFiyat: 864,15\r\nKDV li Fiyat: 1.036,98\r\n";
        QTest::newRow("with campaign: four, campaign second")
            << 1234.5 << 999.0
            << "Liste Fiyatı: 1.234,50\r\nKampanyalı Fiyat: 999,00\r\nNetFiyat: 864,15\r\n"
               "KDV li Fiyat: 1.036,98\r\n";
        // A campaign price of -1 gives the same three lines as 0: the campaign line is left out.
        QTest::newRow("negative campaign price is no campaign")
            << 10.0 << -1.0
            << "Liste Fiyatı: 10,00\r\nNetFiyat: 864,15\r\nKDV li Fiyat: 1.036,98\r\n";
    }

    void metin()
    {
        QFETCH(double, liste);
        QFETCH(double, kampanya);
        QFETCH(QString, metin);
        QCOMPARE(FiyatBilgisi::Metin(liste, kampanya, 864.15, 1036.98), metin);
    }

    void cizim_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("position");
        QTest::addColumn<QColor>("background");

        // The selected row has its own colour whatever its position; unselected rows alternate
        // white for position 1 and light grey for position 2.
        QTest::newRow("selected") << true << 3 << QColor(210, 240, 249);
        QTest::newRow("odd row") << false << 1 << QColor(Qt::white);
        QTest::newRow("even row") << false << 2 << QColor(239, 239, 239);
    }

    /// The cell gets the row's colour all over, and the text stands right-aligned inside a
    /// 10-pixel margin on both sides.
    void cizim()
    {
        QFETCH(bool, selected);
        QFETCH(int, position);
        QFETCH(QColor, background);

        // A one-row data set with the four Float price columns, which the handler reads through
        // RowValues.
        ClientDataSet stok;
        DataTable table;
        for (const char* name : {"LISTEFIYAT1", "KAMPFIYAT", "NETFIYAT", "KDVDAHIL"})
            table.addColumn(DataColumn(QString::fromLatin1(name), FieldType::Float));
        table.appendRow({100.0, 0.0, 90.0, 108.0});
        stok.SetData(std::move(table));

        // The image is filled red first, so any pixel the handler leaves unpainted differs from
        // the expected background and fails the corner checks.
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::red);
        const GridStyleSet styles = GridStyleSet::shared(true);
        {
            // The painter lives in its own scope, so painting has ended before pixels are read.
            QPainter painter(&image);
            painter.setPen(Qt::black);
            CustomDrawCell cell;
            cell.painter = &painter;
            cell.rect = image.rect();
            cell.row = RowValues(&stok, 0);
            cell.selected = selected;
            cell.position = position;
            cell.styles = &styles;
            FiyatBilgisi::cxGrid1DBTableView1FiyatBilgisiCustomDrawCell(cell);
            QVERIFY(cell.done);
        }
        // Reports whether any pixel in columns from to to-1, over the full height, differs from
        // the background, i.e. whether something was drawn there.
        const auto inkIn = [&](int from, int to) {
            for (int x = from; x < to; ++x) {
                for (int y = 0; y < image.height(); ++y) {
                    if (image.pixelColor(x, y) != background)
                        return true;
                }
            }
            return false;
        };
        QCOMPARE(image.pixelColor(0, 0), background);
        QCOMPARE(image.pixelColor(199, 99), background);
        // With a width of 200, columns 0–9 and 190–199 must stay blank. Ink in 170–189 shows that
        // the text sits against the right margin.
        QVERIFY(!inkIn(0, 10));
        QVERIFY(!inkIn(190, 200));
        QVERIFY(inkIn(170, 190)); // right-aligned
    }
};

QTEST_MAIN(TestFiyatBilgisi)
#include "tst_fiyatbilgisi.moc"
