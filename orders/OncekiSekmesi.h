#pragma once

#include "BackgroundFetch.h"
#include "DataTable.h"
#include "GridPage.h"

#include <QObject>
#include <optional>

class QAction;
class QMenu;
class TSiparisDipAyrinti;
class TSonucBilgisi;

namespace remote {
class ClientDataSet;
class RemoteConnection;
} // namespace remote

/// The tab "Önceki Siparişler" `sonceki`: the orders already sent for the session's
/// account, fetched in the background every time the tab is shown, and from there the order
/// detail (double-click or "Siparişi İncele"), the order balances ("Sipariş
/// Bakiyeleriniz") and the order lines of all stock ("Tüm Siparişler").
class OncekiSekmesi : public QObject
{
    Q_OBJECT

public:
    /// The tab on `sayfa` (the page `sonceki`, the grid `cxGrid3`, the data set
    /// `ONCEKILER`), calling over `bagc` (or clones of it) for the session `sbilgi`.
    OncekiSekmesi(const ui::GridPage& sayfa, remote::RemoteConnection& bagc,
                  const TSonucBilgisi& sbilgi, QObject* parent = nullptr);

    /// The tab was shown: fetches the list in the background. A fetch still running is
    /// overtaken; only the newest answer fills the list.
    void soncekiShow();
    /// The fetch's work on the clone `baglanti` with the silent check: the account's
    /// orders, or nothing when it failed in any way.
    static std::optional<remote::DataTable> OncekiSiparisGetir(remote::RemoteConnection& baglanti,
                                                               int carino);
    /// "Siparişi İncele" and double-click: opens the focused order in its detail window.
    void S1Click();
    /// The lines of order `idno` into `sepet`; left unfilled when the connection check
    /// fails (the user was told).
    void SiparisSatirlariGetir(remote::ClientDataSet& sepet, int idno);
    /// The footer of order `idno` into `asagi`; left as it is when the check fails.
    void SiparisDipGetir(TSiparisDipAyrinti& asagi, int idno);
    /// "Sipariş Bakiyeleriniz": the account's order balances, modal.
    void SipariBakiyeleriniz1Click();
    /// "Tüm Siparişler": the order lines of every stock item.
    void T1Click();
    bool calisiyor() const { return m_fetch.running(); }

signals:
    /// The list's fetch has started (true) or ended (false).
    void mesgul(bool mesgul);
    /// In the order detail `pencere` the user asked for the order's `satirlar` again.
    void tekrarSiparisIstendi(QWidget* pencere, const remote::DataTable& satirlar);

private:
    void menuKur();
    void basladi();
    void tamam(std::optional<remote::DataTable> liste);
    void bitti();
    QWidget* pencere() const;

    ui::GridPage m_sayfa;
    remote::RemoteConnection& m_bagc;
    const TSonucBilgisi& m_sbilgi;
    QMenu* poponceki;
    QAction* S1 = nullptr;
    QAction* SipariBakiyeleriniz1 = nullptr;
    QAction* T1 = nullptr;
    remote::BackgroundFetch m_fetch;
};
