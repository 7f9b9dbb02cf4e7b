/*
 * Copies an executed statement into a column-wise DataTable: read names and types the columns from
 * the result record, then appendValue converts each row's values, by position, to the column's
 * wire type.
 */
#include "QueryTable.h"

#include "ColumnTypes.h"
#include "Database.h"
#include "DayNumber.h"
#include "SqlDialect.h"
#include "SqlStatement.h"

#include <QSqlRecord>

using namespace remote;

namespace server::methods {

void QueryTable::appendValue(DataColumn& column, const QVariant& value)
{
    if (value.isNull()) {
        column.appendNull();
        return;
    }
    switch (column.type()) {
    case FieldType::Integer:
        column.appendInt(value.toInt());
        break;
    case FieldType::LargeInt:
        column.appendInt64(value.toLongLong());
        break;
    case FieldType::Boolean:
        column.appendBool(value.toBool());
        break;
    // Dates and date-times both travel as day-number doubles; Date drops the time of day first.
    case FieldType::Date:
        column.appendDouble(DayNumber::fromDate(store::SqlDialect::toDateTime(value).date()));
        break;
    case FieldType::DateTime:
        column.appendDouble(DayNumber::fromDateTime(store::SqlDialect::toDateTime(value)));
        break;
    case FieldType::String:
    case FieldType::Memo:
        column.appendBytes(value.toString().toUtf8());
        break;
    case FieldType::Blob:
        column.appendBytes(value.toByteArray());
        break;
    // Float and any other type go as double.
    default:
        column.appendDouble(value.toDouble());
        break;
    }
}

DataTable QueryTable::read(store::SqlStatement& statement, const QStringList& textColumns)
{
    const QSqlRecord record = statement.query().record();
    DataTable table;
    for (int i = 0; i < record.count(); ++i) {
        // textColumns is compared with the canonical name, so its entries must be upper case
        // except for the exact mixed-case names.
        const QString name = ColumnTypes::canonical(record.fieldName(i));
        table.addColumn(DataColumn(name, textColumns.contains(name) ? FieldType::String
                                                                    : ColumnTypes::of(name)));
    }
    const int columns = table.columnCount();
    // Values are read by index, relying on the columns having been added in record order.
    while (statement.next()) {
        for (int i = 0; i < columns; ++i)
            appendValue(table.column(i), statement.value(i));
    }
    return table;
}

DataTable QueryTable::run(store::Database& db, const QString& sql, const QVariantList& binds,
                          const QStringList& textColumns)
{
    store::SqlStatement s = db.query(sql, binds);
    return read(s, textColumns);
}

} // namespace server::methods
