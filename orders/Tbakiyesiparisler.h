#pragma once

#include "TSiparisDipAyrinti.h"
#include "TSonucBilgisi.h"

#include <QDialog>

class QAction;
class QMenu;
class SiparisBilgiPaneli;

namespace remote {
class ClientDataSet;
class RemoteConnection;
} // namespace remote

namespace ui {
class DataGrid;
class LegendPanel;
class RowValues;
class TabSheet;
} // namespace ui

/// "Bakiye Siparişler": the open order balances of one customer account (what is still to
/// be delivered of its order lines) with their stock status, the footer of the focused
/// line's order and the totals of all lines. A balance can be deleted, its quantity
/// changed, and for the sales manager its price and discount changed; every change goes to
/// the server at once and the list is fetched again. Every call opens the connection
/// directly and runs on the GUI thread; a failure reaches the standard display of errors
/// and leaves the list as it was.
///
/// The same window serves three openers: embedded in the main window's tab "Bakiyeler"
/// (`sekmeyeYerlestir`), modal from the previous orders (`SipariBakiyeleriniz`), and modal
/// and maximised from the salesman's customer list (`CariBakiyeleri`).
class Tbakiyesiparisler : public QDialog
{
    Q_OBJECT

public:
    /// The balances of the account `bilgi`.`CARINO`, fetched over `bagim`. Empty until
    /// `BakiyeAlalim`.
    Tbakiyesiparisler(QWidget* owner, remote::RemoteConnection& bagim, const TSonucBilgisi& bilgi);

    /// Creates the window on the tab page, without border, "Kapat" and the status legend
    /// (the main window shows it), filling the page, with the columns of the session's user
    /// type; `BakiyeAlalim` is the caller's.
    static Tbakiyesiparisler* sekmeyeYerlestir(ui::TabSheet* sayfa, remote::RemoteConnection& bagc,
                                               const TSonucBilgisi& sbilgi);
    /// "Sipariş Bakiyeleriniz" of the previous orders: the session account's balances,
    /// modal, sized by `Goster`.
    static void SipariBakiyeleriniz(QWidget* owner, remote::RemoteConnection& bagc,
                                    const TSonucBilgisi& sbilgi);
    /// The balances of the customer account `carino` for a salesman, modal and maximised,
    /// over `bag` with a copy of the session `bilgim` working for that account (the session
    /// itself does not change). The stock on hand and the ordered quantities are shown; the
    /// sales manager (user type 2) may also change prices.
    static void CariBakiyeleri(QWidget* owner, remote::RemoteConnection& bag,
                               const TSonucBilgisi& bilgim, int carino);

    /// Shows a column and offers it in the column customization.
    void kolonGoster(const QString& key);
    /// Hides a column and withdraws it from the column customization.
    void kolonGizle(const QString& key);
    /// Shows the first price and "Fiyat Değiştir" (for the sales manager).
    void fiyatDegistirmeAc();

    /// Fetches the balances, then the totals and the footer labels.
    void BakiyeAlalim();
    /// Size for a modal showing.
    void Goster();
    /// Loads the footer of the order of the focused line and shows it.
    void cxGridDBTableView1FocusedRecordChanged();
    /// "Bakiyeyi Sil", "Bakiye Değiştir", "Fiyat Değiştir" on the focused line.
    void B1Click();
    void B2Click();
    void F1Click();
    /// Totals over all lines into the group "Tutar" (the tax from the lines' own tax
    /// amounts), then `BakiyeDipYaz`.
    void BakiyeToplamHesapla();
    /// The footer labels from `asagi` (no seller's note).
    void BakiyeDipYaz();
    /// Weighted column widths on a screen wider than 1152 pixels, best fit otherwise.
    void KolonGenislikAyarla();
    /// "Excel Kaydet".
    void Button2Click();

    remote::RemoteConnection& bagim;
    TSonucBilgisi bilgi;
    TSiparisDipAyrinti asagi;

private:
    /// The keys and quantities of a balance line that the updates send.
    struct Satir
    {
        int stokno = 0;
        int sirano = 0;
        int stokharNo = 0;
        double miktar = 0;
        double kalan = 0;
        QString barkod;
    };

    void menuKur();
    static Satir satirOku(const ui::RowValues& row);
    /// The three updates, each followed by `BakiyeAlalim`.
    void BakiyeSil(const Satir& satir);
    void BakiyeMiktarDegistir(const Satir& satir, int yeniBakiye);
    void BakiyeFiyatGuncelle(const Satir& satir, double fiyat, double ind);
    int ekranGenisligi() const;

    remote::ClientDataSet* bakiyesepet;
    ui::DataGrid* cxGrid2;
    QMenu* PopupMenu1;
    QAction* B1 = nullptr;
    QAction* B2 = nullptr;
    QAction* F1 = nullptr;
    ui::LegendPanel* m_durumlar;
    SiparisBilgiPaneli* m_alt;
};
