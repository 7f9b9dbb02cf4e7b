/*
 * Helpers for the history tests: they switch the main window's pages and wait for their fetches,
 * watch modal windows while an action runs, and read columns of a remote::DataTable by name. The
 * waits poll with QTest::qWaitFor for up to 10000 ms and report a timeout as false.
 */
#include "HistoryHelpers.h"

#include "AnimatedPicture.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DisplayFormat.h"
#include "MainWindowParts.h"
#include "ModalWatcher.h"
#include "TForm1.h"
#include "TabSheet.h"
#include "WorkTabs.h"

#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

using namespace remote;
using namespace ui;

int duringModal(const std::function<void()>& action, const std::function<void(QWidget&)>& inspect)
{
    int seen = 0;
    // The watcher exists only for the length of this call, so only modals opened while action runs
    // are counted.
    ModalWatcher watcher([&](QWidget* modal) {
        ++seen;
        inspect(*modal);
        // inspect may already have closed it.
        if (modal->isVisible())
            modal->close();
    });
    action();
    return seen;
}

void showSheet(TForm1& w, TabSheet* sheet)
{
    WorkTabs& tabs = *MainWindowParts(w).sPageControl1;
    tabs.setActiveSheet(tabs.sstoklistesi);
    tabs.setActiveSheet(sheet);
}

bool searchStock(TForm1& w, const QString& text)
{
    const MainWindowParts m(w);
    m.araedit->setText(text);
    m.SpeedButton2->click();
    // The search counts as ended when the edit is enabled and cxGrid1 is attached, both at once.
    return QTest::qWaitFor([&] { return m.araedit->isEnabled() && m.cxGrid1->isAttached(); },
                           10000);
}

DataGrid& previousOrdersGrid(TForm1& w)
{
    return *part<DataGrid>(w, QStringLiteral("cxGrid3"));
}

bool showPreviousOrders(TForm1& w)
{
    showSheet(w, MainWindowParts(w).sPageControl1->sonceki);
    DataGrid& grid = previousOrdersGrid(w);
    auto* busy = part<AnimatedPicture>(w, QStringLiteral("gifoncekiler"));
    return QTest::qWaitFor(
        [&] { return grid.isEnabled() && grid.isAttached() && busy->isHidden(); }, 10000);
}

QString amount(double value)
{
    return DisplayFormat::format(QStringLiteral("#,###,##0.00"), value);
}

QList<double> numbersOf(const DataTable& table, const QString& name)
{
    QList<double> values;
    const int c = table.indexOf(name);
    for (int row = 0; row < table.rowCount(); ++row)
        values << table.column(c).numberAt(row);
    return values;
}

QVariant valueWhere(const DataTable& table, const QString& keyColumn, const QVariant& key,
                    const QString& column)
{
    const int k = table.indexOf(keyColumn);
    const int c = table.indexOf(column);
    for (int row = 0; row < table.rowCount(); ++row) {
        // The first row whose key equals key wins; with no match the result is a null QVariant.
        if (table.column(k).valueAt(row) == key)
            return table.column(c).valueAt(row);
    }
    return {};
}
