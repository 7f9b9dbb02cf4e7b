/*
 * Checks a grid's visible column widths against its weighting rule and returns the first problem
 * as text, or an empty string when the layout passes.
 */
#include "GridWidthCheck.h"

#include "ClientDataSet.h"
#include "DataGrid.h"
#include "GridHeader.h"

QString weightedWidthsProblem(const ui::DataGrid& grid, const QString& reference,
                              const QStringList& fixed)
{
    const ui::GridHeader& header = *grid.header();
    // The unit is the reference width over its weight (Tag): 240 wide with Tag 4 gives 60, so an
    // unfixed Tag 2 column above its floor must be 120.
    const int unit = grid.columnWidth(reference) / grid.columns()[grid.columnIndex(reference)].Tag;
    int total = 0;
    int weights = 0;
    for (int c : grid.visibleColumns()) {
        const ui::GridColumn& column = grid.columns()[c];
        const int width = header.sectionSize(c);
        total += width;
        weights += column.Tag;
        if (width < grid.columnFloor(c))
            return column.key() + QStringLiteral(" is narrower than its caption or figures");
        if (!fixed.contains(column.key()) && width > grid.columnFloor(c) &&
            width != column.Tag * unit)
            return column.key() +
                   QStringLiteral(" is %1 wide, not %2 × %3").arg(width).arg(column.Tag).arg(unit);
    }
    // The total may not exceed width minus 30 and must fall short of it by less than the summed
    // weights: 1000 wide with weights 10 allows 961 to 970.
    if (total > grid.width() - 30 || total <= grid.width() - 30 - weights)
        return QStringLiteral("the columns take %1 of %2 pixels").arg(total).arg(grid.width());
    return {};
}
