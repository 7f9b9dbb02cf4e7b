/*
 * Prices one cart line by combining PriceMath's unrounded cascade with the line's rounded net unit
 * price, VAT and quantity.
 */
#include "FiyatHesabi.h"

#include "IkiHaneYuvarla.h"

double FiyatHesabi::IndirimHesapla(double brut, const Oranlar& oranlar)
{
    return money::PriceMath::cascade(brut, oranlar);
}

FiyatHesabi FiyatHesabi::Hesapla(double fiyat, int adet, double kdvOran, const Oranlar& oranlar)
{
    const double brut = fiyat * adet;
    // Net and net unit price as the server prices the line.
    const money::LineAmounts satir = money::PriceMath::line(adet, fiyat, oranlar, kdvOran);
    FiyatHesabi sonuc;
    sonuc.indirimTutar = brut - IndirimHesapla(brut, oranlar);
    sonuc.kdvDahil = money::PriceMath::withVat(satir.netUnit, kdvOran);
    // The total multiplies the already rounded VAT-inclusive unit price, so it can differ by kuruş
    // from VAT applied to the line's net.
    sonuc.genelTutar = IkiHaneYuvarla(sonuc.kdvDahil * adet);
    return sonuc;
}
