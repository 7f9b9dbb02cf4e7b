// Model adapter and sort/filter/group proxy: row mapping, data-set changes passed on
// correctly (checked by QAbstractItemModelTester), sorting, filters and groups.
#include "DataSetModel.h"
#include "GridProxy.h"
#include "GridRole.h"
#include "TestTables.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace remote;
using namespace ui;

// Each test starts from a fresh six-row stock table behind a DataSetModel and a GridProxy, so
// sorts, filters and groups never carry over.
class GridProxyTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ClientDataSet> m_ds;
    DataSetModel* m_model = nullptr;
    GridProxy* m_proxy = nullptr;

    // Display texts of column c for every proxy row, in proxy order, which is what the grid shows.
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 0; r < m_proxy->rowCount(); ++r)
            texts << m_proxy->index(r, c).data().toString();
        return texts;
    }

private slots:
    void init()
    {
        // The Turkish default locale drives number text (decimal comma, dot for thousands, as in
        // "120,50" and "1.020,50") and the collation that text sorting is checked against.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        m_ds = TestTables::stock();
        m_model = new DataSetModel(this);
        // The fifth column is bound to no field, so tests can check its empty cells, its header
        // and that sorting by it changes nothing.
        m_model->setColumns({{"ADI"}, {"MARKA"}, {"FIYAT"}, {"MIKTAR"}, {"NOPE"}});
        m_model->setDataSet(m_ds.get());
        m_proxy = new GridProxy(this);
        m_proxy->setSourceModel(m_model);
        // Each tester is parented to what it watches and dies with it; it fails the running test
        // on any inconsistent index or change signal.
        new QAbstractItemModelTester(
            m_model, QAbstractItemModelTester::FailureReportingMode::QtTest, m_model);
        new QAbstractItemModelTester(
            m_proxy, QAbstractItemModelTester::FailureReportingMode::QtTest, m_proxy);
    }

    void cleanup()
    {
        // Torn down in reverse order of setup: each object goes before the one it reads from.
        delete m_proxy;
        delete m_model;
        m_ds.reset();
    }

    void readsCellsThroughTheDataSet()
    {
        QCOMPARE(m_model->rowCount(), 6);
        // Display text is locale-formatted; RawValueRole gives the underlying number.
        QCOMPARE(m_model->index(0, 2).data().toString(), QStringLiteral("120,50"));
        QCOMPARE(m_model->index(0, 2).data(RawValueRole).toDouble(), 120.5);
        QVERIFY(m_model->index(0, 4).data().toString().isEmpty()); // field missing: empty cell
        QCOMPARE(m_model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("NOPE"));
    }

    void followsEditsAppendsAndDeletes()
    {
        m_proxy->sort(2, Qt::AscendingOrder);
        // Record numbers start at 1, so record 2 is source row 1, as the rowOfSource(1) check
        // reads.
        m_ds->SetRecNo(2);
        m_ds->Edit();
        m_ds->FieldByName("ADI").SetAsString("YAĞ FİLTRESİ");
        m_ds->Post();
        QCOMPARE(m_proxy->index(m_proxy->rowOfSource(1), 0).data().toString(),
                 QStringLiteral("YAĞ FİLTRESİ"));
        m_ds->Append();
        m_ds->FieldByName("ADI").SetAsString("Kayış");
        m_ds->FieldByName("FIYAT").SetAsFloat(1.0);
        m_ds->Post();
        QCOMPARE(m_proxy->rowCount(), 7);
        QCOMPARE(m_proxy->sourceRow(6), 6); // appended rows come last until sorted again
        // Record 1 is source row 0, FREN BALATASI; after it goes, the appended row moves up to
        // source row 5 and stays the last proxy row.
        m_ds->SetRecNo(1);
        m_ds->Delete();
        QCOMPARE(m_proxy->rowCount(), 6);
        QVERIFY(!column(0).contains(QStringLiteral("FREN BALATASI")));
        QCOMPARE(m_proxy->rowOfSource(5), 5);
    }

    void deletingAFilteredOutRowKeepsTheGrid()
    {
        m_proxy->setColumnFilter(1, {QStringLiteral("MANN")});
        QCOMPARE(m_proxy->rowCount(), 2);
        m_ds->SetRecNo(1); // BOSCH, not shown
        m_ds->Delete();
        QCOMPARE(column(0), QStringList({"yağ filtresi", "HAVA FİLTRESİ"}));
    }

    void sorts_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("names");
        // Collation puts Ç between B and F and does not sort capitals ahead of small letters, so
        // amortisör comes first.
        QTest::newRow("text, Turkish collation")
            << 0 << int(Qt::AscendingOrder)
            << QStringList{"amortisör",     "Buji",          "Çamurluk",
                           "FREN BALATASI", "HAVA FİLTRESİ", "yağ filtresi"};
        QTest::newRow("number descending")
            << 2 << int(Qt::DescendingOrder)
            << QStringList{"amortisör",     "Çamurluk",     "FREN BALATASI",
                           "HAVA FİLTRESİ", "yağ filtresi", "Buji"};
        // The empty brand sorts first, and equal brands keep source order: FREN BALATASI before
        // Çamurluk, yağ filtresi before HAVA FİLTRESİ.
        QTest::newRow("null first, equal values stable")
            << 1 << int(Qt::AscendingOrder)
            << QStringList{"amortisör",    "FREN BALATASI", "Çamurluk",
                           "yağ filtresi", "HAVA FİLTRESİ", "Buji"};
        // Column 4 has no field, so every key is equal and this row is simply the source order.
        QTest::newRow("unbound column keeps order")
            << 4 << int(Qt::AscendingOrder)
            << QStringList{"FREN BALATASI", "yağ filtresi", "HAVA FİLTRESİ",
                           "Çamurluk",      "amortisör",    "Buji"};
    }

    void sorts()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, names);
        // The fetched local named column hides the helper, hence this->column.
        m_proxy->sort(column, Qt::SortOrder(order));
        QCOMPARE(this->column(0), names);
    }

    void filtersAndOffersValues()
    {
        // Choices are the column's distinct values, sorted, with the empty value first.
        QCOMPARE(m_proxy->filterValues(1), QStringList({"", "BOSCH", "MANN", "NGK"}));
        // A null QString in the set selects rows with an empty brand, so amortisör is kept with
        // the two BOSCH rows, in source order.
        m_proxy->setColumnFilter(1, {QStringLiteral("BOSCH"), QString()});
        QCOMPARE(column(0), QStringList({"FREN BALATASI", "Çamurluk", "amortisör"}));
        // Another column's choices follow this filter; this column's own do not.
        QCOMPARE(m_proxy->filterValues(3), QStringList({"1", "2", "4"}));
        QCOMPARE(m_proxy->filterValues(1).size(), 4);
        // Filters on different columns combine: of the three rows left, only amortisör has MIKTAR
        // 2.
        m_proxy->setColumnFilter(3, {QStringLiteral("2")});
        QCOMPARE(column(0), QStringList({"amortisör"}));
        m_proxy->clearFilters();
        QCOMPARE(m_proxy->rowCount(), 6);
        QVERIFY(!m_proxy->isFiltered());
    }

    void filtersSurviveReload()
    {
        m_proxy->setColumnFilter(1, {QStringLiteral("MANN")});
        auto other = TestTables::stock();
        // SetData swaps in a fresh copy of the same rows; the MARKA filter applies to the reloaded
        // rows too.
        m_ds->SetData(other->Data());
        QCOMPARE(m_proxy->rowCount(), 2);
    }

    void groupsWithFootersAndCollapse()
    {
        m_proxy->setGroupColumn(1);
        m_proxy->setGroupSummaries({{"FIYAT", SummaryKind::Sum}, {"MIKTAR", SummaryKind::Count}});
        QCOMPARE(m_proxy->groupCount(), 4);
        QCOMPARE(m_proxy->group(1).text, QStringLiteral("BOSCH"));
        // Empty group, BOSCH (2 rows), MANN (2), NGK (1): header + rows + footer each.
        QCOMPARE(m_proxy->rowCount(), 4 * 2 + 6);
        // Group 1 is BOSCH: header at bosch, its two rows at bosch+1 and bosch+2, footer at
        // bosch+3.
        const int bosch = m_proxy->rowOfGroup(1);
        QCOMPARE(m_proxy->rowKind(bosch), GridProxy::RowKind::GroupHeader);
        QCOMPARE(m_proxy->index(bosch, 0).data().toString(), QStringLiteral("MARKA : BOSCH"));
        QCOMPARE(m_proxy->rowKind(bosch + 3), GridProxy::RowKind::GroupFooter);
        QCOMPARE(m_proxy->index(bosch + 3, 2).data().toString(), QStringLiteral("1.020,50"));
        QCOMPARE(m_proxy->index(bosch + 3, 3).data().toString(), QStringLiteral("2"));
        QCOMPARE(m_proxy->groupOf(bosch + 2), 1);

        // Collapsing hides only data rows: 4 headers plus 4 footers make 8, a hidden source row
        // maps to -1, and orderedRows still lists all 6.
        m_proxy->setAllGroupsExpanded(false);
        QCOMPARE(m_proxy->rowCount(), 8); // header and footer of every group stay
        QCOMPARE(m_proxy->rowOfSource(0), -1);
        QCOMPARE(m_proxy->orderedRows().size(), size_t(6));
        // Expanding group 2, MANN, adds its 2 rows back (8 + 2 = 10); its first row is source row
        // 1.
        m_proxy->setGroupExpanded(2, true);
        QCOMPARE(m_proxy->rowCount(), 10);
        QCOMPARE(m_proxy->sourceRow(m_proxy->rowOfGroup(2) + 1), 1);
    }

    void groupedGridFollowsChanges()
    {
        m_proxy->setGroupColumn(1);
        m_proxy->setGroupSummaries({{"MIKTAR", SummaryKind::Sum}});
        // Record 6 is the only NGK row, so the NGK footer sits at header + 2 and its sum equals
        // the new value 20.
        m_ds->SetRecNo(6);
        m_ds->Edit();
        m_ds->FieldByName("MIKTAR").SetAsInteger(20);
        m_ds->Post();
        const int ngkFooter = m_proxy->rowOfGroup(3) + 2;
        QCOMPARE(m_proxy->index(ngkFooter, 3).data().toString(), QStringLiteral("20"));
        m_ds->SetRecNo(6);
        m_ds->Delete();
        QCOMPARE(m_proxy->groupCount(), 3);
        // The new brand ZF sorts after MANN and, with NGK gone, becomes group 3.
        m_ds->Append();
        m_ds->FieldByName("MARKA").SetAsString("ZF");
        m_ds->Post();
        QCOMPARE(m_proxy->group(3).text, QStringLiteral("ZF"));
    }

    void detachedModelIsEmpty()
    {
        m_proxy->sort(0, Qt::AscendingOrder);
        // Detached, the proxy has no rows and no choices; the sort on column 0 is kept and applied
        // again once the data set returns.
        m_model->setDataSet(nullptr);
        QCOMPARE(m_proxy->rowCount(), 0);
        QCOMPARE(m_proxy->filterValues(0), QStringList());
        m_model->setDataSet(m_ds.get());
        QCOMPARE(m_proxy->index(0, 0).data().toString(), QStringLiteral("amortisör"));
    }

    void dataSetReplacedWhileControlsDisabled()
    {
        // While controls are disabled the data set sends nothing, so the grid keeps its 6 old rows
        // until EnableControls delivers the change.
        m_ds->DisableControls();
        m_ds->EmptyDataSet();
        m_ds->Append();
        m_ds->FieldByName("ADI").SetAsString("Tek");
        m_ds->Post();
        QCOMPARE(m_proxy->rowCount(), 6); // nothing heard yet
        m_ds->EnableControls();
        QCOMPARE(column(0), QStringList({"Tek"}));
    }
};

QTEST_MAIN(GridProxyTest)
#include "tst_gridproxy.moc"
