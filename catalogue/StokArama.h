#pragma once

#include "BackgroundFetch.h"
#include "DataTable.h"
#include "GridPage.h"
#include "StokSatiri.h"

#include <QObject>

class QAction;
class QMenu;
class TSonucBilgisi;

namespace remote {
class RemoteConnection;
} // namespace remote

/// The stock tab `sstoklistesi`: the background search `StokListesiGetir` into `stok`, the
/// clearing of the list, the stock grid's price summary and its pop-up menu `popstok`. It
/// takes the search bar's requests through `AramaBaslat` and `Temizle`, and tells through
/// `aramaSuruyor` when a search runs, during which the bar asks for nothing.
class StokArama : public QObject
{
    Q_OBJECT

public:
    /// The tab on `sayfa` (the page `sstoklistesi`, the grid `cxGrid1`, the data set `stok`),
    /// searching over clones of `bagc` for the session `sbilgi`.
    StokArama(const remote::RemoteConnection& bagc, const TSonucBilgisi& sbilgi,
              const ui::GridPage& sayfa, QObject* parent = nullptr);

    /// Enter in the search box, or "Ara": checks the length of `kod` and starts the search.
    void AramaBaslat(const QString& kod);
    /// A code a barcode scanner typed: the same search, and when it finds exactly one item
    /// that item is opened at once as a double-click would, then `taramaBitti`.
    void TaramaAra(const QString& kod);
    /// "Temizle": empties the list and shows the tab.
    void Temizle();
    /// Another customer was chosen: the list (with the old customer's prices) is emptied,
    /// the caption says "0=Stok Listesi" and the tab is shown.
    void ListeyiBosalt();
    /// The search's work in the background, on the clone `baglanti` with the silent check:
    /// the stock list the server finds for `kod`; nothing when it failed in any way.
    static std::optional<remote::DataTable> StokListesiGetir(remote::RemoteConnection& baglanti,
                                                             const QString& kod,
                                                             const TSonucBilgisi& bilgi);
    /// Double-click on the stock grid and "Sepete Ekle": opens the focused row's item.
    void cxGrid1DBTableView1DblClick();
    /// "Siparişleri Göster" and "Stok Hareketleri": ask for the order lines or the movements
    /// of the focused row's item; nothing without a focused row.
    void S3Click();
    void StokHareketleri1Click();
    /// True while a search runs.
    bool calisiyor() const { return m_arama.running(); }

signals:
    /// A search has started (true) or has ended with its result or failure on screen (false).
    void aramaSuruyor(bool suruyor);
    /// The user wants this item of the list in the cart.
    void urunSecildi(const StokSatiri& satir);
    /// The user wants the order lines of stock item `stokno`.
    void siparisleriIstendi(int stokno);
    /// The user wants the movements of stock item `stokno`.
    void hareketleriIstendi(int stokno);
    /// A scanned code's search and the item it opened are done: ready for the next scan.
    void taramaBitti();

private:
    void menuKur();
    void aramaBasladi();
    /// Takes the list over: the rows and the caption, or an empty list after a failure.
    void aramaTamam(std::optional<remote::DataTable> liste);
    void aramaSona();
    /// After a scanned code's search: opens the one item found.
    void taranganiAc();
    /// The stock number of the focused row, if a row is focused.
    std::optional<int> odaktakiStok() const;

    const remote::RemoteConnection& m_bagc;
    const TSonucBilgisi& m_sbilgi;
    ui::GridPage m_sayfa;
    QMenu* popstok;
    QAction* S2;               // "Sepete Ekle"
    QAction* B1;               // "Sipariş Bakiyeleriniz", an item without an action
    QAction* S3;               // "Siparişleri Göster"
    QAction* StokHareketleri1; // "Stok Hareketleri"
    remote::BackgroundFetch m_arama;
    bool m_tarama = false; // the running search is of a scanned code
};
