// Excel export read back with python3-openpyxl: values and their types, hidden columns,
// filters, grouped rows with group footers, the footer, and the save dialog seam.
#include "ChosenFile.h"
#include "DataGrid.h"
#include "GridExcelExport.h"
#include "ScriptedPresenter.h"
#include "TestTables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace remote;
using namespace ui;

namespace {

// Prints every row of the first sheet as JSON: [type, value] per cell.
const char* readBack = R"(
import json, sys, datetime
import openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
rows = []
for row in sheet.iter_rows():
    cells = []
    for c in row:
        v = c.value
        if v is None: cells.append(["-", None])
        elif isinstance(v, bool): cells.append(["b", v])
        elif isinstance(v, datetime.datetime): cells.append(["d", v.date().isoformat()])
        elif isinstance(v, (int, float)): cells.append(["n", v, c.number_format])
        else: cells.append(["s", v])
    rows.append(cells)
print(json.dumps({"rows": rows, "frozen": sheet.freeze_panes}))
)";

} // namespace

// Each test function gets a fresh dataset and grid from init(), exports them to a file in the
// shared temporary directory, and checks the cells that the openpyxl script reads back from the
// first sheet.
class GridExportTest : public QObject
{
    Q_OBJECT

private:
    // Owns the data behind m_grid. The grid only receives the raw pointer from m_ds.get(), so
    // cleanup() destroys the grid first.
    std::unique_ptr<ClientDataSet> m_ds;
    std::unique_ptr<DataGrid> m_grid;
    // Created once for the whole run and removed with the test object, so files written by earlier
    // test functions stay in it until the end.
    QTemporaryDir m_dir;

    // Left empty when no usable interpreter is found; initTestCase then skips every test in this
    // class.
    QString m_python;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    /// A python3 that has openpyxl: Debian's own first, then the one on the path.
    static QString pythonWithOpenpyxl()
    {
        // The first entry searches only /usr/bin and the second searches PATH. findExecutable
        // gives an empty string when nothing is found, which the loop passes over.
        const QStringList candidates{QStandardPaths::findExecutable("python3", {"/usr/bin"}),
                                     QStandardPaths::findExecutable("python3")};
        for (const QString& python : candidates) {
            if (python.isEmpty())
                continue;
            QProcess probe;
            probe.start(python, {"-c", "import openpyxl"});
            // A candidate is accepted only if it starts and exits with code 0 within 30 seconds,
            // that is, only if `import openpyxl` succeeded.
            if (probe.waitForFinished(30000) && probe.exitCode() == 0)
                return python;
        }
        return {};
    }

    /// The sheet as rows of [type, value] cells; skips the test without python3-openpyxl.
    QJsonArray sheet(const QString& file)
    {
        QProcess process;
        process.start(m_python, {"-c", QString::fromUtf8(readBack), file});
        // On a timeout or a script error an empty array comes back, so the callers' row-count
        // comparisons fail instead of reading cells.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return {};
        const QJsonDocument json = QJsonDocument::fromJson(process.readAllStandardOutput());
        // The script also prints the frozen-pane cell under "frozen", but only "rows" is used.
        return json["rows"].toArray();
    }

    // Gives "type:value", for example "n:1234.5", "b:false" or "d:2023-12-31". A null value gives
    // "-:" because an invalid QVariant converts to an empty string. The number format in the third
    // slot is dropped here.
    static QString cell(const QJsonArray& rows, int row, int column)
    {
        const QJsonArray c = rows[row].toArray()[column].toArray();
        return c[0].toString() + ":" + c[1].toVariant().toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_python = pythonWithOpenpyxl();
        if (m_python.isEmpty())
            QSKIP("python3 with openpyxl (python3-openpyxl) is not installed");
    }

