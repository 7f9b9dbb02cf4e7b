#pragma once

#include "DataTable.h"

#include <QDialog>

class QPushButton;
class TSonucBilgisi;

namespace remote {
class ClientDataSet;
class RemoteConnection;
} // namespace remote

namespace ui {
class DataGrid;
} // namespace ui

/// "Stok Hareketleri": the movements of one stock item on the session's account — date,
/// kind, document series and number, quantity, prices, discounts and totals — as the
/// server's data packet holds them, with the count of movements and the average prices and
/// amounts in the footer. Read only.
class Thareket_stok : public QDialog
{
    Q_OBJECT

public:
    /// `Ac`: the window with the movements `paket` (columns and rows as the server sent
    /// them).
    Thareket_stok(QWidget* owner, remote::DataTable paket);

    /// "Stok Hareketleri" of the stock list: fetches the movements of `stokno` on a clone of
    /// `bagc` with the silent check and shows them modally. Nothing happens when the
    /// connection cannot be opened; an error of the call reaches the caller.
    static void StokHareketleriAc(QWidget* owner, const remote::RemoteConnection& bagc,
                                  const TSonucBilgisi& sbilgi, int stokno);

private:
    remote::ClientDataSet* har;
    ui::DataGrid* cxGrid1;
    QPushButton* Button1;
};
