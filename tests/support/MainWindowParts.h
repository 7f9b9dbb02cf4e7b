#pragma once

#include "Parts.h"

class ClientDataSet;
class DataGrid;
class QLineEdit;
class QToolButton;
class TForm1;
class WorkTabs;

/// The parts of a main window that most tests drive or read, found by their object names.
struct MainWindowParts
{
    explicit MainWindowParts(const TForm1& w);

    WorkTabs* sPageControl1;
    QLineEdit* araedit;
    QToolButton* SpeedButton2; // "Ara"
    QToolButton* SpeedButton1; // "Temizle"
    DataGrid* cxGrid1;
    DataGrid* cxGrid2;
    DataGrid* cxGrid6;
    DataGrid* cxkampanyali;
    ClientDataSet* stok;
    ClientDataSet* sepet;
    ClientDataSet* YENILER;
    ClientDataSet* kampstok;
};
