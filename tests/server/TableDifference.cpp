/*
 * Finds the first place where two result tables disagree and describes it as text. It checks the
 * shape first, then each column's name and type, then the cells column by column.
 */
#include "TableDifference.h"

using remote::DataColumn;
using remote::DataTable;

QString TableDifference::first(const DataTable& a, const DataTable& b)
{
    // Shape is checked before any cell, so the loops below can index both tables with the same
    // bounds.
    if (a.columnCount() != b.columnCount() || a.rowCount() != b.rowCount())
        return QStringLiteral("shape %1x%2 against %3x%4")
            .arg(a.rowCount())
            .arg(a.columnCount())
            .arg(b.rowCount())
            .arg(b.columnCount());
    for (int c = 0; c < a.columnCount(); ++c) {
        const DataColumn& x = a.column(c);
        const DataColumn& y = b.column(c);
        // On a name or type mismatch the column index is reported and its cells are not compared.
        if (x.name() != y.name() || x.type() != y.type())
            return QStringLiteral("column %1: %2 against %3").arg(c).arg(x.name(), y.name());
        for (int r = 0; r < x.rowCount(); ++r) {
            // Nullness is compared alongside the value, so a null cell and a non-null cell with an
            // equal value still differ.
            if (x.isNull(r) != y.isNull(r) || x.valueAt(r) != y.valueAt(r))
                return QStringLiteral("%1, row %2: '%3' against '%4'")
                    .arg(x.name())
                    .arg(r)
                    .arg(x.stringAt(r), y.stringAt(r));
        }
    }
    return {};
}
