/*
 * Reads a quick-order item from a stock row and gives a line's add eligibility and the texts the
 * window shows. oku combines the row's StokSatiri with its NETFIYAT, KDVDAHIL and rounded DURUM
 * values. The other methods read only the line's own fields.
 */
#include "HizliSatir.h"

#include "RowValues.h"

#include <QtMath>

using namespace ui;

HizliUrun HizliUrun::oku(const RowValues& row)
{
    return {StokSatiri::listeden(row), row.number(QStringLiteral("NETFIYAT")),
            row.number(QStringLiteral("KDVDAHIL")), qRound(row.number(QStringLiteral("DURUM")))};
}

bool HizliSatir::eklenecek() const
{
    // Eklenemedi is included so that a failed add can be sent again, while an added line or one
    // still waiting for a choice is not.
    return secili && urun && (durum == Durum::Bulundu || durum == Durum::Eklenemedi);
}

QString HizliSatir::durumMetni() const
{
    switch (durum) {
    case Durum::Araniyor:
        return QStringLiteral("Aranıyor…");
    case Durum::Bulundu:
        return QStringLiteral("Bulundu");
    case Durum::Secenekli:
        // Shows how many candidate items the user can pick from.
        return QStringLiteral("Birden çok stok: seçiniz (%1)").arg(adaylar.size());
    case Durum::Bulunamadi:
        return QStringLiteral("Bulunamadı");
    case Durum::Aranamadi:
        return QStringLiteral("Aranamadı: ") + hata;
    case Durum::HataliMiktar:
        return QStringLiteral("Hatalı miktar");
    case Durum::Ekleniyor:
        return QStringLiteral("Ekleniyor…");
    case Durum::Eklendi:
        return QStringLiteral("Sepete eklendi");
    case Durum::Eklenemedi:
        return QStringLiteral("Eklenemedi: ") + hata;
    }
    // Reached only for a value outside the enumerators, and then the text is empty.
    return {};
}

QString HizliSatir::stokDurumMetni(int kod)
{
    static const QStringList metinler{QStringLiteral("Yok"),
                                      QStringLiteral("Var"),
                                      QStringLiteral("Telefon Açınız"),
                                      QStringLiteral("Yolda"),
                                      QStringLiteral("Özel Sipariş"),
                                      QStringLiteral("Tedarik Sürecinde")};
    // QStringList::value returns an empty string for any code outside 0 to 5, including the
    // default of -1.
    return metinler.value(kod);
}
