/*
 * Converts between a grid's user-changeable state and JSON. of reads each column's key, visibility
 * and position, plus the user widths, the sort and the header filters. applyTo replays these onto
 * a grid, and toJson and fromJson map them to the keys columns, widths, sort, descending and
 * filters. LayoutKeeper uses of for each grid's default and for saving, and fromJson with applyTo
 * when loading.
 */
#include "SavedLayout.h"

#include "ClientDataSet.h"
#include "DataGrid.h"

#include <QJsonArray>

namespace ui {

SavedLayout SavedLayout::of(const DataGrid& grid)
{
    SavedLayout layout;
    for (const GridColumn& c : grid.columns())
        layout.columns << Column{c.key(), grid.isColumnVisible(c.key()),
                                 grid.columnPosition(c.key())};
    layout.widths = grid.userWidths();
    layout.sortKey = grid.sortKey();
    layout.sortOrder = grid.sortOrder();
    layout.filters = grid.columnFilters();
    return layout;
}

void SavedLayout::applyTo(DataGrid& grid) const
{
    QList<Column> byPosition = columns;
    // Columns are moved in ascending order of their saved position; a column the layout does not
    // list is never moved.
    std::sort(byPosition.begin(), byPosition.end(),
              [](const Column& a, const Column& b) { return a.position < b.position; });
    for (const Column& c : byPosition) {
        grid.moveColumn(c.key, c.position);
        const int index = grid.columnIndex(c.key);
        // Visibility changes only for a column that still exists and that the grid offers for
        // customization.
        if (index >= 0 && grid.columns()[index].offered)
            grid.setColumnVisible(c.key, c.visible);
    }
    grid.setUserWidths(widths);
    // A sort on a column the grid no longer has is dropped instead of applied.
    if (sortKey.isEmpty() || grid.columnIndex(sortKey) < 0)
        grid.clearSort();
    else
        grid.sortBy(sortKey, sortOrder);
    // Clearing first means a filter that the layout does not list does not survive the load.
    grid.clearFilter();
    for (auto it = filters.cbegin(); it != filters.cend(); ++it)
        grid.setColumnFilter(it.key(), it.value());
}

QJsonObject SavedLayout::toJson() const
{
    QJsonArray list;
    for (const Column& c : columns)
        list.append(QJsonObject{{"key", c.key}, {"visible", c.visible}, {"position", c.position}});
    QJsonObject widthList;
    for (auto it = widths.cbegin(); it != widths.cend(); ++it)
        widthList.insert(it.key(), it.value());
    QJsonObject filterList;
    for (auto it = filters.cbegin(); it != filters.cend(); ++it)
        filterList.insert(it.key(), QJsonArray::fromStringList(it.value()));
    return {{"columns", list},
            {"widths", widthList},
            {"sort", sortKey},
            {"descending", sortOrder == Qt::DescendingOrder},
            {"filters", filterList}};
}

SavedLayout SavedLayout::fromJson(const QJsonObject& json)
{
    SavedLayout layout;
    for (const QJsonValue& v : json.value(QStringLiteral("columns")).toArray()) {
        const QJsonObject c = v.toObject();
        // A column entry without "visible" counts as shown; a missing key or position reads as an
        // empty key or 0.
        layout.columns << Column{c.value(QStringLiteral("key")).toString(),
                                 c.value(QStringLiteral("visible")).toBool(true),
                                 c.value(QStringLiteral("position")).toInt()};
    }
    const QJsonObject widthList = json.value(QStringLiteral("widths")).toObject();
    // A width that is not a number reads as 0.
    for (auto it = widthList.begin(); it != widthList.end(); ++it)
        layout.widths.insert(it.key(), it.value().toInt());
    // A missing sort key reads as empty, and applyTo turns that into no sort.
    layout.sortKey = json.value(QStringLiteral("sort")).toString();
    // Any value other than true for "descending" gives ascending order.
    layout.sortOrder = json.value(QStringLiteral("descending")).toBool() ? Qt::DescendingOrder
                                                                         : Qt::AscendingOrder;
    const QJsonObject filterList = json.value(QStringLiteral("filters")).toObject();
    for (auto it = filterList.begin(); it != filterList.end(); ++it) {
        QStringList values;
        // A filter value that is not a string becomes an empty string.
        for (const QJsonValue& v : it.value().toArray())
            values << v.toString();
        layout.filters.insert(it.key(), values);
    }
    return layout;
}

} // namespace ui
