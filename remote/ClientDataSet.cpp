/*
 * Implements the data set over one DataTable: a cursor (a row index plus Bof and Eof flags), a
 * state of Inactive, Browse, Edit or Insert, and an edit buffer keyed by column that Post writes
 * into the table. Moving the cursor posts any pending edit first. Changes reach views through
 * notifyReset or a row signal. While controls are disabled, both are held back and folded into one
 * reset on the outermost EnableControls.
 */
#include "ClientDataSet.h"

#include "AppError.h"
#include "DisplayFormat.h"

#include <QLocale>

using namespace platform;

namespace remote {

namespace {

[[noreturn]] void fail(const QString& text)
{
    throw AppError(text);
}

// Shortest round-trip text in the current locale without grouping: 1234.5 gives 1234.5 (with the
// locale's decimal mark), never 1,234.5.
QString plainNumber(double v)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(v, 'g', QLocale::FloatingPointShortest);
}

// Locate's comparison. A null cell matches only an invalid or null value, and text and blob cells
// compare as strings. Dates compare as QVariants, and everything else compares as numbers.
bool sameValue(const DataColumn& column, int row, const QVariant& value)
{
    if (column.isNull(row))
        return !value.isValid() || value.isNull();
    if (isBytesType(column.type()))
        return column.stringAt(row) == value.toString();
    if (column.type() == FieldType::Date || column.type() == FieldType::DateTime)
        return column.valueAt(row) == value;
    bool ok = false;
    const double d = value.toDouble(&ok);
    // A value that does not convert to a number never matches. QVariant("42") on an Integer column
    // matches 42, since the text converts to 42.0.
    return ok && column.numberAt(row) == d;
}

} // namespace

ClientDataSet::ClientDataSet(QObject* parent) : QObject(parent) {}

void ClientDataSet::requireActive() const
{
    if (!Active())
        fail(QStringLiteral("Veri kümesi kapalı"));
}

void ClientDataSet::Open()
{
    // Opening an open set does nothing, so the cursor does not move.
    if (Active())
        return;
    if (m_table.columnCount() == 0)
        fail(QStringLiteral("Veri kümesinin sütunu yok"));
    m_state = State::Browse;
    afterReplace();
}

void ClientDataSet::Close()
{
    m_state = State::Inactive;
    // Close drops the columns too, so a later Open raises until columns are supplied again.
    m_table = DataTable();
    m_displayFormats.clear();
    m_editBuffer.clear();
    m_row = 0;
    m_eof = m_bof = true;
    notifyReset();
}

void ClientDataSet::CreateDataSet(const std::vector<DataColumn>& columns)
{
    DataTable table;
    for (const auto& c : columns)
        table.addColumn(DataColumn(c.name(), c.type(), c.size()));
    SetData(std::move(table));
}

void ClientDataSet::SetData(DataTable packet)
{
    m_table = std::move(packet);
    m_displayFormats.clear();
    m_editBuffer.clear();
    m_state = State::Browse;
    afterReplace();
}

void ClientDataSet::CopyFrom(const DataTable& recordSet)
{
    // Behaves as SetData on a copy, so display formats and any pending edit are discarded.
    SetData(recordSet);
}

void ClientDataSet::EmptyDataSet()
{
    requireActive();
    // Columns and display formats stay, but a pending edit is discarded rather than posted.
    m_table.clearRows();
    m_editBuffer.clear();
    m_state = State::Browse;
    afterReplace();
}

void ClientDataSet::afterReplace()
{
    // The cursor goes to row 0 with Bof set. Eof is set only when there are no rows, so a `while
    // (!Eof())` loop visits row 0 first.
    m_row = 0;
    m_bof = true;
    m_eof = RecordCount() == 0;
    notifyReset();
}

Field ClientDataSet::Fields(int index)
{
    if (index < 0 || index >= FieldCount())
        fail(QStringLiteral("Alan sırası geçersiz: %1").arg(index));
    return Field(this, index);
}

