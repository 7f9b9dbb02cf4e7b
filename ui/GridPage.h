#pragma once

namespace remote {
class ClientDataSet;
} // namespace remote

namespace ui {

class DataGrid;
class TabSheet;

/// What a tab class of the main window works on: its page, the grid on the page and the
/// data set the grid shows. The main window owns all three.
struct GridPage
{
    TabSheet* sheet = nullptr;
    DataGrid* grid = nullptr;
    remote::ClientDataSet* data = nullptr;
};

} // namespace ui