    void init()
    {
        // One column per field type. The rows include a null blob, a null date and a null currency
        // value, so empty exports can be checked.
        m_ds = TestTables::make(
            {DataColumn("ADI", FieldType::String), DataColumn("FIYAT", FieldType::Float),
             DataColumn("MIKTAR", FieldType::Integer), DataColumn("TARIH", FieldType::Date),
             DataColumn("AKTIF", FieldType::Boolean), DataColumn("GIZLI", FieldType::String),
             DataColumn("RESIM", FieldType::Blob), DataColumn("KUR", FieldType::Currency)},
            {{"Buji", 22.4, 16, QDate(2024, 3, 5), true, "x", QByteArray("\x89PNG"), 1.5},
             {"Çamurluk", 900.0, 1, QDate(2023, 12, 31), false, "y", QVariant(), 2.0},
             {"Fren", 1234.5, 2, QVariant(), true, "z", QVariant(), QVariant()}});
        // Column 1 is FIYAT. valuesKeepTheirTypes expects this exact string as the cell's Excel
        // number format.
        m_ds->SetDisplayFormat(1, "#,###,##0.00");
        m_grid = std::make_unique<DataGrid>();
        // Nine grid columns: GIZLI is hidden, RESIM is a picture, and the last column has no field
        // and is drawn. The export shows eight of them.
        m_grid->setColumns({{.fieldName = "ADI", .caption = "Açıklama"},
                            {.fieldName = "FIYAT", .caption = "Fiyat"},
                            {.fieldName = "MIKTAR"},
                            {.fieldName = "TARIH", .caption = "Tarih"},
                            {.fieldName = "AKTIF"},
                            {.fieldName = "GIZLI", .visible = false},
                            {.fieldName = "RESIM", .kind = CellKind::Picture},
                            {.fieldName = "KUR"},
                            {.caption = "Fiyat Bilgisi", .kind = CellKind::Custom}});
        // The footer counts ADI and sums FIYAT over the rows the grid shows.
        m_grid->setFooterSummaries({{"ADI", SummaryKind::Count}, {"FIYAT", SummaryKind::Sum}});
        m_grid->setDataSet(m_ds.get());
    }

    void cleanup()
    {
        // The grid is released before the dataset it points to.
        m_grid.reset();
        m_ds.reset();
    }

    void valuesKeepTheirTypes()
    {
        // Descending by FIYAT gives the sheet rows 1 to 3 as Fren (1234.5), Çamurluk (900) and
        // Buji (22.4).
        m_grid->sortBy("FIYAT", Qt::DescendingOrder);
        GridExcelExport::write(*m_grid, path("tipler.xlsx"));
        const QJsonArray rows = sheet(path("tipler.xlsx"));
        QCOMPARE(rows.size(), 5); // header, three rows, footer
        QStringList header;
        for (const auto& c : rows[0].toArray())
            header << c.toArray()[1].toString();
        // With GIZLI left out, every later column moves left by one: RESIM is at 5, KUR at 6 and
        // the drawn column at 7.
        QCOMPARE(header, QStringList({"Açıklama", "Fiyat", "MIKTAR", "Tarih", "AKTIF", "RESIM",
                                      "KUR", "Fiyat Bilgisi"})); // no hidden column
        QCOMPARE(cell(rows, 1, 0), QStringLiteral("s:Fren"));
        QCOMPARE(cell(rows, 1, 1), QStringLiteral("n:1234.5"));
        QCOMPARE(rows[1].toArray()[1].toArray()[2].toString(), QStringLiteral("#,###,##0.00"));
        QCOMPARE(cell(rows, 1, 2), QStringLiteral("n:2"));
        QCOMPARE(cell(rows, 1, 3), QStringLiteral("-:")); // null date stays empty
        QCOMPARE(cell(rows, 2, 0), QStringLiteral("s:Çamurluk"));
        QCOMPARE(cell(rows, 2, 3), QStringLiteral("d:2023-12-31"));
        QCOMPARE(cell(rows, 2, 4), QStringLiteral("b:false"));
        // Row 3 is Buji, which does hold PNG bytes, and the cell is still empty.
        QCOMPARE(cell(rows, 3, 5), QStringLiteral("-:")); // picture bytes not exported
        QCOMPARE(cell(rows, 3, 6), QStringLiteral("n:1.5"));
        QCOMPARE(cell(rows, 3, 7), QStringLiteral("-:"));  // drawn column has no value
        QCOMPARE(cell(rows, 4, 0), QStringLiteral("n:3")); // footer count
        // 1234.5 + 900 + 22.4 = 2156.9.
        QCOMPARE(cell(rows, 4, 1), QStringLiteral("n:2156.9"));
    }

