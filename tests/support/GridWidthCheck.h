#pragma once

#include <QString>
#include <QStringList>

namespace ui {
class DataGrid;
} // namespace ui

/// What is wrong with a grid's weighted widths, or nothing: every visible column is at least
/// as wide as its floor (caption, figures, footer), the columns above their floors share one
/// unit by their weights (taken from `reference`), the columns in `fixed` are left out, and
/// together they fill the grid less 30 pixels, short by less than a pixel per weight.
QString weightedWidthsProblem(const ui::DataGrid& grid, const QString& reference,
                              const QStringList& fixed = {});
