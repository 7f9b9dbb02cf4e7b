#pragma once

#include "HizliSiparisListesi.h"
#include "StokSatiri.h"

#include <QList>
#include <optional>

namespace ui {
class RowValues;
} // namespace ui

/// A stock item a quick order line may take: what an add sends, and what the line shows.
struct HizliUrun
{
    StokSatiri satir;
    double netFiyat = 0; // the user's net unit price
    double kdvDahil = 0; // with VAT
    int stokDurumu = -1; // the stock status code of the list (1 in stock, 0 none …)

    /// A row of a stock search result.
    static HizliUrun oku(const ui::RowValues& row);
};

/// One line of the quick order or reorder window and what became of it.
struct HizliSatir
{
    enum class Durum
    {
        Araniyor,
        Bulundu,
        Secenekli, // several items match: the user picks one
        Bulunamadi,
        Aranamadi, // the lookup itself failed
        HataliMiktar,
        Ekleniyor,
        Eklendi,
        Eklenemedi,
    };

    HizliGirdi girdi;
    int arananStok = 0;   // a reorder's line: the item it had, matched by number
    double eskiFiyat = 0; // a reorder's line: the unit price it had
    Durum durum = Durum::Araniyor;
    std::optional<HizliUrun> urun;
    QList<HizliUrun> adaylar;
    bool secili = true;
    QString hata; // why the lookup or the add failed

    /// Whether "Sepete Ekle" sends this line: chosen, with an item, not added yet.
    bool eklenecek() const;
    /// The state as the window shows it.
    QString durumMetni() const;
    /// The text of a stock status code ("Var", "Yok" …).
    static QString stokDurumMetni(int kod);
};