    void followsFiltersAndGroupsExpanded()
    {
        // Adds a second Buji row priced 10, with MIKTAR and the other fields left unset.
        m_ds->Append();
        m_ds->FieldByName("ADI").SetAsString("Buji");
        m_ds->FieldByName("FIYAT").SetAsFloat(10);
        m_ds->Post();
        // Only Çamurluk (MIKTAR 1) is dropped. The appended row with no MIKTAR still shows, as the
        // Buji group's two rows below require.
        m_grid->setColumnFilter("MIKTAR", {"16", "2", ""});
        m_grid->setGroupColumn("ADI");
        m_grid->setGroupSummaries({{"FIYAT", SummaryKind::Sum}, {"MIKTAR", SummaryKind::Count}});
        m_grid->collapseAll(); // exported expanded all the same
        GridExcelExport::write(*m_grid, path("gruplu.xlsx"));
        const QJsonArray rows = sheet(path("gruplu.xlsx"));
        // header; Buji group: header, 2 rows, footer; Fren group: header, row, footer; footer
        QCOMPARE(rows.size(), 9);
        QCOMPARE(cell(rows, 1, 0), QStringLiteral("s:Açıklama : Buji"));
        // Grouping by ADI removes it from the row columns, so column 0 holds FIYAT.
        QCOMPARE(cell(rows, 2, 0), QStringLiteral("n:22.4")); // ADI is hidden while grouped
        QCOMPARE(cell(rows, 3, 0), QStringLiteral("n:10"));
        // Group footer for Buji: 22.4 + 10 = 32.4. The MIKTAR count is 2, the group's two rows,
        // even though one MIKTAR is unset.
        QCOMPARE(cell(rows, 4, 0), QStringLiteral("n:32.4"));
        QCOMPARE(cell(rows, 4, 1), QStringLiteral("n:2"));
        QCOMPARE(cell(rows, 5, 0), QStringLiteral("s:Açıklama : Fren"));
        // Last row is the grid footer: 22.4 + 10 + 1234.5 = 1266.9, since the filtered-out
        // Çamurluk is not summed.
        QCOMPARE(cell(rows, 8, 0), QStringLiteral("n:1266.9"));
    }

    // The name typed in the dialog and the file expected on disk. ".xls" becomes ".xlsx", any
    // other suffix gets ".xlsx" appended, and an upper-case ".XLSX" is kept.
    void saveDialogSeamAndExtension_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("typed without extension") << "sepet"
                                                 << "sepet.xlsx";
        QTest::newRow("legacy extension") << "sepet.xls"
                                          << "sepet.xlsx";
        QTest::newRow("upper case") << "SEPET.XLSX"
                                    << "SEPET.XLSX";
        QTest::newRow("other dots") << "sepet.2024"
                                    << "sepet.2024.xlsx";
    }

    void saveDialogSeamAndExtension()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        // While this object lives, saveWithDialog gets this path as the user's answer. The filter
        // and default suffix it asked with are recorded in askedFilter and askedSuffix.
        ChosenFile dialog(path(chosen));
        QVERIFY(GridExcelExport::saveWithDialog(*m_grid, nullptr));
        QCOMPARE(dialog.askedFilter, QStringLiteral("Excel|*.xls*"));
        QCOMPARE(dialog.askedSuffix, QStringLiteral("xlsx"));
        QVERIFY(QFile::exists(path(written)));
        // Header, the three unsorted rows and the footer.
        QCOMPARE(sheet(path(written)).size(), 5);
    }

    void cancelledDialogWritesNothing()
    {
        // An empty answer counts as a cancelled dialog, so saveWithDialog returns false.
        ChosenFile dialog{QString()};
        QVERIFY(!GridExcelExport::saveWithDialog(*m_grid, nullptr));
    }

    void unwritablePathIsReported()
    {
        ScriptedPresenter presenter;
        // The "yok/klasor" folders do not exist in the temporary directory, so the write fails.
        // That failure must reach the presenter as exactly one error whose text starts with the
        // fixed message.
        ChosenFile dialog(path("yok/klasor/sepet.xlsx"));
        QVERIFY(!GridExcelExport::saveWithDialog(*m_grid, nullptr));
        QCOMPARE(presenter.count(ScriptedPresenter::Shown::Error), 1);
        QVERIFY(presenter.texts().front().startsWith("Excel dosyası kaydedilemedi: "));
    }

    void dialogFilterForm()
    {
        // "label|pattern" pairs become "label (pattern)" entries, joined with ";;" when there are
        // several pairs.
        QCOMPARE(SaveFileChooser::nameFilters("Excel|*.xls*"), QStringLiteral("Excel (*.xls*)"));
        QCOMPARE(SaveFileChooser::nameFilters("PDF|*.pdf|Tümü|*.*"),
                 QStringLiteral("PDF (*.pdf);;Tümü (*.*)"));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(GridExportTest)
#include "tst_gridexport.moc"
