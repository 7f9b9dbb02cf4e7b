#pragma once

#include <QDialog>
#include <memory>

class QDateEdit;
class QPushButton;
class QTabWidget;
class TServerMethods1Client;
class TSonucBilgisi;

namespace remote {
class ClientDataSet;
class DataTable;
class RemoteConnection;
} // namespace remote

namespace ui {
class DataGrid;
} // namespace ui

/// The salesmen's reports "Raporlar" over a date range: the orders taken, grouped by
/// salesman with one collapsed group per salesman and its sums, and the stock sold. "Göster"
/// fetches the report of the active tab over the window's own connection; switching tabs
/// fetches nothing.
class Traporform : public QDialog
{
    Q_OBJECT

public:
    /// The window working on `bag` (a clone of the main connection, now its own) for the
    /// session `sbilgi`.
    Traporform(QWidget* owner, std::unique_ptr<remote::RemoteConnection> bag,
               const TSonucBilgisi& sbilgi);
    ~Traporform() override;

    /// Both dates set to today, both grids in their look.
    void FormCreate();
    /// "Göster": the report of the active tab.
    void Button1Click();
    /// "Alınan Siparişler": the orders of the date range, every salesman's group collapsed.
    void AlinanSiparisRaporu();
    /// "Satılan Stoklar": the stock sold in the date range.
    void SatilanStokRaporu();

private:
    using Rapor = const remote::DataTable& (*)(TServerMethods1Client&, const TSonucBilgisi&,
                                               double, double);
    QWidget* buildTop();
    /// Runs `rapor` for the chosen dates into `veri`, shown by `grid`; nothing when the
    /// connection cannot be opened.
    void raporGetir(Rapor rapor, remote::ClientDataSet& veri, ui::DataGrid& grid);

    std::unique_ptr<remote::RemoteConnection> bag;
    const TSonucBilgisi& sbilgi;
    QDateEdit* tarih1;
    QDateEdit* tarih2;
    QPushButton* Button1;
    QTabWidget* PageControl1;
    QWidget* tabsiparis;
    QWidget* tabstok;
    remote::ClientDataSet* siparis;
    remote::ClientDataSet* stok;
    ui::DataGrid* cxGrid1;
    ui::DataGrid* cxGrid2;
};
