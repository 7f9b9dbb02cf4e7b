/*
 * Builds in-memory client data sets for the UI tests: make fills a DataTable row by row and moves
 * it into a new data set, and stock returns a fixed six-row sample with mixed case, Turkish
 * letters, one null brand and a display format on the price column.
 */
#include "TestTables.h"

using namespace remote;

std::unique_ptr<ClientDataSet> TestTables::make(const std::vector<DataColumn>& columns,
                                                const QList<QVariantList>& rows)
{
    // Each row's values must follow the column order; a default QVariant stores a null.
    DataTable table(columns);
    for (const QVariantList& row : rows)
        table.appendRow(row);
    auto dataSet = std::make_unique<ClientDataSet>();
    // The table is moved in, so the local copy is left empty.
    dataSet->SetData(std::move(table));
    return dataSet;
}

std::unique_ptr<ClientDataSet> TestTables::stock()
{
    // Prices add up to 2376.9 (120.5+35.25+48+900+1250.75+22.4) and MIKTAR to 35, which over 6
    // rows gives the 5,83 average the grid tests expect.
    auto ds = make({DataColumn(QStringLiteral("ADI"), FieldType::String),
                    DataColumn(QStringLiteral("MARKA"), FieldType::String),
                    DataColumn(QStringLiteral("FIYAT"), FieldType::Float),
                    DataColumn(QStringLiteral("MIKTAR"), FieldType::Integer),
                    DataColumn(QStringLiteral("DURUM"), FieldType::Integer),
                    DataColumn(QStringLiteral("SEC"), FieldType::Integer)},
                   {{"FREN BALATASI", "BOSCH", 120.5, 4, 1, 1},
                    {"yağ filtresi", "MANN", 35.25, 10, 0, 0},
                    {"HAVA FİLTRESİ", "MANN", 48.0, 2, 3, 1},
                    {"Çamurluk", "BOSCH", 900.0, 1, 5, 0},
                    {"amortisör", QVariant(), 1250.75, 2, 2, 1},
                    {"Buji", "NGK", 22.4, 16, 1, 0}});
    // Column 2 is FIYAT; under the Turkish locale the grid tests set, this format shows 1250.75 as
    // "1.250,75".
    ds->SetDisplayFormat(2, QStringLiteral("#,###,##0.00"));
    return ds;
}
