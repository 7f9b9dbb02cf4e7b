/*
 * Turns a data-set row and column key into a viewport point and sends real mouse events there, so
 * tests drive a DataGrid through its view whatever order its proxy shows rows in.
 */
#include "GridClicks.h"

#include "ClientDataSet.h"
#include "DataGrid.h"
#include "GridProxy.h"

#include <QTableView>
#include <QtTest>

using namespace ui;

QPoint cellCentre(DataGrid& grid, int sourceRow, const QString& key)
{
    QTableView* view = grid.view();
    // The proxy maps the data-set row to the row the view shows it at.
    const QModelIndex index =
        view->model()->index(grid.proxy()->rowOfSource(sourceRow), grid.columnIndex(key));
    view->scrollTo(index);
    return view->visualRect(index).center();
}

void clickCell(DataGrid& grid, int sourceRow, const QString& key)
{
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {},
                      cellCentre(grid, sourceRow, key));
}

void doubleClickCell(DataGrid& grid, int sourceRow, const QString& key)
{
    // The single click first matches the events of a real double-click.
    clickCell(grid, sourceRow, key);
    QTest::mouseDClick(grid.view()->viewport(), Qt::LeftButton, {},
                       cellCentre(grid, sourceRow, key));
}
