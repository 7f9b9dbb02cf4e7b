#pragma once

#include <QPoint>
#include <QString>

namespace ui {
class DataGrid;
} // namespace ui

/// The centre of the cell of data-set row `sourceRow` in column `key`, in the grid view's
/// viewport, scrolled into view.
QPoint cellCentre(ui::DataGrid& grid, int sourceRow, const QString& key);
/// A mouse click on that cell.
void clickCell(ui::DataGrid& grid, int sourceRow, const QString& key);
/// A click and then a double-click on that cell, as a user double-clicks.
void doubleClickCell(ui::DataGrid& grid, int sourceRow, const QString& key);
