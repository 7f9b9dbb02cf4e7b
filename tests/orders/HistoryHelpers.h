#pragma once

#include "DataTable.h"

#include <QString>
#include <QWidget>
#include <functional>

class TForm1;

namespace ui {
class DataGrid;
class TabSheet;
} // namespace ui

// Helpers of the end-to-end tests of the account's history: previous orders, order
// balances, order lines and stock movements.

/// Runs `action`, which opens a modal window and waits for it; every modal window that
/// comes up meanwhile goes to `inspect` (which may click it closed) and is then closed.
/// Returns how many came up.
int duringModal(const std::function<void()>& action, const std::function<void(QWidget&)>& inspect);

/// Makes `sheet` the active page anew (the stock list first).
void showSheet(TForm1& w, ui::TabSheet* sheet);
/// Searches the stock list for `text` with "Ara" and waits for the list; false when the
/// search did not end.
bool searchStock(TForm1& w, const QString& text);
/// Shows the previous orders tab and waits for its fetch; false when it did not end.
bool showPreviousOrders(TForm1& w);
/// The previous orders grid `cxGrid3`.
ui::DataGrid& previousOrdersGrid(TForm1& w);

/// An amount as the windows show it: "#,###,##0.00" in the user's locale.
QString amount(double value);
/// A column's numbers, row by row.
QList<double> numbersOf(const remote::DataTable& table, const QString& name);
/// A column's cell in the row where `keyColumn` holds `key`.
QVariant valueWhere(const remote::DataTable& table, const QString& keyColumn, const QVariant& key,
                    const QString& column);
