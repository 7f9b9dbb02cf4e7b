/*
 * Looks up the main window's most used widgets and data sets once, by object name, so tests read
 * them as plain pointers. Each lookup goes through part, which stops the program on a missing
 * name.
 */
#include "MainWindowParts.h"

#include "ClientDataSet.h"
#include "DataGrid.h"
#include "TForm1.h"
#include "WorkTabs.h"

#include <QLineEdit>
#include <QToolButton>

using namespace remote;
using namespace ui;

// All lookups run here, so build the struct after the window's parts exist and drop it with the
// window.
MainWindowParts::MainWindowParts(const TForm1& w)
    : sPageControl1(part<WorkTabs>(w, QStringLiteral("sPageControl1"))),
      araedit(part<QLineEdit>(w, QStringLiteral("araedit"))),
      SpeedButton2(part<QToolButton>(w, QStringLiteral("SpeedButton2"))),
      SpeedButton1(part<QToolButton>(w, QStringLiteral("SpeedButton1"))),
      cxGrid1(part<DataGrid>(w, QStringLiteral("cxGrid1"))),
      cxGrid2(part<DataGrid>(w, QStringLiteral("cxGrid2"))),
      cxGrid6(part<DataGrid>(w, QStringLiteral("cxGrid6"))),
      cxkampanyali(part<DataGrid>(w, QStringLiteral("cxkampanyali"))),
      stok(part<ClientDataSet>(w, QStringLiteral("stok"))),
      sepet(part<ClientDataSet>(w, QStringLiteral("sepet"))),
      YENILER(part<ClientDataSet>(w, QStringLiteral("YENILER"))),
      kampstok(part<ClientDataSet>(w, QStringLiteral("kampstok")))
{
}
