#pragma once

#include "TSiparisDipAyrinti.h"

#include <QDialog>

class SiparisBilgiPaneli;

namespace remote {
class ClientDataSet;
class DataTable;
} // namespace remote

namespace ui {
class DataGrid;
} // namespace ui

/// The order detail "Sipariş Ayrıntısı": the lines of one sent order, its status, delivery
/// and cargo data, the two notes with the seller's note, and the order totals computed
/// here. The opener fills `sepet` and `asagi`, then calls `SepetHesapla` and shows the
/// window modally. Nothing in it goes back to the server; the lines can be saved as an
/// Excel file.
class Tayrinti_siparis : public QDialog
{
    Q_OBJECT

public:
    explicit Tayrinti_siparis(QWidget* owner);

    /// Totals of the lines into the group "Tutar", then `DipBilgiYaz`. The tax is the sum of
    /// the lines' own tax amounts, each sum rounded after every addition; the grand total
    /// is the net plus that tax.
    void SepetHesapla();
    /// The order's data and notes from `asagi`, the seller's note, and the window's size.
    void DipBilgiYaz();
    /// Distributes the grid's width over the visible columns by their weights.
    void KolonGenislikAyarla();
    /// "Excel Kaydet".
    void Button2Click();
    /// "Tekrar Sipariş Ver": asks for the order's lines to be ordered again.
    void TekrarSiparisClick();
    /// "Yazdır": the order as a document in the print preview.
    void YazdirClick();

    /// The order's lines, as the server sends them.
    remote::ClientDataSet* sepet;
    /// The order's footer.
    TSiparisDipAyrinti asagi;

signals:
    /// The user wants these lines of the order (its line columns) in the cart again.
    void tekrarSiparisIstendi(const remote::DataTable& satirlar);

private:
    ui::DataGrid* cxGrid2;
    SiparisBilgiPaneli* m_alt;
};
