/*
 * Reads one fixed row of a data set by field name. Every accessor first resolves the field through
 * fieldIndex. fieldIndex gives -1 for a null data set, a row outside the record count or an
 * unknown field. In that case the accessor returns an empty QVariant, 0, or an empty string
 * without touching the data set.
 */
#include "RowValues.h"

#include "ClientDataSet.h"

namespace ui {

bool RowValues::isValid() const
{
    return m_dataSet && m_row >= 0 && m_row < m_dataSet->RecordCount();
}

int RowValues::fieldIndex(const QString& fieldName) const
{
    return isValid() ? m_dataSet->FieldIndex(fieldName) : -1;
}

QVariant RowValues::value(const QString& fieldName) const
{
    const int field = fieldIndex(fieldName);
    return field < 0 ? QVariant() : m_dataSet->value(m_row, field);
}

double RowValues::number(const QString& fieldName) const
{
    const int field = fieldIndex(fieldName);
    // Reads the number from the column storage itself instead of converting a variant.
    return field < 0 ? 0.0 : m_dataSet->Data().column(field).numberAt(m_row);
}

QString RowValues::text(const QString& fieldName) const
{
    const QVariant v = value(fieldName);
    return v.isValid() ? v.toString() : QString();
}

QString RowValues::displayText(const QString& fieldName) const
{
    const int field = fieldIndex(fieldName);
    return field < 0 ? QString() : m_dataSet->displayText(m_row, field);
}

} // namespace ui
