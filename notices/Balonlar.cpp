/*
 * Fetches the tab badge counts over a connection clone and writes them into the tab captions on
 * the GUI side. BalonYaz sends a copy of the session to BalonGetir and passes the returned rows to
 * oku, which reads each row by fixed column position into a Sayilar. yaz then writes every row's
 * numbers into the five captions, with the balance formatted by bakiyeYazisi.
 */
#include "Balonlar.h"

#include "AppError.h"
#include "CheckedConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TabSheet.h"

#include <QLocale>

using namespace platform;
using namespace remote;

namespace {

QString rozet(int sayi, const QString& ad)
{
    return QString::number(sayi) + u'=' + ad;
}

} // namespace

Balonlar::Balonlar(const Sekmeler& sekmeler) : m_sekmeler(sekmeler) {}

QList<Balonlar::Sayilar> Balonlar::BalonYaz(RemoteConnection& klon, const TSonucBilgisi& bilgi)
{
    // The call receives its own copy of the session, so the caller's object is never handed over.
    auto kopya = std::make_unique<TSonucBilgisi>();
    kopya->Kopyala(bilgi);
    CheckedConnection call(klon, true);
    if (!call.isOpen())
        return {};
    TServerMethods1Client proxy(klon);
    return oku(proxy.BalonGetir(std::move(kopya)));
}

QList<Balonlar::Sayilar> Balonlar::oku(RecordSetReader& satirlar)
{
    QList<Sayilar> sonuc;
    while (satirlar.Next()) {
        // Only the last position is checked, because a row that reaches the balance column has all
        // the earlier ones too. A row of four columns raises an error naming 5 expected and 4
        // received.
        if (satirlar.ColumnCount() <= BakiyeKonumu)
            throw AppError(QStringLiteral("Bildirim sayılarında %1 sütun bekleniyordu, %2 geldi")
                               .arg(BakiyeKonumu + 1)
                               .arg(satirlar.ColumnCount()));
        sonuc << Sayilar{.sepet = satirlar.Value(SepetKonumu).toInt(),
                         .yeni = satirlar.Value(YeniKonumu).toInt(),
                         .kampanyali = satirlar.Value(KampanyaKonumu).toInt(),
                         .duyuru = satirlar.Value(DuyuruKonumu).toInt(),
                         .bakiyeler = satirlar.Value(BakiyeKonumu).toDouble()};
    }
    return sonuc;
}

void Balonlar::yaz(const QList<Sayilar>& satirlar) const
{
    for (const Sayilar& s : satirlar) {
        m_sekmeler.ssepet->setCaption(rozet(s.sepet, QStringLiteral("Sepet")));
        m_sekmeler.syeniler->setCaption(rozet(s.yeni, QStringLiteral("Yeni Stoklar")));
        m_sekmeler.skampanyali->setCaption(rozet(s.kampanyali, QStringLiteral("Kampanyalı")));
        m_sekmeler.sTabSheetduyuru->setCaption(rozet(s.duyuru, QStringLiteral("Duyurular")));
        m_sekmeler.sTabbakiyeler->setCaption(bakiyeYazisi(s.bakiyeler) +
                                             QStringLiteral("=Bakiyeler"));
    }
}

QString Balonlar::bakiyeYazisi(double bakiye)
{
    QLocale yerel;
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    return yerel.toString(bakiye, 'g', 15);
}
