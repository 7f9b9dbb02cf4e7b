#include "UrunSekmesi.h"

#include "BaglantiKontrol.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DataSetHelpers.h"
#include "Mesgul.h"
#include "RemoteConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TabSheet.h"

UrunSekmesi::UrunSekmesi(Parcalar parcalar, QObject* parent)
    : QObject(parent), m_p(std::move(parcalar)), m_fetch(BackgroundFetch::Failure::Reported)
{
    connect(m_p.sekme, &TabSheet::Show, this, &UrunSekmesi::Goster);
    connect(&m_fetch, &BackgroundFetch::started, this, &UrunSekmesi::basladi);
    connect(&m_fetch, &BackgroundFetch::finished, this, &UrunSekmesi::bitti);
}

void UrunSekmesi::Goster()
{
    if (m_fetch.running())
        return;
    m_fetch.start(
        *m_p.bagc,
        [liste = m_p.liste, bilgi = *m_p.sbilgi](RemoteConnection& klon) {
            return Getir(klon, bilgi, liste);
        },
        [this](std::optional<DataTable> tablo) { tamam(std::move(tablo)); });
}

std::optional<DataTable> UrunSekmesi::Getir(RemoteConnection& baglanti, const TSonucBilgisi& bilgi,
                                            const Liste& liste)
{
    if (!BaglantiKontrol(baglanti, false))
        return std::nullopt;
    TServerMethods1Client proxy(baglanti);
    return liste(proxy, bilgi);
}

void UrunSekmesi::basladi()
{
    Mesgul(*m_p.animasyon, true);
    m_p.grid->setEnabled(false);
    m_p.grid->detachDataSet();
    m_p.grid->beginUpdate();
}

void UrunSekmesi::tamam(std::optional<DataTable> tablo)
{
    // A failed fetch leaves the list and the caption as they were.
    if (!tablo)
        return;
    m_p.veri->SetData(std::move(*tablo));
    TutarBicimlendir(*m_p.veri);
    m_p.sekme->setCaption(QString::number(m_p.veri->RecordCount()) + QStringLiteral("=") + m_p.ad);
}

void UrunSekmesi::bitti()
{
    m_p.grid->attachDataSet();
    m_p.grid->endUpdate();
    m_p.grid->setEnabled(true);
    Mesgul(*m_p.animasyon, false);
}
