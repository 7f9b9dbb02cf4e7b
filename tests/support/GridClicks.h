#pragma once

#include "DataGrid.h"

#include <QTableView>
#include <QtTest>

/// Double-clicks the grid row showing data-set row `sourceRow`, in its first visible
/// column, as the window system delivers it: press, release, double click, release.
inline void ciftTikla(ui::DataGrid& grid, int sourceRow)
{
    grid.focusRow(sourceRow);
    QTableView* view = grid.view();
    const QModelIndex cell =
        view->model()->index(view->currentIndex().row(), grid.visibleColumns().first());
    const QPoint at = view->visualRect(cell).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}
