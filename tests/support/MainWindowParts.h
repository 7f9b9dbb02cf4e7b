#pragma once

#include "Parts.h"

class QLineEdit;
class QToolButton;
class TForm1;
class WorkTabs;

namespace remote {
class ClientDataSet;
} // namespace remote

namespace ui {
class DataGrid;
} // namespace ui

/// The parts of a main window that most tests drive or read, found by their object names.
struct MainWindowParts
{
    explicit MainWindowParts(const TForm1& w);

    WorkTabs* sPageControl1;
    QLineEdit* araedit;
    QToolButton* SpeedButton2; // "Ara"
    QToolButton* SpeedButton1; // "Temizle"
    ui::DataGrid* cxGrid1;
    ui::DataGrid* cxGrid2;
    ui::DataGrid* cxGrid6;
    ui::DataGrid* cxkampanyali;
    remote::ClientDataSet* stok;
    remote::ClientDataSet* sepet;
    remote::ClientDataSet* YENILER;
    remote::ClientDataSet* kampstok;
};
