/*
 * Reads a DataTable forward, one row at a time, and looks values up by column name.
 */
#include "RecordSetReader.h"

#include "AppError.h"

using namespace platform;

namespace remote {

bool RecordSetReader::Next()
{
    // The row stops at rowCount, so calls after the last row keep returning false.
    if (m_row < m_table.rowCount())
        ++m_row;
    return m_row < m_table.rowCount();
}

QVariant RecordSetReader::Value(const QString& column) const
{
    const int index = m_table.indexOf(column);
    if (index < 0)
        throw AppError(QStringLiteral("%1 sütunu bulunamadı").arg(column));
    return Value(index);
}

} // namespace remote
