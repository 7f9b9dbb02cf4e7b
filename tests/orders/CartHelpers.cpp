/*
 * Helpers that reach into a logged-in main window for the cart tab's controller, buttons, labels
 * and menu items, wait for the cart's fetch to end, and call the server apart from the window.
 * Each lookup goes through part<> by object name, so a renamed widget breaks every test that uses
 * it.
 */
#include "CartHelpers.h"

#include "AnimatedPicture.h"
#include "CartTab.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "MainWindowFixture.h"
#include "MainWindowParts.h"
#include "RemoteConnection.h"
#include "TForm1.h"
#include "TServerMethods1Client.h"
#include "TabSheet.h"
#include "WorkTabs.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTcpServer>
#include <QtTest>

using namespace remote;
using namespace ui;

CartTab& cartOf(TForm1& w)
{
    return *w.findChild<CartTab*>();
}

QPushButton* cartButton(TForm1& w, const QString& name)
{
    // The cart page's own: the order confirmation has buttons of the same names.
    return part<QPushButton>(*MainWindowParts(w).sPageControl1->ssepet, name);
}

QLabel* warningLabel(TForm1& w)
{
    return part<QLabel>(w, QStringLiteral("lbluyarbakiye"));
}

QLabel* totalLabel(TForm1& w, const QString& name)
{
    return part<QLabel>(*part<QWidget>(w, QStringLiteral("Panel6")), name);
}

QAction* cartMenuItem(TForm1& w, const QString& name)
{
    return part<QAction>(*part<QMenu>(w, QStringLiteral("PopupMenu1")), name);
}

bool cartFetchEnded(TForm1& w)
{
    const MainWindowParts m(w);
    return m.cxGrid2->isEnabled() && m.cxGrid2->isAttached() &&
           part<AnimatedPicture>(w, QStringLiteral("gifsepet"))->isHidden();
}

bool showCart(TForm1& w, int timeoutMs)
{
    WorkTabs& tabs = *MainWindowParts(w).sPageControl1;
    // Activating the stock list first makes the cart sheet's activation a change even when it was
    // already shown, so its fetch starts again.
    tabs.setActiveSheet(tabs.sstoklistesi);
    tabs.setActiveSheet(tabs.ssepet);
    // qWaitFor returns false if cartFetchEnded is still false once timeoutMs has passed.
    return QTest::qWaitFor([&] { return cartFetchEnded(w); }, timeoutMs);
}

void onServer(MainWindowFixture& s, const std::function<void(TServerMethods1Client&)>& call)
{
    // A clone, so the proxy talks to the server without going through the window's own connection;
    // it is freed when the function returns.
    std::unique_ptr<RemoteConnection> connection = s.w().bagc.Clone();
    connection->Open();
    // Declared after the connection, so the proxy is destroyed first.
    TServerMethods1Client proxy(*connection);
    call(proxy);
}

std::unique_ptr<TSonucBilgisi> kopya(const TSonucBilgisi& sbilgi)
{
    auto copy = std::make_unique<TSonucBilgisi>();
    copy->Kopyala(sbilgi);
    return copy;
}

QList<int> intsOf(const DataTable& table, const QString& name)
{
    QList<int> values;
    const int c = table.indexOf(name);
    for (int row = 0; row < table.rowCount(); ++row)
        values << table.column(c).valueAt(row).toInt();
    return values;
}

QString deadPort()
{
    // listen picks a free local port; the server closes when probe is destroyed on return, leaving
    // that port with nothing listening.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return QString::number(probe.serverPort());
}