Field ClientDataSet::FieldByName(const QString& name)
{
    const auto field = FindField(name);
    if (!field)
        fail(QStringLiteral("%1 alanı bulunamadı").arg(name));
    return *field;
}

std::optional<Field> ClientDataSet::FindField(const QString& name)
{
    const int index = FieldIndex(name);
    if (index < 0)
        return std::nullopt;
    return Field(this, index);
}

QStringList ClientDataSet::FieldNames() const
{
    QStringList names;
    for (const auto& c : m_table.columns())
        names << c.name();
    return names;
}

void ClientDataSet::SetDisplayFormat(int column, const QString& format)
{
    m_displayFormats.insert(column, format);
    notifyReset();
}

void ClientDataSet::setCursor(int row)
{
    // Any cursor move commits a pending Edit or Insert before leaving the row.
    postPending();
    m_row = row;
    m_bof = false;
    m_eof = false;
}

void ClientDataSet::SetRecNo(int recNo)
{
    if (recNo >= 1 && recNo <= RecordCount())
        setCursor(recNo - 1);
}

void ClientDataSet::First()
{
    requireActive();
    postPending();
    m_row = 0;
    m_bof = true;
    m_eof = RecordCount() == 0;
}

void ClientDataSet::Next()
{
    requireActive();
    // At the last row, or on an empty set, the cursor stays and only Eof is set.
    if (m_row + 1 < RecordCount())
        setCursor(m_row + 1);
    else
        m_eof = true;
}

void ClientDataSet::Prior()
{
    requireActive();
    if (m_row > 0)
        setCursor(m_row - 1);
    else
        m_bof = true;
}

void ClientDataSet::Last()
{
    requireActive();
    postPending();
    // On an empty set the row stays 0 and both flags end up set.
    m_row = std::max(0, RecordCount() - 1);
    m_eof = true;
    m_bof = RecordCount() == 0;
}

bool ClientDataSet::Locate(const QString& fieldName, const QVariant& value)
{
    requireActive();
    // FieldByName raises for an unknown name. A search that finds nothing leaves the cursor and
    // any pending edit untouched.
    const int column = FieldByName(fieldName).Index();
    const DataColumn& c = m_table.column(column);
    for (int row = 0; row < RecordCount(); ++row) {
        if (sameValue(c, row, value)) {
            setCursor(row);
            return true;
        }
    }
    return false;
}

void ClientDataSet::Edit()
{
    requireActive();
    if (m_state != State::Browse)
        return;
    // An empty set has no row to change, so Edit turns into Append.
    if (RecordCount() == 0) {
        Append();
        return;
    }
    m_editBuffer.clear();
    m_state = State::Edit;
}

void ClientDataSet::Append()
{
    requireActive();
    // A pending edit of the current row is posted before the new row is started.
    postPending();
    m_editBuffer.clear();
    m_state = State::Insert;
}

void ClientDataSet::Post()
{
    requireActive();
    if (m_state == State::Edit) {
        // Only columns written during the edit change; the rest of the row keeps its values.
        for (auto it = m_editBuffer.cbegin(); it != m_editBuffer.cend(); ++it)
            m_table.column(it.key()).set(m_row, it.value());
        m_editBuffer.clear();
        m_state = State::Browse;
        if (ControlsDisabled())
            m_changedWhileDisabled = true;
        else
            emit rowChanged(m_row);
    } else if (m_state == State::Insert) {
        QVariantList values;
        // Columns never set during the insert are passed as invalid QVariants.
        for (int c = 0; c < FieldCount(); ++c)
            values << m_editBuffer.value(c);
        m_table.appendRow(values);
        m_editBuffer.clear();
        m_state = State::Browse;
        // The appended row becomes current and sits at the end of the table.
        m_row = RecordCount() - 1;
        m_eof = m_bof = false;
        if (ControlsDisabled())
            m_changedWhileDisabled = true;
        else
            emit rowInserted(m_row);
    }
}

