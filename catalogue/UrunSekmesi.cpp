/*
 * Runs one product-list tab. Showing its page starts a background fetch over a clone of the
 * connection, and the tab's kind picks either the new-products or the campaign-products server
 * call. The fetch's started and finished signals bracket the work with the busy signal and the
 * grid's fetching state. In between, the result callback fills the page's data set, formats its
 * amounts and writes the row count into the caption. Double-clicking a row or entering it emits
 * the focused stock row as the chosen item.
 */
#include "UrunSekmesi.h"

#include "BaglantiKontrol.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DataSetHelpers.h"
#include "RemoteConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TabSheet.h"

using namespace remote;
using namespace ui;

UrunSekmesi::UrunSekmesi(Tur tur, const RemoteConnection& bagc, const TSonucBilgisi& sbilgi,
                         const GridPage& sayfa, QObject* parent)
    : QObject(parent), m_tur(tur), m_bagc(bagc), m_sbilgi(sbilgi), m_sayfa(sayfa),
      m_fetch(BackgroundFetch::Failure::Reported)
{
    setObjectName(sayfa.sheet->objectName());
    connect(m_sayfa.sheet, &TabSheet::Show, this, &UrunSekmesi::Goster);
    connect(m_sayfa.grid, &DataGrid::doubleClicked, this, &UrunSekmesi::gridDblClick);
    // Entering a row counts the same as a double-click, so it also emits urunSecildi.
    connect(m_sayfa.grid, &DataGrid::rowEntered, this, &UrunSekmesi::gridDblClick);
    connect(&m_fetch, &BackgroundFetch::started, this, &UrunSekmesi::basladi);
    connect(&m_fetch, &BackgroundFetch::finished, this, &UrunSekmesi::bitti);
}

void UrunSekmesi::Goster()
{
    if (m_fetch.running())
        return;
    // The work lambda captures a by-value copy of the session info and a static function, never
    // this. The clone's work therefore reads none of the tab's members while it runs.
    auto getir = m_tur == Tur::Yeniler ? &YenileriGetir : &KampanyalilariGetir;
    m_fetch.start(
        m_bagc, [getir, bilgi = m_sbilgi](RemoteConnection& klon) { return getir(klon, bilgi); },
        [this](std::optional<DataTable> tablo) { tamam(std::move(tablo)); });
}

std::optional<DataTable> UrunSekmesi::YenileriGetir(RemoteConnection& baglanti,
                                                    const TSonucBilgisi& bilgi)
{
    if (!BaglantiKontrol(baglanti, false))
        return std::nullopt;
    TServerMethods1Client proxy(baglanti);
    return proxy.YenilerVer2(bilgi.CARINO());
}

std::optional<DataTable> UrunSekmesi::KampanyalilariGetir(RemoteConnection& baglanti,
                                                          const TSonucBilgisi& bilgi)
{
    if (!BaglantiKontrol(baglanti, false))
        return std::nullopt;
    TServerMethods1Client proxy(baglanti);
    // The user type goes as `satici`.
    return proxy.KampanyaliVer2(bilgi.CARINO(), bilgi.MusteriTipi());
}

void UrunSekmesi::basladi()
{
    emit mesgul(true);
    m_sayfa.grid->setFetching(true);
}

void UrunSekmesi::tamam(std::optional<DataTable> tablo)
{
    // A failed fetch leaves the list and the caption as they were.
    if (!tablo)
        return;
    ClientDataSet& veri = *m_sayfa.data;
    veri.SetData(std::move(*tablo));
    TutarBicimlendir(veri);
    const QString ad =
        m_tur == Tur::Yeniler ? QStringLiteral("Yeni Stoklar") : QStringLiteral("Kampanyalı");
    // For example, 12 records on the new-products tab give the caption "12=Yeni Stoklar".
    m_sayfa.sheet->setCaption(QString::number(veri.RecordCount()) + QStringLiteral("=") + ad);
}

void UrunSekmesi::bitti()
{
    m_sayfa.grid->setFetching(false);
    emit mesgul(false);
}

void UrunSekmesi::gridDblClick()
{
    if (const std::optional<StokSatiri> satir = StokSatiri::odaktaki(*m_sayfa.grid, *m_sayfa.data))
        emit urunSecildi(*satir);
}
