/*
 * Turns tables of entries into grid columns. The three public builders differ only in the visible
 * and offered flags they pass: shown passes true and true, offered passes false and true, and
 * withheld passes false and false.
 */
#include "ColumnTable.h"

using namespace ui;

namespace {

QList<GridColumn> columns(std::initializer_list<ColumnTable::Entry> entries, bool visible,
                          bool offered)
{
    QList<GridColumn> list;
    for (const ColumnTable::Entry& e : entries)
        list << GridColumn{
            .fieldName = e.field, .caption = e.caption, .visible = visible, .offered = offered};
    return list;
}

} // namespace

QList<GridColumn> ColumnTable::shown(std::initializer_list<Entry> entries)
{
    return columns(entries, true, true);
}

QList<GridColumn> ColumnTable::offered(std::initializer_list<Entry> entries)
{
    return columns(entries, false, true);
}

QList<GridColumn> ColumnTable::withheld(std::initializer_list<Entry> entries)
{
    return columns(entries, false, false);
}
