#pragma once

#include "BackgroundFetch.h"
#include "DataTable.h"
#include "GridPage.h"
#include "StokSatiri.h"

#include <QObject>

class TSonucBilgisi;

namespace remote {
class RemoteConnection;
} // namespace remote

/// A product list tab that fetches its list in the background every time it is shown:
/// the new products (`syenilerShow`, `YenileriGetir`) and the campaign products
/// (`skampanyaliShow`, `KampanyalilariGetir`). Showing the tab again while its fetch runs
/// starts no second fetch: the running one fills the list and ends the busy state, so two
/// fetches never fill one data set at once.
class UrunSekmesi : public QObject
{
    Q_OBJECT

public:
    enum class Tur
    {
        Yeniler,
        Kampanyali
    };

    /// The tab of kind `tur` on `sayfa` (its page, grid and data set), fetching over clones
    /// of `bagc` for the session `sbilgi`. Named after its page.
    UrunSekmesi(Tur tur, const remote::RemoteConnection& bagc, const TSonucBilgisi& sbilgi,
                const ui::GridPage& sayfa, QObject* parent = nullptr);

    /// The tab was shown: disables and detaches its grid and starts the fetch.
    void Goster();
    /// The fetches' work on the clone `baglanti`: the list, or nothing when the connection
    /// could not be opened. An error of the remote call escapes.
    static std::optional<remote::DataTable> YenileriGetir(remote::RemoteConnection& baglanti,
                                                          const TSonucBilgisi& bilgi);
    static std::optional<remote::DataTable> KampanyalilariGetir(remote::RemoteConnection& baglanti,
                                                                const TSonucBilgisi& bilgi);
    /// Double-click on the grid (`cxGridDBTableView5DblClick`,
    /// `cxGridDBTableViewkampanyaliDblClick`): opens the focused row's item.
    void gridDblClick();
    bool calisiyor() const { return m_fetch.running(); }

signals:
    /// The tab's fetch has started (true) or ended (false).
    void mesgul(bool mesgul);
    /// The user wants this item of the list in the cart.
    void urunSecildi(const StokSatiri& satir);

private:
    void basladi();
    void tamam(std::optional<remote::DataTable> tablo);
    void bitti();

    Tur m_tur;
    const remote::RemoteConnection& m_bagc;
    const TSonucBilgisi& m_sbilgi;
    ui::GridPage m_sayfa;
    remote::BackgroundFetch m_fetch;
};
