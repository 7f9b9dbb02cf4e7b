/*
 * Each field call goes to the owning data set with the column index: reads take the cursor's
 * current record, number and date conversions use day numbers, and writes are passed on to the
 * data set.
 */
#include "Field.h"

#include "ClientDataSet.h"
#include "DayNumber.h"

namespace remote {

QString Field::FieldName() const
{
    return m_dataSet->Data().column(m_index).name();
}

FieldType Field::DataType() const
{
    return m_dataSet->Data().column(m_index).type();
}

QString Field::DisplayFormat() const
{
    return m_dataSet->DisplayFormat(m_index);
}

void Field::SetDisplayFormat(const QString& format)
{
    m_dataSet->SetDisplayFormat(m_index, format);
}

QVariant Field::Value() const
{
    return m_dataSet->currentValue(m_index);
}

bool Field::IsNull() const
{
    const QVariant v = Value();
    // Both an invalid variant and a typed null count as null.
    return !v.isValid() || v.isNull();
}

QString Field::AsString() const
{
    return IsNull() ? QString() : Value().toString();
}

int Field::AsInteger() const
{
    return Value().toInt();
}

qint64 Field::AsLargeInt() const
{
    return Value().toLongLong();
}

double Field::AsFloat() const
{
    const QVariant v = Value();
    // Date and DateTime values come back as day numbers, so 31 December 1899 gives 1.0.
    if (v.metaType().id() == QMetaType::QDate)
        return DayNumber::fromDate(v.toDate());
    if (v.metaType().id() == QMetaType::QDateTime)
        return DayNumber::fromDateTime(v.toDateTime());
    return v.toDouble();
}

bool Field::AsBoolean() const
{
    return Value().toBool();
}

QDateTime Field::AsDateTime() const
{
    const QVariant v = Value();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().startOfDay();
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    // A value that is neither a date nor a date-time is taken as a day number.
    return DayNumber::toDateTime(v.toDouble());
}

QString Field::DisplayText() const
{
    const int row = m_dataSet->CurrentRow();
    const auto state = m_dataSet->DataSetState();
    // While editing or inserting, or with no current row, the plain value is shown instead of the
    // stored row's formatted text.
    if (row < 0 || state == ClientDataSet::State::Edit || state == ClientDataSet::State::Insert)
        return AsString();
    return m_dataSet->displayText(row, m_index);
}

void Field::SetValue(const QVariant& value)
{
    m_dataSet->setCurrentValue(m_index, value);
}

} // namespace remote
