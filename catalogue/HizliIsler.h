#pragma once

#include "BackgroundFetch.h"
#include "DataTable.h"
#include "StokSatiri.h"

#include <QList>
#include <QObject>
#include <memory>
#include <optional>
#include <vector>

class TSonucBilgisi;

namespace remote {
class RemoteConnection;
} // namespace remote

/// The background work of the quick order and reorder windows: looking codes up with
/// `StokAraGetir` on several clones of the connection at once, and adding lines with
/// `SepetEkle2` one after another on a clone. Both go in small parts, each part's answer
/// reaching the GUI thread as it comes, so the window shows progress and stays usable.
/// Starting a lookup or an add again drops the answers of the one before.
class HizliIsler : public QObject
{
    Q_OBJECT

public:
    /// A code to look up for line `satir` of the window: an exact match of the barcode, an
    /// item code or an OEM number, or, when `stokno` is not 0, that stock item.
    struct Sorgu
    {
        int satir = 0;
        QString kod;
        int stokno = 0;
    };
    /// What a lookup found: the matching rows of the stock list, or the reason it failed.
    struct Bulgu
    {
        int satir = 0;
        std::optional<remote::DataTable> eslesen;
        QString hata;
    };
    /// A line to add: the item as the list showed it, at the list's price and rates.
    struct Eklenecek
    {
        int satir = 0;
        StokSatiri urun;
        int miktar = 0;
    };
    /// What became of an add: taken by the server, or why not.
    struct Eklenen
    {
        int satir = 0;
        bool tamam = false;
        QString hata;
    };

    static constexpr int Serit = 4;      // lookups running at once
    static constexpr int AramaParca = 8; // codes per lookup part
    static constexpr int EklemeParca = 5;

    HizliIsler(const remote::RemoteConnection& bagc, const TSonucBilgisi& sbilgi,
               QObject* parent = nullptr);
    ~HizliIsler() override;

    void ara(QList<Sorgu> sorgular);
    void ekle(QList<Eklenecek> satirlar);
    bool araniyor() const { return m_aramaCalisan > 0; }
    bool ekleniyor() const { return m_eklemeCalisiyor; }

    /// The work of one lookup part on the clone `klon`.
    static QList<Bulgu> araParca(remote::RemoteConnection& klon, const TSonucBilgisi& bilgi,
                                 const QList<Sorgu>& parca);
    /// The rows of the stock list `liste` that the lookup `sorgu` takes.
    static remote::DataTable eslesenler(const remote::DataTable& liste, const Sorgu& sorgu);
    /// The work of one add part on the clone `klon`.
    static QList<Eklenen> ekleParca(remote::RemoteConnection& klon, const TSonucBilgisi& bilgi,
                                    const QList<Eklenecek>& parca);

signals:
    void bulundu(const QList<HizliIsler::Bulgu>& parca);
    void aramaBitti();
    void eklendi(const QList<HizliIsler::Eklenen>& parca);
    void eklemeBitti();

private:
    void seritSurdur(int serit, quint64 nesil);
    void eklemeSurdur(quint64 nesil);

    const remote::RemoteConnection& m_bagc;
    const TSonucBilgisi& m_sbilgi;
    std::vector<std::unique_ptr<remote::BackgroundFetch>> m_seritler;
    remote::BackgroundFetch m_ekleme;
    QList<Sorgu> m_sorgular;
    QList<Eklenecek> m_eklenecekler;
    quint64 m_aramaNesli = 0;
    quint64 m_eklemeNesli = 0;
    int m_aramaCalisan = 0;
    bool m_eklemeCalisiyor = false;
};
