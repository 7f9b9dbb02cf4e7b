/*
 * Creates a DataGrid with the given name and columns, the "VS2010" style set, 40-pixel rows and
 * header, and a visible footer. The parent passed in becomes its Qt parent.
 */
#include "DocumentGrid.h"

#include "ClientDataSet.h"
#include "DataGrid.h"
#include "GridStyleSet.h"

using namespace ui;

DataGrid* DocumentGrid::create(const QString& name, QList<GridColumn> columns, QWidget* parent)
{
    auto* grid = new DataGrid(parent);
    grid->setObjectName(name);
    grid->setColumns(std::move(columns));
    grid->setStyles(GridStyleSet::skin(QStringLiteral("VS2010")));
    grid->setRowHeight(40);
    grid->setHeaderHeight(40);
    grid->setFooterVisible(true);
    return grid;
}
