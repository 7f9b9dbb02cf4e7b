#pragma once

#include "DataTable.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class CartTab;
class MainWindowFixture;
class QAction;
class QLabel;
class QPushButton;
class TForm1;
class TServerMethods1Client;
class TSonucBilgisi;

/// The cart tab's controller on a main window.
CartTab& cartOf(TForm1& w);
/// A button of the cart tab: "Button4", "Button5" (marks), "Button1" ("Gönder"), "Button2".
QPushButton* cartButton(TForm1& w, const QString& name);
/// The overdue warning under the cart, `lbluyarbakiye`.
QLabel* warningLabel(TForm1& w);
/// A total of the marked lines: "aratoplaml", "indiriml", "nettutarl", "vergil" or
/// "geneltoplaml".
QLabel* totalLabel(TForm1& w, const QString& name);
/// An item of the cart grid's menu: "Deitir1", "SatrSil1" or "HepsiniSil1".
QAction* cartMenuItem(TForm1& w, const QString& name);
/// True when no cart fetch runs: the grid is enabled and attached, the busy picture hidden.
bool cartFetchEnded(TForm1& w);
/// Makes the cart tab active (anew when it already was) and waits for its fetch.
bool showCart(TForm1& w, int timeoutMs = 10000);
/// Runs `call` on a proxy over a connection of its own to the fixture's server.
void onServer(MainWindowFixture& s, const std::function<void(TServerMethods1Client&)>& call);
/// A fresh copy of a session record, for calls that take one.
std::unique_ptr<TSonucBilgisi> kopya(const TSonucBilgisi& sbilgi);
/// A port on which nothing listens.
QString deadPort();
/// A column's values as integers, row by row.
QList<int> intsOf(const remote::DataTable& table, const QString& name);
