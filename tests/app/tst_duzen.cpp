#include "ClientDataSet.h"
#include "DataGrid.h"
#include "Folders.h"
#include "MainWindowFixture.h"
#include "MainWindowParts.h"
#include "OtoKorvelB2B.h"
#include "TForm1.h"
#include "WebEngineTestMain.h"
#include "WorkTabs.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QtTest>

using namespace remote;
using namespace ui;

namespace {

QAction* varsayilan(DataGrid& grid)
{
    for (QAction* a : grid.popupMenu()->actions()) {
        if (a->objectName() == QStringLiteral("VarsayilanDuzen"))
            return a;
    }
    return nullptr;
}

/// Changes the cart grid as a user would: a column hidden, one moved, one widened by hand,
/// a sort and a header filter.
void duzenle(DataGrid& g)
{
    g.setColumnVisible(QStringLiteral("VEREN"), false);
    g.moveColumn(QStringLiteral("STOKADI"), 1);
    g.setUserWidths({{QStringLiteral("BARKOD"), 222}});
    g.sortBy(QStringLiteral("MIKTAR"), Qt::DescendingOrder);
    g.setColumnFilter(QStringLiteral("MARKA"), {QStringLiteral("BOSCH")});
}

} // namespace

/// The work grids' layouts remembered per user across starts, and "Varsayılan Düzen".
class TestDuzen : public QObject
{
    Q_OBJECT

private slots:
    void savedAtCloseAndRestoredAtStart();
    void defaultLayoutPutsBackTheDeclaredOne();
    void aColumnTheUserTypeWithdrawsStaysHidden();
};

void TestDuzen::savedAtCloseAndRestoredAtStart()
{
    MainWindowFixture f;
    QVERIFY(f.login(QStringLiteral("DEMO-BAYI")));
    duzenle(*MainWindowParts(f.w()).cxGrid2);
    MainWindowParts(f.w()).cxGrid1->sortBy(QStringLiteral("ADI"));
    f.w().FormCloseQuery(); // answered Yes: the program ends
    QCOMPARE(f.seams.exitCodes(), QList<int>{0});
    QVERIFY(QFile::exists(AyarKlasoru() + QStringLiteral("/duzen-BAYI.json")));

    QVERIFY(f.login(QStringLiteral("DEMO-BAYI")));
    const MainWindowParts m(f.w());
    DataGrid& g = *m.cxGrid2;
    QVERIFY(!g.isColumnVisible(QStringLiteral("VEREN")));
    QCOMPARE(g.columnPosition(QStringLiteral("STOKADI")), 1);
    QCOMPARE(g.columnWidth(QStringLiteral("BARKOD")), 222);
    QCOMPARE(g.sortKey(), QStringLiteral("MIKTAR"));
    QCOMPARE(g.sortOrder(), Qt::DescendingOrder);
    QCOMPARE(g.columnFilters().value(QStringLiteral("MARKA")), QStringList{"BOSCH"});
    QCOMPARE(m.cxGrid1->sortKey(), QStringLiteral("ADI"));
    // A width the user set survives the width rule of a resize.
    f.w().resize(f.w().width() + 80, f.w().height());
    QTRY_COMPARE(g.columnWidth(QStringLiteral("BARKOD")), 222);

    // Another user keeps the declared layout.
    QVERIFY(f.login(QStringLiteral("DEMO-USTA")));
    QVERIFY(MainWindowParts(f.w()).cxGrid2->isColumnVisible(QStringLiteral("VEREN")));
}

void TestDuzen::defaultLayoutPutsBackTheDeclaredOne()
{
    MainWindowFixture f;
    QVERIFY(f.login(QStringLiteral("DEMO-BAYI")));
    const MainWindowParts m(f.w());
    m.sPageControl1->setActiveSheet(m.sPageControl1->ssepet);
    QVERIFY(f.bosta());
    DataGrid& g = *m.cxGrid2;
    duzenle(g);
    QAction* item = varsayilan(g);
    QVERIFY(item);
    item->trigger();
    QVERIFY(g.isColumnVisible(QStringLiteral("VEREN")));
    QCOMPARE(g.columnPosition(QStringLiteral("STOKADI")), 4);
    QVERIFY(g.userWidths().isEmpty());
    QVERIFY(g.columnWidth(QStringLiteral("BARKOD")) != 222); // laid out by the width rule
    QVERIFY(g.sortKey().isEmpty());
    QVERIFY(!g.isFiltered());
    // Every work grid offers it, also those without a menu of their own.
    for (const char* name : {"cxGrid1", "cxGrid6", "cxkampanyali", "cxGrid3", "cxGrid5"})
        QVERIFY2(varsayilan(*part<DataGrid>(f.w(), QString::fromLatin1(name))), name);
    // The stock grid's declared sort is by status.
    m.cxGrid1->sortBy(QStringLiteral("ADI"));
    varsayilan(*m.cxGrid1)->trigger();
    QCOMPARE(m.cxGrid1->sortKey(), QStringLiteral("DURUM"));
}

void TestDuzen::aColumnTheUserTypeWithdrawsStaysHidden()
{
    MainWindowFixture f;
    // A layout file that shows the cart's status column, which a type-3 user is not offered.
    QFile file(AyarKlasoru() + QStringLiteral("/duzen-BAYI.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"cxGrid2": {"columns": [{"key": "DURUM", "visible": true, "position": 0},
                                             {"key": "TARIH", "visible": true, "position": 1}]}})");
    file.close();
    QVERIFY(f.login(QStringLiteral("DEMO-BAYI")));
    DataGrid& g = *MainWindowParts(f.w()).cxGrid2;
    QVERIFY(!g.isColumnVisible(QStringLiteral("DURUM")));
    QVERIFY(g.isColumnVisible(QStringLiteral("TARIH")));
    QCOMPARE(g.columnPosition(QStringLiteral("TARIH")), 1);
}

WEBENGINE_TEST_MAIN_WITH(TestDuzen, OtoKorvelB2B)
#include "tst_duzen.moc"
