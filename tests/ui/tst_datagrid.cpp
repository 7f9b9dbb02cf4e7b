// The grid widget driven like a user: footer summaries under filters, header filter drop-
// downs, incremental search, weighted widths, grouping, detaching, double-click, pop-up
// menu, column customization and the cell kinds.
#include "ColumnWidths.h"
#include "DataGrid.h"
#include "DataSetModel.h"
#include "FilterValuesModel.h"
#include "GridCellDelegate.h"
#include "GridFilterBar.h"
#include "GridFooter.h"
#include "GridHeader.h"
#include "GridProxy.h"
#include "GridRole.h"
#include "HeaderFilterPopup.h"
#include "TestPictures.h"
#include "TestTables.h"

#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace remote;
using namespace ui;

namespace {

// Tag is each column's width weight (visible weights 3, 2, 1, 1 once SEC is hidden); MIKTAR starts
// hidden; SEC is a check box left out of the column menu and of incremental search.
QList<GridColumn> stockColumns()
{
    return {
        {.fieldName = "ADI", .caption = "Açıklama", .Tag = 3},
        {.fieldName = "MARKA", .caption = "Marka", .Tag = 2},
        {.fieldName = "FIYAT", .caption = "Fiyat", .Tag = 1},
        {.fieldName = "MIKTAR", .caption = "Miktar", .Tag = 5, .visible = false},
        {.fieldName = "DURUM", .Tag = 1, .kind = CellKind::Icon, .imageIndexes = {{0, 4}, {1, 0}}},
        {.fieldName = "SEC",
         .caption = "Seç",
         .Tag = 0,
         .offered = false,
         .kind = CellKind::CheckBox,
         .incrementalSearch = false}};
}

/// Types text key by key, letters outside ASCII included.
void typeText(QWidget* widget, const QString& text)
{
    // The key code is the upper-case letter and the event text is the typed character itself, so
    // letters such as ç reach the grid as text.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

/// A double click as the window system delivers it: press, release, double click, release.
void doubleClick(QWidget* widget, QPoint at)
{
    // The single click first delivers the press and release that come before a double click.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
}

} // namespace

class DataGridTest : public QObject
{
    Q_OBJECT

private:
    // Declared before m_grid, so on destruction the grid goes first and never outlives its data
    // set.
    std::unique_ptr<ClientDataSet> m_ds;
    std::unique_ptr<DataGrid> m_grid;

    QTableView* view() const { return m_grid->view(); }
    // Source rows move under sorting, filtering and grouping, so the row goes through the proxy
    // before its rectangle is taken.
    QPoint cellCentre(int sourceRow, int column) const
    {
        const int row = m_grid->proxy()->rowOfSource(sourceRow);
        return view()->visualRect(m_grid->proxy()->index(row, column)).center();
    }
    // Sets the current cell by source row and column key, again through the proxy.
    void focusCell(int sourceRow, const QString& key)
    {
        const int row = m_grid->proxy()->rowOfSource(sourceRow);
        view()->setCurrentIndex(m_grid->proxy()->index(row, m_grid->columnIndex(key)));
    }

private slots:
    // Runs before each test, so filters, sorts and widths never carry over between tests.
    void init()
    {
        // Set before the grid is built, so footers and cells format as "2.376,90".
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        m_ds = TestTables::stock();
        m_grid = std::make_unique<DataGrid>();
        m_grid->setColumns(stockColumns());
        m_grid->setFooterSummaries({{"ADI", SummaryKind::Count},
                                    {"FIYAT", SummaryKind::Sum},
                                    {"MARKA", SummaryKind::Average}, // text: nothing to add
                                    {"MIKTAR", SummaryKind::Average}});
        // Columns and summaries are set before the data set arrives.
        m_grid->setDataSet(m_ds.get());
        m_grid->resize(630, 400);
        m_grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
    }

    // The grid is released first, so it never holds a pointer to a destroyed data set.
    void cleanup()
    {
        m_grid.reset();
        m_ds.reset();
    }

    // Worked from the stock rows: MANN is 35.25+48 = 83.25 with MIKTAR (10+2)/2 = 6; NGK and BOSCH
    // give 22.4+120.5+900 = 1042.9 and (16+4+1)/3 = 7; the blank brand matches the null MARKA row.
    void footerFollowsFilters_data()
    {
        QTest::addColumn<QStringList>("brands");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("average");
        QTest::newRow("no filter") << QStringList() << "6"
                                   << "2.376,90"
                                   << "5,83";
        QTest::newRow("one brand") << QStringList{"MANN"} << "2"
                                   << "83,25"
                                   << "6";
        QTest::newRow("blank brand") << QStringList{""} << "1"
                                     << "1.250,75"
                                     << "2";
        QTest::newRow("two brands") << QStringList{"NGK", "BOSCH"} << "3"
                                    << "1.042,90"
                                    << "7";
        // With no rows left the average is empty rather than a division by zero, while the sum
        // still shows 0,00.
        QTest::newRow("nothing left") << QStringList{"YOK"} << "0"
                                      << "0,00"
                                      << "";
    }

