/*
 * Stores one typed column in columnar form. Integer, LargeInt and Boolean each have their own
 * vector, and the remaining number and date types share a vector of doubles. String, Memo and Blob
 * are spans into one shared byte buffer. Nulls live in a bit set that stays empty until the first
 * null, so a column without nulls has no bits at all. Readers convert on demand to QVariant,
 * double or text, with dates kept as day numbers through DayNumber.
 */
#include "DataColumn.h"

#include "DayNumber.h"

#include <QDate>
#include <QDateTime>

namespace remote {

QString fieldTypeName(FieldType t)
{
    switch (t) {
    case FieldType::Integer:
        return QStringLiteral("Integer");
    case FieldType::LargeInt:
        return QStringLiteral("LargeInt");
    case FieldType::Float:
        return QStringLiteral("Float");
    case FieldType::Currency:
        return QStringLiteral("Currency");
    case FieldType::Bcd:
        return QStringLiteral("Bcd");
    case FieldType::String:
        return QStringLiteral("String");
    case FieldType::Memo:
        return QStringLiteral("Memo");
    case FieldType::Date:
        return QStringLiteral("Date");
    case FieldType::DateTime:
        return QStringLiteral("DateTime");
    case FieldType::Boolean:
        return QStringLiteral("Boolean");
    case FieldType::Blob:
        return QStringLiteral("Blob");
    }
    // Reached only for a value outside the enumerators.
    return QStringLiteral("Unknown");
}

DataColumn::DataColumn(QString name, FieldType type, int size)
    : m_name(std::move(name)), m_type(type), m_size(size)
{
}

bool DataColumn::isNull(int row) const
{
    // Row r's flag is bit r & 7 of byte r >> 3, so row 10 is bit 2 of byte 1. An empty bit set
    // means no row is null.
    return !m_nullBits.empty() && (m_nullBits[row >> 3] >> (row & 7) & 1);
}

QByteArrayView DataColumn::bytesAt(int row) const
{
    const Span s = m_spans[row];
    // The view points into the shared buffer, so it must not be kept across a later append to this
    // column.
    return QByteArrayView(m_bytes.constData() + s.start, s.length);
}

QString DataColumn::stringAt(int row) const
{
    // Non-byte types go through valueAt, so a null cell gives an empty string.
    if (!isBytesType(m_type))
        return valueAt(row).toString();
    return QString::fromUtf8(bytesAt(row));
}

QVariant DataColumn::valueAt(int row) const
{
    if (isNull(row))
        return {};
    switch (m_type) {
    case FieldType::Integer:
        return m_ints[row];
    case FieldType::LargeInt:
        return QVariant::fromValue<qlonglong>(m_int64s[row]);
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Bcd:
        return m_doubles[row];
    case FieldType::Date:
        // Date and DateTime share the double vector and hold day numbers there.
        return DayNumber::toDate(m_doubles[row]);
    case FieldType::DateTime:
        return DayNumber::toDateTime(m_doubles[row]);
    case FieldType::Boolean:
        return m_bools[row] != 0;
    case FieldType::String:
    case FieldType::Memo:
        return QString::fromUtf8(bytesAt(row));
    case FieldType::Blob:
        return bytesAt(row).toByteArray();
    }
    return {};
}

double DataColumn::numberAt(int row) const
{
    // A null reads as 0, so summing a column counts nulls as zero.
    if (isNull(row))
        return 0;
    switch (m_type) {
    case FieldType::Integer:
        return m_ints[row];
    case FieldType::LargeInt:
        return static_cast<double>(m_int64s[row]);
    case FieldType::Boolean:
        return m_bools[row];
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Blob:
        // Text columns are parsed, and text that is not a number gives 0.
        return stringAt(row).toDouble();
    default:
        // Float, Currency, Bcd, Date and DateTime all read the stored double; for dates that is
        // the day number.
        return m_doubles[row];
    }
}

void DataColumn::reserve(int rows)
{
    // Only the vector that this type uses is reserved.
    switch (m_type) {
    case FieldType::Integer:
        m_ints.reserve(rows);
        break;
    case FieldType::LargeInt:
        m_int64s.reserve(rows);
        break;
    case FieldType::Boolean:
        m_bools.reserve(rows);
        break;
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Blob:
        m_spans.reserve(rows);
        break;
    default:
        m_doubles.reserve(rows);
        break;
    }
}

void DataColumn::setNull(int row, bool null)
{
    // Clearing a flag while there is no bit set changes nothing, which keeps null-free columns
    // without one.
    if (!null && m_nullBits.empty())
        return;
    // Sized to cover every current row (9 rows need 2 bytes); new bytes start as not null.
    m_nullBits.resize((m_rows + 7) / 8, 0);
    const auto mask = static_cast<std::uint8_t>(1u << (row & 7));
    if (null)
        m_nullBits[row >> 3] |= mask;
    else
        m_nullBits[row >> 3] &= static_cast<std::uint8_t>(~mask);
}

void DataColumn::appendDefault()
{
    switch (m_type) {
    case FieldType::Integer:
        m_ints.push_back(0);
        break;
    case FieldType::LargeInt:
        m_int64s.push_back(0);
        break;
    case FieldType::Boolean:
        m_bools.push_back(0);
        break;
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Blob:
        // An empty span at the end of the buffer, so the default text is empty.
        m_spans.push_back(Span{static_cast<std::uint32_t>(m_bytes.size()), 0});
        break;
    default:
        m_doubles.push_back(0);
        break;
    }
    ++m_rows;
    // Once a bit set exists it is kept covering the new row, whose bit starts at 0 (not null).
    if (!m_nullBits.empty())
        m_nullBits.resize((m_rows + 7) / 8, 0);
}

void DataColumn::appendNull()
{
    appendDefault();
    // The slot holds a default value under the null flag.
    setNull(m_rows - 1, true);
}

void DataColumn::append(const QVariant& value)
{
    // Goes through set, so appends and edits share the same conversion rules.
    appendDefault();
    set(m_rows - 1, value);
}

void DataColumn::appendInt(std::int32_t v)
{
    // The typed appends push straight onto one vector without looking at the column type, so the
    // caller must pick the append that matches it.
    m_ints.push_back(v);
    ++m_rows;
    setNull(m_rows - 1, false);
}

void DataColumn::appendInt64(std::int64_t v)
{
    m_int64s.push_back(v);
    ++m_rows;
    setNull(m_rows - 1, false);
}

void DataColumn::appendDouble(double v)
{
    m_doubles.push_back(v);
    ++m_rows;
    setNull(m_rows - 1, false);
}

void DataColumn::appendBool(bool v)
{
    m_bools.push_back(v ? 1 : 0);
    ++m_rows;
    setNull(m_rows - 1, false);
}

void DataColumn::appendBytes(QByteArrayView v)
{
    m_spans.push_back(
        Span{static_cast<std::uint32_t>(m_bytes.size()), static_cast<std::uint32_t>(v.size())});
    m_bytes.append(v);
    ++m_rows;
    setNull(m_rows - 1, false);
}

void DataColumn::appendFrom(const DataColumn& other, int row)
{
    // Copies by this column's type, reading the other column with the accessor for that type, so
    // both columns are expected to share a storage kind.
    if (other.isNull(row)) {
        appendNull();
        return;
    }
    switch (m_type) {
    case FieldType::Integer:
        appendInt(other.intAt(row));
        break;
    case FieldType::LargeInt:
        appendInt64(other.int64At(row));
        break;
    case FieldType::Boolean:
        appendBool(other.boolAt(row));
        break;
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Blob:
        appendBytes(other.bytesAt(row));
        break;
    default:
        appendDouble(other.doubleAt(row));
        break;
    }
}

void DataColumn::setNumber(int row, const QVariant& value)
{
    double d = 0;
    if (value.metaType().id() == QMetaType::QDate)
        d = DayNumber::fromDate(value.toDate());
    else if (value.metaType().id() == QMetaType::QDateTime)
        d = DayNumber::fromDateTime(value.toDateTime());
    else
        d = value.toDouble();
    m_doubles[row] = d;
}

void DataColumn::set(int row, const QVariant& value)
{
    // Both an invalid QVariant and a typed null count as null, and the slot keeps its old value
    // under the flag.
    const bool null = !value.isValid() || value.isNull();
    setNull(row, null);
    if (null)
        return;
    switch (m_type) {
    case FieldType::Integer:
        m_ints[row] = value.toInt();
        break;
    case FieldType::LargeInt:
        m_int64s[row] = value.toLongLong();
        break;
    case FieldType::Boolean:
        m_bools[row] = value.toBool() ? 1 : 0;
        break;
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Blob: {
        // Edits append the new bytes; the old run stays unused until the column is cleared.
        const QByteArray bytes = value.metaType().id() == QMetaType::QByteArray
                                     ? value.toByteArray()
                                     : value.toString().toUtf8();
        m_spans[row] = Span{static_cast<std::uint32_t>(m_bytes.size()),
                            static_cast<std::uint32_t>(bytes.size())};
        m_bytes.append(bytes);
        break;
    }
    default:
        setNumber(row, value);
        break;
    }
}

void DataColumn::removeRow(int row)
{
    std::vector<std::uint8_t> bits;
    if (!m_nullBits.empty()) {
        // The bits are rebuilt shifted down past the removed row. With nulls at rows 1 and 3,
        // removing row 2 leaves nulls at 1 and 2.
        bits.assign((m_rows - 1 + 7) / 8, 0);
        for (int r = 0, out = 0; r < m_rows; ++r) {
            if (r == row)
                continue;
            if (isNull(r))
                bits[out >> 3] |= static_cast<std::uint8_t>(1u << (out & 7));
            ++out;
        }
    }
    switch (m_type) {
    case FieldType::Integer:
        m_ints.erase(m_ints.begin() + row);
        break;
    case FieldType::LargeInt:
        m_int64s.erase(m_int64s.begin() + row);
        break;
    case FieldType::Boolean:
        m_bools.erase(m_bools.begin() + row);
        break;
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Blob:
        // Only the span goes; its bytes stay in the buffer until clear.
        m_spans.erase(m_spans.begin() + row);
        break;
    default:
        m_doubles.erase(m_doubles.begin() + row);
        break;
    }
    --m_rows;
    // With no nulls before, `bits` is empty and the column stays without a bit set.
    m_nullBits = std::move(bits);
}

void DataColumn::clear()
{
    // Empties every vector and the byte buffer, which also drops the runs left behind by edits.
    m_rows = 0;
    m_nullBits.clear();
    m_ints.clear();
    m_int64s.clear();
    m_doubles.clear();
    m_bools.clear();
    m_bytes.clear();
    m_spans.clear();
}

void DataColumn::assignFixed(int rows, std::vector<std::int32_t> ints,
                             std::vector<std::int64_t> int64s, std::vector<double> doubles,
                             std::vector<std::uint8_t> bools)
{
    // Bulk load: the vectors are taken as given without checking their sizes against `rows`, and
    // the null bits are left as they were.
    m_rows = rows;
    m_ints = std::move(ints);
    m_int64s = std::move(int64s);
    m_doubles = std::move(doubles);
    m_bools = std::move(bools);
}

void DataColumn::assignBytes(int rows, QByteArray bytes, std::vector<Span> spans)
{
    m_rows = rows;
    m_bytes = std::move(bytes);
    m_spans = std::move(spans);
}

} // namespace remote
