/*
 * Computes the count, sum or average of one column over the given grid rows and formats it for the
 * footer. `text` calls `value` and then applies the field's display format, falling back to a
 * pattern chosen by the field's type.
 */
#include "SummaryCalculator.h"

#include "ClientDataSet.h"
#include "DataSetModel.h"
#include "DisplayFormat.h"

using namespace remote;

namespace ui {

std::optional<double> SummaryCalculator::value(const DataSetModel& model, int column,
                                               SummaryKind kind, std::span<const int> rows)
{
    // A count needs no field: it is the number of rows passed in, nulls included.
    if (kind == SummaryKind::Count)
        return static_cast<double>(rows.size());
    const int field = model.fieldOf(column);
    if (field < 0)
        return std::nullopt;
    const DataColumn& data = model.dataSet()->Data().column(field);
    if (isBytesType(data.type()))
        return std::nullopt;
    double sum = 0;
    int values = 0;
    // Nulls are skipped: for 2, null and 4 the sum is 6 and the average is 3, not 2.
    for (int row : rows) {
        if (data.isNull(row))
            continue;
        sum += data.numberAt(row);
        ++values;
    }
    if (kind == SummaryKind::Sum)
        return sum;
    // The average divides by the non-null values only; with no values there is no result.
    return values == 0 ? std::nullopt : std::optional(sum / values);
}

QString SummaryCalculator::text(const DataSetModel& model, int column, SummaryKind kind,
                                std::span<const int> rows)
{
    const std::optional<double> v = value(model, column, kind, rows);
    if (!v)
        return {};
    if (kind == SummaryKind::Count)
        return QString::number(rows.size());
    const int field = model.fieldOf(column);
    QString pattern = model.dataSet()->DisplayFormat(field);
    // Without a display format, currency uses two fixed decimals with thousands separators, and
    // other numbers show up to two decimals.
    if (pattern.isEmpty()) {
        const FieldType type = model.dataSet()->Data().column(field).type();
        pattern =
            type == FieldType::Currency ? QStringLiteral("#,##0.00") : QStringLiteral("0.##");
    }
    return DisplayFormat::format(pattern, *v);
}

} // namespace ui
