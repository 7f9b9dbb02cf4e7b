#pragma once

#include "GridColumn.h"

namespace ui {

// Short ways to declare the columns of a grid, as the screens list them.

/// A text column with its caption, width weight, start visibility and whether the column
/// customization offers it.
GridColumn col(const QString& field, const QString& caption, int weight, bool visible,
               bool offered = true);
/// A hidden column without caption (its header shows the field name).
GridColumn bare(const QString& field, int weight, bool offered = false);
/// The column with its cells and header centred.
GridColumn centred(GridColumn c);
/// The column as an icon column: value → image index of the grid's image list, and the
/// texts of the values for the header filter.
GridColumn icon(GridColumn c, const QHash<int, int>& indexes, const QHash<int, QString>& captions);
/// The stock status `DURUM` "Durum" as its icon, shown and offered.
GridColumn durum(int weight = 1);

} // namespace ui
