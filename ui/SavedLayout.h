#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

class DataGrid;

/// What the user made of a grid's layout: which columns show, their order, the widths the
/// user dragged, the sort and the header filters. Taken from a grid, written as JSON, and
/// put back on a grid, where only what the user may change is changed: a column the column
/// customization does not offer keeps its visibility, and a column the layout does not
/// know stays where it is.
struct SavedLayout
{
    struct Column
    {
        QString key;
        bool visible = true;
        int position = 0;
    };

    QList<Column> columns;
    QHash<QString, int> widths;
    QString sortKey;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    QHash<QString, QStringList> filters;

    static SavedLayout of(const DataGrid& grid);
    void applyTo(DataGrid& grid) const;

    QJsonObject toJson() const;
    static SavedLayout fromJson(const QJsonObject& json);
};

} // namespace ui
