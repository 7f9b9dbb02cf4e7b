#pragma once

#include "GridColumn.h"

#include <QList>

class QWidget;

namespace ui {
class DataGrid;
} // namespace ui

/// The grid of the account's document windows: the secondary windows' "VS2010" look, whole
/// rows, incremental search and header filters, no grouping, rows and header 40 pixels
/// high, a footer row.
class DocumentGrid
{
public:
    /// A grid named `name` with `columns` on `parent`.
    static ui::DataGrid* create(const QString& name, QList<ui::GridColumn> columns,
                                QWidget* parent);
};