    void footerFollowsFilters()
    {
        QFETCH(QStringList, brands);
        QFETCH(QString, count);
        QFETCH(QString, sum);
        QFETCH(QString, average);
        if (!brands.isEmpty())
            m_grid->setColumnFilter("MARKA", brands);
        // MIKTAR starts hidden, and its footer is checked only while it is shown.
        m_grid->setColumnVisible("MIKTAR", true);
        QCOMPARE(m_grid->footerText("ADI"), count);
        QCOMPARE(m_grid->footerText("FIYAT"), sum);
        QCOMPARE(m_grid->footerText("MIKTAR"), average);
        QCOMPARE(m_grid->footerText("MARKA"), QString()); // no numbers under a text column
        m_grid->setColumnVisible("MIKTAR", false);
        QCOMPARE(m_grid->footerText("MIKTAR"), QString()); // hidden column: nothing shown
    }

    // RecNo is 1-based, so this edits row 0: 2376.9 - 120.5 + 0.5 = 2256.9.
    void footerFollowsEdits()
    {
        m_ds->SetRecNo(1);
        m_ds->Edit();
        m_ds->FieldByName("FIYAT").SetAsFloat(0.5);
        m_ds->Post();
        // Waits because the footer may refresh after the post; text 2 belongs to FIYAT, the third
        // column.
        QTRY_COMPARE(m_grid->footer()->texts().value(2), QStringLiteral("2.256,90"));
    }

    void headerFilterDropDown()
    {
        GridHeader* header = m_grid->header();
        const int marka = m_grid->columnIndex("MARKA");
        const QRect button = header->filterButtonRect(marka);
        QVERIFY(!button.isEmpty());
        // SEC has a filter button even though the column menu does not offer it.
        QVERIFY(header->filterButtonRect(m_grid->columnIndex("SEC")).isValid());
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, button.center());
        HeaderFilterPopup* popup = m_grid->filterPopup();
        QVERIFY(popup->isVisible());
        QCOMPARE(m_grid->sortKey(), QString()); // the button does not sort
        FilterValuesModel* values = popup->valuesModel();
        // Distinct brands sorted, with the null brand as an empty value shown as "(Boş)".
        QCOMPARE(values->values(), QStringList({"", "BOSCH", "MANN", "NGK"}));
        QCOMPARE(values->index(0).data().toString(), QStringLiteral("(Boş)"));
        values->setAllChecked(false);
        // After unchecking all, index 2 checks MANN only, which leaves its 2 rows.
        values->toggle(2);
        popup->accept();
        QVERIFY(!popup->isVisible());
        QCOMPARE(m_grid->rowCount(), 2);
        QVERIFY(m_grid->filterBar()->isVisible());
        QCOMPARE(m_grid->filterBar()->description(), QStringLiteral("Marka: MANN"));

        // Opening it again shows the current choice; checking everything removes the filter.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, button.center());
        QCOMPARE(values->checkedValues(), QSet<QString>({"MANN"}));
        values->setAllChecked(true);
        popup->accept();
        QVERIFY(!m_grid->isFiltered());
        QVERIFY(m_grid->filterBar()->isHidden());
    }

    void clearFilterButton()
    {
        m_grid->setColumnFilter("MARKA", {"BOSCH"});
        // Filters on two columns combine: BOSCH rows with MIKTAR 1 or 4 are the first and fourth
        // stock rows.
        m_grid->setColumnFilter("MIKTAR", {"1", "4"});
        QCOMPARE(m_grid->rowCount(), 2);
        // The button is found by its object name, so renaming it breaks this test.
        auto* clear = m_grid->filterBar()->findChild<QPushButton*>("clearFilterButton");
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(m_grid->rowCount(), 6);
        QVERIFY(!m_grid->isFiltered());
    }

