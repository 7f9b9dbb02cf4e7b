#pragma once

#include "BackgroundFetch.h"
#include "DataTable.h"
#include "GridPage.h"
#include "OrderSender.h"

#include <QObject>
#include <functional>
#include <optional>

class CartBottomPanel;
class CartSelectionStrip;
class OverdueWarning;
class QAction;
class QMenu;
class TSonucBilgisi;

namespace remote {
class ClientDataSet;
class RemoteConnection;
} // namespace remote

namespace ui {
class DataGrid;
class TabSheet;
} // namespace ui

/// The cart tab `ssepet`: the account's cart lines from the server in `sepet`, the marks
/// of the lines to order with their totals, changing and deleting lines, the export, the
/// overdue warning and "Gönder". Every change goes to the server at once; the cart is then
/// fetched again. Puts its strip and bottom panel under the cart grid on the tab.
class CartTab : public QObject
{
    Q_OBJECT

public:
    /// The tab on `sayfa` (the page `ssepet`, the grid `cxGrid2`, the data set `sepet`),
    /// calling over `bagc` (or clones of it) for the session `sbilgi`.
    CartTab(const ui::GridPage& sayfa, remote::RemoteConnection& bagc, const TSonucBilgisi& sbilgi,
            QObject* parent = nullptr);

    /// The tab became active: the overdue warning and the cart, both in the background.
    void ssepetShow();
    /// Fetches the cart now, on the GUI thread, then the caption "N=Sepet" and the totals.
    void SepetYenile();
    /// Totals of the marked lines into the five total labels.
    void SepetToplamlari();
    /// Sends one line's mark; false when it did not reach the server (the user was told).
    bool SecimGonder(int sirano, int secim);

    /// Double-click on a line and "Satır Değiştir": on the "Seç" cell the line's mark is
    /// toggled, on any other cell the line is asked to be opened for changing.
    void Deitir1Click();
    /// "Satır Sil": deletes the focused line after asking.
    void SatrSil1Click();
    /// "Hepsini Sil": deletes the whole cart after asking; an empty cart asks nothing.
    void HepsiniSil1Click();
    /// "Hepsini Seç" (1) and "Seçimleri Kaldır" (0).
    void Button4Click();
    void Button5Click();
    /// "Gönder".
    void Button1Click();
    /// "Excel Kaydet".
    void Button2Click();
    /// "Yazdır": the cart as a document in the print preview, with the totals of the
    /// marked lines.
    void YazdirClick();

signals:
    /// The cart fetch has started (true) or ended (false).
    void mesgul(bool mesgul);
    /// The cart line `sirano` is to be opened in the stock detail dialog (which fetches the
    /// cart again when done).
    void satirDegistirIstendi(int sirano);
    /// The marks are set; the search box may take the focus back.
    void aramayaDon();
    /// "Hızlı Sipariş".
    void hizliSiparisIstendi();

private:
    void buildPage();
    void connectHandlers();
    void fetchStarted();
    void fetchEnded();
    void setButtonsEnabled(bool enabled);
    /// The cart fetch's work, for the tab show and for the refresh on the GUI thread.
    std::function<std::optional<remote::DataTable>(remote::RemoteConnection&)> sepetVer() const;
    /// Takes a fetched cart over (none: the cart keeps its lines), then caption and totals.
    void sepetGeldi(std::optional<remote::DataTable> cart);
    void hepsiniIsaretle(int secim);
    bool isaretle(int secim);
    std::optional<int> odaktakiSatir();

    ui::TabSheet* m_ssepet;
    ui::DataGrid* m_grid;
    remote::ClientDataSet* m_sepet;
    CartSelectionStrip* panelsec;
    CartBottomPanel* Panel4;
    QMenu* PopupMenu1;
    QAction* Deitir1 = nullptr;
    QAction* SatrSil1 = nullptr;
    QAction* HepsiniSil1 = nullptr;
    remote::RemoteConnection& m_bagc;
    const TSonucBilgisi& m_sbilgi;
    OverdueWarning* m_uyari;
    OrderSender m_siparis;
    /// The cart fetches; an older answer never replaces a newer one.
    remote::BackgroundFetch m_fetch;
};
