/*
 * Tests Balonlar, which reads the BalonGetir answer through a RecordSetReader and writes its four
 * counts and its balance onto tab captions as "value=title". cevap builds that answer in memory as
 * a DataTable, so no server is needed. oku turns the rows into values, and yaz applies them to the
 * TabSheets given to the constructor, in the order of Basliklar. The Turkish default locale set in
 * initTestCase decides how the balance's fraction is written.
 */
#include "AppError.h"
#include "Balonlar.h"
#include "DataTable.h"
#include "RecordSetReader.h"
#include "TabSheet.h"

#include <QLocale>
#include <QtTest>

using namespace platform;
using namespace remote;
using namespace ui;

namespace {

// Order matters: the tab at index i receives column i. The third title is shortened to
// "Kampanyalı" once a count is written.
const QStringList Basliklar{"Sepet", "Yeni Stoklar", "Kampanyalı Stoklar", "Duyurular",
                            "Bakiyeler"};

/// A row of `BalonGetir` as the server might send it: its own column names, the counts as
/// integers and the balances as a number.
using Satir = QVariantList;

// sutunlar cuts columns from the end, so 4 drops BAKIYELER and 0 gives a table with no columns.
// The column at Balonlar::BakiyeKonumu is Float and the rest are Integer.
DataTable cevap(const QList<Satir>& satirlar, int sutunlar = 5)
{
    const char* const adlar[] = {"SEPET", "YENI", "KAMPANYA", "DUYURU", "BAKIYELER"};
    std::vector<DataColumn> columns;
    for (int i = 0; i < sutunlar; ++i)
        columns.emplace_back(QString::fromLatin1(adlar[i]),
                             i == Balonlar::BakiyeKonumu ? FieldType::Float : FieldType::Integer);
    DataTable table(std::move(columns));
    for (const Satir& satir : satirlar)
        table.appendRow(satir);
    return table;
}

} // namespace

/// The counts on the tab captions, read by position from the answer of `BalonGetir`.
class TestBalonlar : public QObject
{
    Q_OBJECT

private slots:
    // The Turkish locale makes the decimal separator a comma, so 1.5 is written "1,5".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void captions_data();
    void captions();
    void shortRowIsAnError();
};

void TestBalonlar::captions_data()
{
    QTest::addColumn<QList<Satir>>("satirlar");
    QTest::addColumn<QStringList>("beklenen");

    QTest::newRow("counts") << QList<Satir>{{4, 0, 12, 2, 3.0}}
                            << QStringList{"4=Sepet", "0=Yeni Stoklar", "12=Kampanyalı",
                                           "2=Duyurular", "3=Bakiyeler"};
    QTest::newRow("fraction with the Turkish separator")
        << QList<Satir>{{1, 1, 1, 1, 1.5}}
        << QStringList{"1=Sepet", "1=Yeni Stoklar", "1=Kampanyalı", "1=Duyurular",
                       "1,5=Bakiyeler"};
    // 1234567.25 comes out as "1234567,25", with no thousands separator added.
    QTest::newRow("large figure without grouping")
        << QList<Satir>{{0, 0, 0, 0, 1234567.25}}
        << QStringList{"0=Sepet", "0=Yeni Stoklar", "0=Kampanyalı", "0=Duyurular",
                       "1234567,25=Bakiyeler"};
    QTest::newRow("empty result keeps the captions") << QList<Satir>{} << Basliklar;
    // Each row overwrites the one before, so only 1, 2, 3, 4 and 0.25 reach the captions.
    QTest::newRow("the last of several rows stays")
        << QList<Satir>{{9, 9, 9, 9, 9.0}, {1, 2, 3, 4, 0.25}}
        << QStringList{"1=Sepet", "2=Yeni Stoklar", "3=Kampanyalı", "4=Duyurular",
                       "0,25=Bakiyeler"};
}

void TestBalonlar::captions()
{
    QFETCH(QList<Satir>, satirlar);
    QFETCH(QStringList, beklenen);
    QList<TabSheet*> sayfalar;
    for (const QString& baslik : Basliklar)
        sayfalar << new TabSheet(baslik, 0);
    const Balonlar balonlar({sayfalar[0], sayfalar[1], sayfalar[2], sayfalar[3], sayfalar[4]});

    const DataTable table = cevap(satirlar);
    RecordSetReader reader(table);
    balonlar.yaz(Balonlar::oku(reader));
    QStringList yazilan;
    for (const TabSheet* sayfa : sayfalar)
        yazilan << sayfa->caption();
    QCOMPARE(yazilan, beklenen);
    qDeleteAll(sayfalar);
}

void TestBalonlar::shortRowIsAnError()
{
    // A four-column row lacks the balance, and oku throws AppError instead of reading past the
    // row.
    const DataTable kisa = cevap({{4, 0, 12, 2}}, 4);
    RecordSetReader reader(kisa);
    QVERIFY_THROWS_EXCEPTION(AppError, Balonlar::oku(reader));
    // Without rows there is nothing to read, whatever the columns.
    const DataTable bos = cevap({}, 0);
    RecordSetReader bosReader(bos);
    QVERIFY(Balonlar::oku(bosReader).isEmpty());
}

QTEST_MAIN(TestBalonlar)
#include "tst_balonlar.moc"
