/*
 * Keeps a table's columns in step: each row operation is applied to every column, and the stored
 * count matters only for a table with no columns, since rowCount otherwise reads the first column.
 */
#include "DataTable.h"

namespace remote {

DataTable::DataTable(std::vector<DataColumn> columns) : m_columns(std::move(columns)) {}

int DataTable::indexOf(const QString& name) const
{
    for (int i = 0; i < columnCount(); ++i) {
        if (m_columns[i].name().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void DataTable::appendRow(const QVariantList& values)
{
    // Values beyond the column count are ignored.
    for (int i = 0; i < columnCount(); ++i)
        m_columns[i].append(i < values.size() ? values[i] : QVariant());
    ++m_rows;
}

void DataTable::removeRow(int row)
{
    for (auto& c : m_columns)
        c.removeRow(row);
    --m_rows;
}

void DataTable::clearRows()
{
    for (auto& c : m_columns)
        c.clear();
    m_rows = 0;
}

} // namespace remote
