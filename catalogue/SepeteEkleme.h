#pragma once

#include "FiyatHesabi.h"
#include "StokSatiri.h"

#include <QObject>
#include <optional>

class QWidget;
class TServerMethods1Client;
class TSonucBilgisi;
class Tstokayarinti;

namespace remote {
class ClientDataSet;
class RemoteConnection;
} // namespace remote

/// Putting items into the cart and changing cart lines through the stock detail dialog,
/// for the stock, new-products and campaign lists and for the cart. An item is never put
/// into the cart twice from a list: when the cart holds it, its line is opened instead.
/// The calls block the window until the server answers.
class SepeteEkleme : public QObject
{
    Q_OBJECT

public:
    /// Opens its dialogs over `anaPencere` and calls over `bagc` for the session `sbilgi`;
    /// reads the cart's lines from `sepet`.
    SepeteEkleme(QWidget* anaPencere, remote::RemoteConnection& bagc, const TSonucBilgisi& sbilgi,
                 remote::ClientDataSet* sepet, QObject* parent = nullptr);

    /// An item chosen in the stock, new-products or campaign list (double-click, "Sepete
    /// Ekle"): opens the dialog for its cart line when the cart holds it, otherwise for the
    /// item, and adds it on OK.
    void StokSepeteEkle(const StokSatiri& satir) { listedenAc(satir, StokKaynagi::StokListesi); }
    void YeniSepeteEkle(const StokSatiri& satir) { listedenAc(satir, StokKaynagi::YeniStoklar); }
    void KampanyaliSepeteEkle(const StokSatiri& satir)
    {
        listedenAc(satir, StokKaynagi::Kampanyali);
    }
    /// Opens the dialog for the cart line `sirano`, changes it on OK, then refreshes the
    /// cart whatever happened.
    void SepetSatirDegistir(int sirano);

    /// `SepetEkle2` over the main connection; refreshes the cart when the server took it.
    void SatirEkle(const StokSatiri& satir, int miktar, double fiyat,
                   const FiyatHesabi::Oranlar& oranlar);
    /// The call `SepetEkle2` of an add on `proxy`: the item `satir` for the session `sbilgi`
    /// (a copy of it travels), with the quantity, unit price and rates the user left; the
    /// server's answer, 1 when it took the line.
    static int SepetEkle2Gonder(TServerMethods1Client& proxy, const TSonucBilgisi& sbilgi,
                                const StokSatiri& satir, int miktar, double fiyat,
                                const FiyatHesabi::Oranlar& oranlar);
    /// `SepetGuncelle2` over the main connection with the line's stored rates.
    void SatirGuncelle(const StokSatiri& satir, int miktar, double fiyat);

signals:
    /// The cart must be fetched into `sepet` now, on the GUI thread, with its tab's caption
    /// and totals; the listener does it before this returns.
    void sepetYenilensin();

private:
    void listedenAc(const StokSatiri& satir, StokKaynagi kaynak);
    /// Shows the dialog for `satir`; true when the user confirmed.
    bool goster(Tstokayarinti& dialog, const StokSatiri& satir, StokKaynagi kaynak);
    void sepetBekle();
    std::optional<int> sepettekiSatir(int stokno);
    bool satici() const;

    QWidget* m_anaPencere;
    remote::RemoteConnection& m_bagc;
    const TSonucBilgisi& m_sbilgi;
    remote::ClientDataSet* m_sepet;
};