    // Examples: "h" from row 0 jumps to HAVA FİLTRESİ (row 2); "hava fi" matches the dotted
    // capital İ; "fre" from row 4 wraps to row 0; in "hxa" the x finds nothing, so it is dropped
    // and "ha" is kept.
    void incrementalSearch_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("focused");
        QTest::addColumn<QString>("kept");
        QTest::newRow("jumps to the match") << 0 << "ADI"
                                            << "h" << 2 << "h";
        QTest::newRow("ignores case") << 0 << "ADI"
                                      << "YA" << 1 << "YA";
        QTest::newRow("focused row first") << 0 << "ADI"
                                           << "fr" << 0 << "fr";
        QTest::newRow("Turkish upper case") << 0 << "ADI"
                                            << "hava fi" << 2 << "hava fi";
        QTest::newRow("Turkish letter") << 0 << "ADI"
                                        << "ç" << 3 << "ç";
        QTest::newRow("wraps to the top") << 4 << "ADI"
                                          << "fre" << 0 << "fre";
        QTest::newRow("no match stays") << 1 << "ADI"
                                        << "x" << 1 << "";
        QTest::newRow("rejects what does not fit") << 0 << "ADI"
                                                   << "hxa" << 2 << "ha";
        // The search runs over the displayed text, so "1.2" finds "1.250,75" on row 4.
        QTest::newRow("formatted number") << 0 << "FIYAT"
                                          << "1.2" << 4 << "1.2";
        // SEC is excluded, so nothing is kept and the focus stays.
        QTest::newRow("excluded column") << 0 << "SEC"
                                         << "0" << 0 << "";
    }

    void incrementalSearch()
    {
        QFETCH(int, start);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(int, focused);
        QFETCH(QString, kept);
        focusCell(start, column);
        typeText(view(), typed);
        QCOMPARE(m_grid->focusedRow(), focused);
        QCOMPARE(m_grid->focusedColumn(), column);
        QCOMPARE(m_grid->searchText(), kept);
    }

    void incrementalSearchRestartsAfterMoving()
    {
        focusCell(0, "ADI");
        // "bu" matches only Buji, on row 5.
        typeText(view(), "bu");
        QCOMPARE(m_grid->focusedRow(), 5);
        QTest::keyClick(view(), Qt::Key_Backspace);
        QCOMPARE(m_grid->searchText(), QStringLiteral("b"));
        // Moving the focus clears the search, so "f" then starts again from the new row.
        QTest::keyClick(view(), Qt::Key_Up);
        QCOMPARE(m_grid->searchText(), QString());
        typeText(view(), "f");
        QCOMPARE(m_grid->focusedRow(), 0);
    }

    // The unit is the share for one weight, truncated: at 730 it is exactly 100, one pixel less
    // gives 99 and the remainder is not spread.
    void weightedWidths_data()
    {
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<QList<int>>("widths"); // ADI, MARKA, FIYAT, DURUM
        // Visible weights 3, 2, 1, 1 (SEC is hidden here, MIKTAR from the start); every
        // caption fits its share.
        QTest::newRow("even unit") << 730 << QList<int>{300, 200, 100, 100};
        QTest::newRow("unit truncated") << 729 << QList<int>{297, 198, 99, 99};
    }

    void weightedWidths()
    {
        QFETCH(int, gridWidth);
        QFETCH(QList<int>, widths);
        m_grid->setColumnVisible("SEC", false);
        m_grid->resize(gridWidth, 300);
        m_grid->applyWeightedWidths();
        const QStringList keys{"ADI", "MARKA", "FIYAT", "DURUM"};
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(m_grid->columnWidth(keys[i]), widths[i]);
        // A hidden column keeps whatever section size it had.
        QCOMPARE(m_grid->columnWidth("MIKTAR"),
                 m_grid->view()->horizontalHeader()->sectionSize(3)); // untouched
    }

    void autoWidthFillsTheViewOnceShown()
    {
        // Sized while hidden, as a dialog sizes its grid before it is shown.
        DataGrid grid;
        grid.setColumns(stockColumns());
        grid.setDataSet(m_ds.get());
        grid.setAutoWidth(true);
        grid.bestFit();
        const int adi = grid.columnWidth("ADI");
        const int fiyat = grid.columnWidth("FIYAT");
        grid.resize(900, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        int total = 0;
        // Once shown, the visible sections must add up to exactly the viewport width.
        for (int c : grid.visibleColumns())
            total += grid.view()->horizontalHeader()->sectionSize(c);
        QCOMPARE(total, grid.view()->viewport()->width());
        // In proportion to the fitted widths.
        QVERIFY(qAbs(double(grid.columnWidth("ADI")) / grid.columnWidth("FIYAT") -
                     double(adi) / fiyat) < 0.1);
    }

    // The rule fits contents when the weights add up to 0 or the reference width is 1152, while
    // wideScreenUsesWeights shows that 1153 uses the weights.
    void bestFitWhenWeightsAddUpToZero_data()
    {
        QTest::addColumn<bool>("zeroWeights");
        QTest::addColumn<int>("referenceWidth");
        QTest::newRow("weights 0") << true << 1400;
        QTest::newRow("1152 pixels") << false << 1152;
    }

    void bestFitWhenWeightsAddUpToZero()
    {
        QFETCH(bool, zeroWeights);
        QFETCH(int, referenceWidth);
        if (zeroWeights) {
            QList<GridColumn> columns = stockColumns();
            for (GridColumn& c : columns)
                c.Tag = 0;
            m_grid->setColumns(columns);
        }
        // Every column is shrunk to 1 pixel first, so only the rule can widen them.
        for (int c : m_grid->visibleColumns())
            m_grid->view()->horizontalHeader()->resizeSection(c, 1);
        m_grid->applyWidthRule(referenceWidth);
        QHeaderView* header = m_grid->view()->horizontalHeader();
        QList<int> ruled;
        for (int c : m_grid->visibleColumns()) {
            ruled << header->sectionSize(c);
            header->resizeSection(c, 1);
            m_grid->view()->resizeColumnToContents(c);
            // Each width set by the rule must equal what resizing to contents gives.
            QCOMPARE(ruled.back(), header->sectionSize(c));
        }
        QVERIFY(m_grid->columnWidth("ADI") > m_grid->columnWidth("SEC"));
    }

    // The numbers fit an available width 30 less than the grid. In the cascade: unit 100 pins
    // column three at 120, leaving 580 over weight 6 (unit 96); that pins column two at 195,
    // leaving 385 over weight 4, truncated to 96.
    void weightedWidthsKeepCaptionFloors_data()
    {
        QTest::addColumn<QList<int>>("weights");
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<QList<int>>("floors");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("no floor binds")
            << QList<int>{3, 2, 1} << 630 << QList<int>{50, 50, 50} << QList<int>{300, 200, 100};
        // Column three is pinned at 150, and the remaining 450 over weight 5 gives a unit of 90.
        QTest::newRow("narrow column gets its floor")
            << QList<int>{3, 2, 1} << 630 << QList<int>{0, 0, 150} << QList<int>{270, 180, 150};
        // Pinning the third column shrinks the unit to 96, which pins the second.
        QTest::newRow("pinning cascades")
            << QList<int>{3, 2, 1, 1} << 730 << QList<int>{0, 195, 120, 0}
            << QList<int>{288, 195, 120, 96};
        // With the caption's 40 pinned, 260 over weight 3 gives 86, so 258.
        QTest::newRow("weight 0 still shows its caption")
            << QList<int>{3, 0} << 330 << QList<int>{0, 40} << QList<int>{258, 40};
        QTest::newRow("floors wider than the grid")
            << QList<int>{1, 1} << 130 << QList<int>{80, 80} << QList<int>{80, 80};
    }

    void weightedWidthsKeepCaptionFloors()
    {
        QFETCH(QList<int>, weights);
        QFETCH(int, gridWidth);
        QFETCH(QList<int>, floors);
        QFETCH(QList<int>, widths);
        // A result with no value becomes an empty list, which fails against any expected widths.
        QCOMPARE(ColumnWidths::weighted(weights, gridWidth, floors).value_or(QList<int>{}),
                 widths);
    }

    void narrowGridShowsEveryCaptionWhole()
    {
        m_grid->resize(400, 300);
        m_grid->applyWeightedWidths();
        GridHeader* header = m_grid->header();
        // No visible section may be narrower than the width its caption needs.
        for (int c : m_grid->visibleColumns())
            QVERIFY2(header->sectionSize(c) >= header->captionFloor(c),
                     qPrintable(m_grid->columns()[c].key()));
        // The caption pinned DURUM above its share; columns with room to spare still share
        // the rest by their weights.
        QVERIFY(m_grid->columnWidth("DURUM") > m_grid->columnWidth("ADI") / 3);
        QCOMPARE(m_grid->columnWidth("ADI") * 2, m_grid->columnWidth("MARKA") * 3);
    }

    void proportionalWidthsKeepFloors_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("available");
        QTest::addColumn<QList<int>>("floors");
        QTest::addColumn<QList<int>>("fitted");
        // Widths are scaled to fill the available width; in the rounding row 200/3 truncates to 66
        // twice and the last column takes the rest, 68.
        QTest::newRow("scaled up")
            << QList<int>{100, 100, 200} << 800 << QList<int>{} << QList<int>{200, 200, 400};
        QTest::newRow("rounding goes to the last")
            << QList<int>{100, 100, 100} << 200 << QList<int>{} << QList<int>{66, 66, 68};
        // 150 is pinned, and the other 250 split 100:200 gives 83 and the remainder 167.
        QTest::newRow("floor kept, others shrink")
            << QList<int>{100, 100, 200} << 400 << QList<int>{150, 0, 0}
            << QList<int>{150, 83, 167};
        QTest::newRow("floors wider than the view")
            << QList<int>{100, 100} << 100 << QList<int>{80, 80} << QList<int>{80, 80};
    }

    void proportionalWidthsKeepFloors()
    {
        QFETCH(QList<int>, widths);
        QFETCH(int, available);
        QFETCH(QList<int>, floors);
        QFETCH(QList<int>, fitted);
        QCOMPARE(ColumnWidths::proportional(widths, available, floors), fitted);
    }

    void amountsAndSumsAreNeverCut_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::newRow("weighted") << "weighted";
        QTest::newRow("filling the width") << "fill";
        QTest::newRow("best fit") << "best fit";
    }

    void amountsAndSumsAreNeverCut()
    {
        QFETCH(QString, rule);
        // Two rows of 999999.99 make a sum of 1999999.98, wider than any cell.
        auto ds = TestTables::make(
            {DataColumn("ADI", FieldType::String), DataColumn("FIYAT", FieldType::Float)},
            {{"FREN BALATASI ÖN SET", 999999.99}, {"BUJİ", 999999.99}});
        ds->SetDisplayFormat(1, QStringLiteral("#,###,##0.00"));
        DataGrid grid;
        grid.setColumns({{.fieldName = "ADI", .caption = "Açıklama", .Tag = 5},
                         {.fieldName = "FIYAT", .caption = "Fiyat", .Tag = 1}});
        grid.setFooterSummaries({{"FIYAT", SummaryKind::Sum}});
        grid.setDataSet(ds.get());
        grid.resize(260, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // The rule runs at once after the rows came, as windows run it, before the sums would
        // have been worked out on their own.
        ds->SetData(ds->Data());
        if (rule == "weighted")
            grid.applyWeightedWidths();
        else if (rule == "fill")
            grid.setAutoWidth(true);
        else
            grid.bestFit();
        const QString sum = grid.footer()->texts().value(1);
        QVERIFY(sum.startsWith("1999999"));
        const int fiyat = grid.columnWidth("FIYAT");
        QVERIFY(fiyat > grid.view()->fontMetrics().horizontalAdvance(ds->displayText(0, 1)));
        QVERIFY(fiyat > grid.footer()->fontMetrics().horizontalAdvance(sum));
        // The sum is wider than any cell, and the share of the weight alone would have cut
        // both.
        QVERIFY(fiyat > grid.columnWidth("ADI") / 5);
    }

    void widthRuleRunsAgainForNewRowsAndSums()
    {
        auto ds = TestTables::make(
            {DataColumn("ADI", FieldType::String), DataColumn("FIYAT", FieldType::Float)},
            {{"BUJİ", 1.5}});
        DataGrid grid;
        grid.setColumns({{.fieldName = "ADI", .caption = "Açıklama", .Tag = 5},
                         {.fieldName = "FIYAT", .caption = "Fiyat", .Tag = 1}});
        grid.setFooterSummaries({{"FIYAT", SummaryKind::Sum}});
        grid.setDataSet(ds.get());
        // Each resize of the grid runs the weighted rule again.
        connect(&grid, &DataGrid::resized, &grid, [&grid] { grid.applyWeightedWidths(); });
        grid.resize(260, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const int before = grid.columnWidth("FIYAT");

        DataTable rows(
            {DataColumn("ADI", FieldType::String), DataColumn("FIYAT", FieldType::Float)});
        rows.appendRow({"FREN BALATASI", 99999999.0});
        rows.appendRow({"FREN DİSKİ", 99999999.0});
        // New, much larger values must widen FIYAT once the rule runs again.
        ds->SetData(std::move(rows));
        const int needed = grid.footer()->fontMetrics().horizontalAdvance("199999998");
        // Waits because the width follows the new rows and their sum, not this line.
        QTRY_VERIFY(grid.columnWidth("FIYAT") > needed);
        QVERIFY(grid.columnWidth("FIYAT") > before);
    }

    void captionsKeepToTheHeaderLines_data()
    {
        QTest::addColumn<int>("headerHeight");
        QTest::addColumn<int>("lines");
        QTest::newRow("two lines") << 40 << 2;
        QTest::newRow("one line") << 22 << 1;
    }

    void captionsKeepToTheHeaderLines()
    {
        QFETCH(int, headerHeight);
        QFETCH(int, lines);
        DataGrid grid;
        grid.setColumns({{.fieldName = "KDVDAHIL", .caption = "KDV Dahil Fiyat", .Tag = 1}});
        grid.setHeaderHeight(headerHeight);
        GridHeader* header = grid.header();
        const QFontMetrics metrics(header->font());
        // Less the margins and the sort mark.
        const int width = header->captionFloor(0) - 9 - (header->isSortIndicatorShown() ? 12 : 0);
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap,
                                                   QStringLiteral("KDV Dahil Fiyat"));
        QVERIFY(wrapped.height() <= lines * metrics.lineSpacing());
        // With two lines, the caption floor must be narrower than the caption written on one line.
        QVERIFY(width < metrics.horizontalAdvance("KDV Dahil Fiyat") || lines == 1);
    }

    void cellShowsTheLinesThatFit()
    {
        QImage image(200, 200, QImage::Format_RGB32);
        QPainter p(&image);
        const int line = p.fontMetrics().lineSpacing();
        const QString text = QStringLiteral("FREN BALATASI ARKA AĞIR HİZMET");
        // The cell is as wide as "BALATASI ARKA" and two lines plus 2 pixels high.
        const QRect cell(0, 0, p.fontMetrics().horizontalAdvance("BALATASI ARKA"), 2 * line + 2);
        const QStringList shown = GridCellDelegate::linesThatFit(&p, cell, text).split('\n');
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.front(), QStringLiteral("FREN BALATASI"));
        // The last line that fits ends in an ellipsis and stays within the cell width.
        QVERIFY(shown.back().endsWith(QChar(0x2026)));
        QVERIFY(p.fontMetrics().horizontalAdvance(shown.back()) <= cell.width());
    }

    void filledGridKeepsTextsReadable()
    {
        auto ds = TestTables::make(
            {DataColumn("ADI", FieldType::String), DataColumn("MARKA", FieldType::String)},
            {{"FREN BALATASI ARKA AĞIR HİZMET", "BOSCH"}});
        DataGrid grid;
        grid.setColumns({{.fieldName = "ADI", .caption = "Ad", .Tag = 1},
                         {.fieldName = "MARKA", .caption = "Mk", .Tag = 1}});
        grid.setDataSet(ds.get());
        grid.bestFit();
        grid.resize(120, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Filling a 120-pixel grid keeps the fitted widths, so the grid scrolls.
        grid.setAutoWidth(true);
        // The grid scrolls rather than squeeze the texts to their short captions.
        QVERIFY(grid.columnWidth("ADI") >= 110);
        QVERIFY(grid.columnWidth("MARKA") >=
                grid.view()->fontMetrics().horizontalAdvance("BOSCH"));
    }

    void wideScreenUsesWeights()
    {
        m_grid->setColumnVisible("SEC", false);
        m_grid->resize(730, 300);
        // A reference width of 1153 uses the weights, giving ADI 3 units of 100.
        m_grid->applyWidthRule(1153);
        QCOMPARE(m_grid->columnWidth("ADI"), 300);
    }

    void sortsByHeaderClickUnlessForbidden()
    {
        GridHeader* header = m_grid->header();
        const int adi = m_grid->columnIndex("ADI");
        // Clicks 10 pixels into the ADI caption, clear of the filter button.
        const QPoint caption(header->sectionViewportPosition(adi) + 10, header->height() / 2);
        focusCell(5, "ADI");
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, caption);
        QCOMPARE(m_grid->sortKey(), QStringLiteral("ADI"));
        // Sorting ascending puts "amortisör" (source row 4) first.
        QCOMPARE(m_grid->orderedRows().front(), 4); // "amortisör"
        QCOMPARE(m_grid->focusedRow(), 5);          // focus stays on its row
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, caption);
        QCOMPARE(m_grid->sortOrder(), Qt::DescendingOrder);
        m_grid->clearSort();
        m_grid->setSortingAllowed(false);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, caption);
        QCOMPARE(m_grid->sortKey(), QString());
    }

    void doubleClickReportsRowAndColumn()
    {
        // Descending by price moves Çamurluk, source row 3, up the view.
        m_grid->sortBy("FIYAT", Qt::DescendingOrder);
        QSignalSpy spy(m_grid.get(), &DataGrid::doubleClicked);
        doubleClick(view()->viewport(), cellCentre(3, 1));
        QCOMPARE(spy.size(), 1);
        // The signal reports the source row and the column key, not view positions.
        QCOMPARE(spy[0][0].toInt(), 3);
        QCOMPARE(spy[0][1].toString(), QStringLiteral("MARKA"));
        QCOMPARE(m_grid->focusedRow(), 3);
        QCOMPARE(m_grid->focusedValues().text("ADI"), QStringLiteral("Çamurluk"));
    }

    void detachedGridShowsNothingAndTakesNoClicks()
    {
        m_grid->sortBy("ADI");
        QSignalSpy clicks(m_grid.get(), &DataGrid::doubleClicked);
        // The position is taken before detaching, while the row is still shown.
        const QPoint cell = cellCentre(0, 0);
        m_grid->detachDataSet();
        QCOMPARE(view()->model()->rowCount(), 0);
        QCOMPARE(m_grid->focusedRow(), -1);
        doubleClick(view()->viewport(), cell);
        typeText(view(), "b");
        QCOMPARE(clicks.size(), 0);
        // Detached, the footer counts no rows.
        QCOMPARE(m_grid->footerText("ADI"), QStringLiteral("0"));

        m_ds->EmptyDataSet(); // a background fill while detached
        m_ds->Append();
        m_ds->FieldByName("ADI").SetAsString("Yeni");
        m_ds->Post();
        // Reattaching shows the data changed while detached and keeps the sort.
        m_grid->attachDataSet();
        QCOMPARE(m_grid->rowCount(), 1);
        QCOMPARE(m_grid->sortKey(), QStringLiteral("ADI"));
        QCOMPARE(m_grid->focusedRow(), 0);
    }

    void disabledGridTakesNoDoubleClick()
    {
        QSignalSpy clicks(m_grid.get(), &DataGrid::doubleClicked);
        m_grid->setEnabled(false);
        doubleClick(view()->viewport(), cellCentre(1, 0));
        QCOMPARE(clicks.size(), 0);
    }

    // Updates come back only when the last end matches the first begin.
    void beginEndUpdateNests()
    {
        m_grid->beginUpdate();
        m_grid->beginUpdate();
        m_grid->endUpdate();
        QVERIFY(!view()->updatesEnabled());
        m_grid->endUpdate();
        QVERIFY(view()->updatesEnabled());
        m_grid->endUpdate(); // unbalanced end: harmless
        QVERIFY(view()->updatesEnabled());
    }

    void popupMenuFocusesTheRowUnderTheMouse()
    {
        QMenu menu;
        menu.addAction("Sepete Ekle");
        m_grid->setPopupMenu(&menu);
        // Source row 2, column 1 (MARKA).
        const QPoint at = cellCentre(2, 1);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view()->viewport(), &event);
        // The menu is shown after the event is handled, so this waits for it.
        QTRY_VERIFY(menu.isVisible());
        QCOMPARE(m_grid->focusedRow(), 2);
        QCOMPARE(m_grid->focusedColumn(), QStringLiteral("MARKA"));
        menu.close();
    }

    void columnCustomizationListsOfferedColumns()
    {
        QMenu* menu = m_grid->columnCustomizationMenu();
        QStringList captions;
        for (QAction* a : menu->actions())
            captions << a->text() + (a->isChecked() ? "+" : "-");
        // Only offered columns are listed, SEC is missing, a check mark shows visibility, and
        // DURUM has no caption, so its field name is shown.
        QCOMPARE(captions, QStringList({"Açıklama+", "Marka+", "Fiyat+", "Miktar-", "DURUM+"}));
        QSignalSpy changed(m_grid.get(), &DataGrid::columnVisibilityChanged);
        // Action 3 is Miktar; triggering it shows the column and signals once.
        menu->actions()[3]->trigger();
        QVERIFY(m_grid->isColumnVisible("MIKTAR"));
        QCOMPARE(changed.size(), 1);
        m_grid->setColumnOffered("DURUM", false);
        QCOMPARE(m_grid->columnCustomizationMenu()->actions().size(), 4);
    }

    void groupsCollapseAndExpand()
    {
        // The group column is hidden while the grid groups by it.
        m_grid->setGroupColumn("MARKA");
        m_grid->setGroupSummaries({{"FIYAT", SummaryKind::Sum}, {"ADI", SummaryKind::Count}});
        QVERIFY(!m_grid->isColumnVisible("MARKA"));
        // Four groups: the null brand, BOSCH, MANN and NGK.
        QCOMPARE(m_grid->groupCount(), 4);
        m_grid->collapseAll();
        // Collapsed, each group shows a header row and a summary row, 4 x 2 = 8; expanded, the 6
        // data rows bring it to 14.
        QCOMPARE(view()->model()->rowCount(), 8);
        QCOMPARE(m_grid->rowCount(), 6); // footers still count every row
        QCOMPARE(m_grid->footerText("FIYAT"), QStringLiteral("2.376,90"));
        GridProxy* proxy = m_grid->proxy();
        const int header = proxy->rowOfGroup(2); // MANN
        QCOMPARE(view()->columnSpan(header, 0), view()->model()->columnCount());
        // The row under the MANN header holds its sum, 35.25 + 48.
        QCOMPARE(proxy->index(header + 1, 2).data().toString(), QStringLiteral("83,25"));
        const QRect mark = view()->visualRect(proxy->index(header, 0));
        // A click near the header's top-left corner expands the group, adding its 2 rows.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, mark.topLeft() + QPoint(5, 5));
        QVERIFY(m_grid->isGroupExpanded(2));
        QCOMPARE(view()->model()->rowCount(), 10);
        QTest::keyClick(view(), Qt::Key_Left);
        QVERIFY(!m_grid->isGroupExpanded(2));
        m_grid->expandAll();
        QCOMPARE(view()->model()->rowCount(), 14);
        m_grid->setGroupColumn(QString());
        QVERIFY(m_grid->isColumnVisible("MARKA"));
        QCOMPARE(view()->model()->rowCount(), 6);
    }

    void customDrawGetsTheRowsOwnValues()
    {
        QList<GridColumn> columns = stockColumns();
        // The custom column has no field and becomes column 6.
        columns << GridColumn{.caption = "Fiyat Bilgisi", .kind = CellKind::Custom};
        m_grid->setColumns(columns);
        m_grid->sortBy("FIYAT", Qt::AscendingOrder);
        QStringList seen;
        m_grid->setCustomDraw("Fiyat Bilgisi", [&seen](CustomDrawCell& cell) {
            seen << QString("%1@%2%3")
                        .arg(cell.row.text("ADI"))
                        .arg(cell.position)
                        .arg(cell.selected ? "*" : "");
            // Backgrounds by visual position: selected rows light blue, odd positions white, even
            // positions grey.
            QVERIFY(cell.style.background == (cell.selected       ? QColor(210, 240, 249)
                                              : cell.position % 2 ? Qt::white
                                                                  : QColor(239, 239, 239)));
            cell.painter->fillRect(cell.rect, Qt::red);
            // Setting done keeps the default painting from drawing over the red fill.
            cell.done = true;
        });
        focusCell(5, "ADI"); // Buji, the cheapest, first in order
        // Painting the grid is what runs the callback.
        m_grid->grab();
        QVERIFY(seen.contains("Buji@0*"));
        QVERIFY(seen.contains("yağ filtresi@1"));
        const QImage shot = view()->viewport()->grab().toImage();
        const QRect cell = view()->visualRect(m_grid->proxy()->index(1, 6));
        QCOMPARE(shot.pixelColor(cell.center()), QColor(Qt::red));
    }

    void checkAndIconCells()
    {
        // RecNo 2 is row 1: SEC 2 shows as partly checked and DURUM 9 has no image.
        m_ds->SetRecNo(2);
        m_ds->Edit();
        m_ds->FieldByName("SEC").SetAsInteger(2);
        m_ds->FieldByName("DURUM").SetAsInteger(9);
        m_ds->Post();
        ImageList images;
        QPixmap green(16, 16);
        green.fill(Qt::green);
        images.set(0, green);
        m_grid->setImageList(images);
        const QAbstractItemModel* model = m_grid->model();
        auto cell = [model](int row, int column, int role) {
            return model->index(row, column).data(role);
        };
        // SEC 1 checked, 2 partly checked, 0 unchecked.
        QCOMPARE(cell(0, 5, Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(cell(1, 5, Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
        QCOMPARE(cell(3, 5, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(cell(0, 4, Qt::DecorationRole).value<QPixmap>().toImage().pixelColor(1, 1),
                 QColor(Qt::green));
        QVERIFY(!cell(1, 4, Qt::DecorationRole).isValid()); // value 9: no icon
        QVERIFY(!cell(2, 4, Qt::DecorationRole).isValid()); // index 4: no picture in list
        QVERIFY(!cell(0, 5, Qt::DisplayRole).isValid());    // no text under a check box
    }

    void pictureCellsRecogniseTheFormat_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("shown");
        QTest::newRow("JPEG") << TestPictures::encoded("JPEG", {40, 30}) << true;
        QTest::newRow("PNG") << TestPictures::encoded("PNG", {40, 30}) << true;
        QTest::newRow("GIF") << TestPictures::encoded("GIF", {40, 30}) << true;
        QTest::newRow("BMP") << TestPictures::encoded("BMP", {40, 30}) << true;
        QTest::newRow("not a picture") << QByteArray("<html>yok</html>") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    // The picture is recognised from the bytes in the blob, not from any declared type.
    void pictureCellsRecogniseTheFormat()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, shown);
        auto ds = TestTables::make({DataColumn("RESIM", FieldType::Blob)}, {{bytes}});
        m_grid->setColumns({{.fieldName = "RESIM", .kind = CellKind::Picture}});
        m_grid->setRowHeight(60);
        m_grid->setDataSet(ds.get());
        const QImage picture = m_grid->model()->picture(0, 0);
        QCOMPARE(!picture.isNull(), shown);
        if (shown)
            QCOMPARE(picture.size(), QSize(40, 30));
        m_grid->grab(); // paints without trouble either way
        // The local data set dies at the end of the slot while the grid lives on, so the grid lets
        // go of it first.
        m_grid->setDataSet(nullptr);
    }
};

QTEST_MAIN(DataGridTest)
#include "tst_datagrid.moc"
