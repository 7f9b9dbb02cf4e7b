/*
 * Declares the stock-item record from an X-macro field list that OK_RECORD_BODY expands inside the
 * class. Unlike the customer and cart records, two defaults are neither zero nor empty: Birim
 * starts as "ADET" and KDV as 20. A default-constructed item therefore already carries a unit and
 * a rate, and it compares unequal to one whose KDV holds 0. The four Isk fields appear as Isk2,
 * Isk3, Isk1, Isk4 because declared order is the wire order, so they must keep these positions.
 */
#pragma once

#include "RecordFields.h"

// Fields in declared order, which is also their order on the wire.
#define TMOBILSTOK_FIELDS(X)                                                                      \
    X(int, StokNo, 0)                                                                             \
    X(int, ResimVar, 0)                                                                           \
    X(QString, Resim, {})                                                                         \
    X(int, Yeni, 0)                                                                               \
    X(QString, Departman, {})                                                                     \
    X(double, VerilenSiparis, 0)                                                                  \
    X(QString, AltGrup, {})                                                                       \
    X(int, Durum, 0)                                                                              \
    X(QString, Renk, {})                                                                          \
    X(QString, Birim, QStringLiteral("ADET"))                                                     \
    X(double, KDV, 20)                                                                            \
    X(double, AlinanSiparis, 0)                                                                   \
    X(double, Isk2, 0)                                                                            \
    X(QString, AnaGrup, {})                                                                       \
    X(QString, Kod, {})                                                                           \
    X(double, Isk3, 0)                                                                            \
    X(double, ListeFiyati, 0)                                                                     \
    X(QString, Beden, {})                                                                         \
    X(double, NetFiyat, 0)                                                                        \
    X(double, Isk1, 0)                                                                            \
    X(double, KDVliFiyat, 0)                                                                      \
    X(double, Isk4, 0)                                                                            \
    X(QString, OzelKod, {})                                                                       \
    X(int, Kampnayali, 0)                                                                         \
    X(QString, Barkod, {})                                                                        \
    X(double, IndirimOran, 0)                                                                     \
    X(double, Kalan, 0)                                                                           \
    X(QString, UreticiKod, {})                                                                    \
    X(double, KampanyaliFiyat, 0)                                                                 \
    X(QString, OemNo, {})                                                                         \
    X(int, BarkodNo, 0)                                                                           \
    X(QString, PKod, {})                                                                          \
    X(QString, DpKod, {})                                                                         \
    X(QString, Adi, {})                                                                           \
    X(double, Fiyat, 0)

/// One stock item (travels only with methods this client does not call).
class TMobilStok
{
public:
    // A string constant separate from the C++ identifier, so renaming TMobilStok leaves it as
    // written.
    static constexpr const char* TypeName = "mobilstokunit.TMobilStok";

    /// Copies every field of `source` into this record.
    void Kopyala(const TMobilStok& source) { *this = source; }

    // Defaulted equality compares every field, including the non-zero defaults. For example, an
    // item with KDV 20 and one with KDV 0 differ even if all else matches. Prices such as NetFiyat
    // and KDVliFiyat compare exactly as doubles.
    bool operator==(const TMobilStok&) const = default;

    // Expands TMOBILSTOK_FIELDS here. A new X line becomes a member with its stated default and is
    // covered by Kopyala and == without any other edit.
    OK_RECORD_BODY(TMOBILSTOK_FIELDS)
};