void ClientDataSet::Cancel()
{
    if (m_state == State::Edit || m_state == State::Insert) {
        m_editBuffer.clear();
        m_state = State::Browse;
    }
}

void ClientDataSet::postPending()
{
    if (m_state == State::Edit || m_state == State::Insert)
        Post();
}

void ClientDataSet::Delete()
{
    requireActive();
    // A pending edit is dropped, not posted, before the row goes.
    Cancel();
    if (RecordCount() == 0)
        fail(QStringLiteral("Silinecek kayıt yok"));
    const int row = m_row;
    m_table.removeRow(row);
    // The cursor keeps its index, or steps back when the last row went: deleting index 4 of five
    // rows leaves the cursor on index 3.
    m_row = std::min(row, std::max(0, RecordCount() - 1));
    m_eof = RecordCount() == 0;
    m_bof = RecordCount() == 0;
    if (ControlsDisabled())
        m_changedWhileDisabled = true;
    else
        emit rowRemoved(row);
}

void ClientDataSet::DisableControls()
{
    ++m_disableCount;
}

void ClientDataSet::EnableControls()
{
    // Unbalanced calls are ignored, so the counter never goes negative.
    if (m_disableCount == 0)
        return;
    // Only the outermost call emits, and only if something changed meanwhile; the row signals held
    // back are replaced by this single reset.
    if (--m_disableCount == 0 && m_changedWhileDisabled) {
        m_changedWhileDisabled = false;
        emit reset();
    }
}

void ClientDataSet::notifyReset()
{
    if (ControlsDisabled())
        m_changedWhileDisabled = true;
    else
        emit reset();
}

QVariant ClientDataSet::value(int row, int column) const
{
    return m_table.column(column).valueAt(row);
}

QString ClientDataSet::displayText(int row, int column) const
{
    const DataColumn& c = m_table.column(column);
    // A null shows as empty text whatever the type or format.
    if (c.isNull(row))
        return {};
    const QString format = m_displayFormats.value(column);
    switch (c.type()) {
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
    case FieldType::Bcd:
        return format.isEmpty() ? plainNumber(c.numberAt(row))
                                : DisplayFormat::format(format, c.numberAt(row));
    case FieldType::Currency:
        // Currency without a format shows two decimals with grouping, e.g. 1234.5 as 1,234.50.
        return DisplayFormat::format(format.isEmpty() ? QStringLiteral("#,##0.00") : format,
                                     c.doubleAt(row));
    case FieldType::Date:
        return QLocale().toString(c.valueAt(row).toDate(), QLocale::ShortFormat);
    case FieldType::DateTime:
        return QLocale().toString(c.valueAt(row).toDateTime(), QLocale::ShortFormat);
    case FieldType::Boolean:
        // Boolean text is fixed, not taken from the locale.
        return c.boolAt(row) ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Blob:
        return QStringLiteral("(BLOB)");
    case FieldType::String:
    case FieldType::Memo:
        return c.stringAt(row);
    }
    return {};
}

QVariant ClientDataSet::currentValue(int column) const
{
    // While editing, a buffered value wins. An Insert row has no table row behind it, so its
    // unbuffered columns read as null, while Edit falls back to the stored cell.
    if (m_state == State::Edit || m_state == State::Insert) {
        const auto it = m_editBuffer.constFind(column);
        if (it != m_editBuffer.cend())
            return it.value();
        if (m_state == State::Insert)
            return {};
    }
    if (RecordCount() == 0)
        return {};
    return value(m_row, column);
}

void ClientDataSet::setCurrentValue(int column, const QVariant& value)
{
    // Writes go only to the buffer; the table changes on Post.
    if (m_state != State::Edit && m_state != State::Insert)
        fail(QStringLiteral("Veri kümesi düzenleme kipinde değil"));
    m_editBuffer.insert(column, value);
}

} // namespace remote
