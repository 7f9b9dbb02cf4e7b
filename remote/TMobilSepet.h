/*
 * Declares the cart-line record from an X-macro list of 53 fields, which OK_RECORD_BODY expands
 * inside the class. Amounts, rates and dates are doubles, identifiers and flags are ints, and
 * codes and names are QStrings. Every default is zero or an empty string, so a default-constructed
 * line has MIKTAR 0, TUTAR 0 and an empty CARIADI. The list is not grouped by meaning:
 * INDIRIMORANI2 and INDIRIMORANI3 come before INDIRIMORANI1, and OEM1 follows OEM2 and OEM3. Since
 * declared order is the wire order, sorting these entries would change the layout exchanged with
 * the remote side.
 */
#pragma once

#include "RecordFields.h"

// Fields in declared order, which is also their order on the wire.
#define TMOBILSEPET_FIELDS(X)                                                                     \
    X(int, KARGOID, 0)                                                                            \
    X(int, StokNo, 0)                                                                             \
    X(double, TARIH, 0)                                                                           \
    X(int, SIRANO, 0)                                                                             \
    X(QString, CARIADI, {})                                                                       \
    X(double, VERILISTARIHI, 0)                                                                   \
    X(int, Durum, 0)                                                                              \
    X(double, MIKTAR, 0)                                                                          \
    X(int, VERENIDNO, 0)                                                                          \
    X(double, NETTUTAR, 0)                                                                        \
    X(double, KDVLITUTAR, 0)                                                                      \
    X(double, KDV, 0)                                                                             \
    X(int, AKTAR, 0)                                                                              \
    X(QString, SAAT, {})                                                                          \
    X(double, VERGITUTARI, 0)                                                                     \
    X(QString, PKod, {})                                                                          \
    X(QString, MODEL, {})                                                                         \
    X(double, INDIRIMTUTAR, 0)                                                                    \
    X(int, STOK_STOKNO, 0)                                                                        \
    X(double, BIRIMFIYAT, 0)                                                                      \
    X(int, SEC, 0)                                                                                \
    X(QString, OEM2, {})                                                                          \
    X(QString, OEM3, {})                                                                          \
    X(QString, AnaGrup, {})                                                                       \
    X(QString, MARKA, {})                                                                         \
    X(QString, VEREN, {})                                                                         \
    X(QString, STOKADI, {})                                                                       \
    X(QString, OEM1, {})                                                                          \
    X(int, CARINO, 0)                                                                             \
    X(int, VERENSIRANO, 0)                                                                        \
    X(int, ACIKLAMA, 0)                                                                           \
    X(double, INDIRIMORANI2, 0)                                                                   \
    X(QString, OEM4, {})                                                                          \
    X(QString, KUR, {})                                                                           \
    X(double, INDIRIMORANI3, 0)                                                                   \
    X(int, SIPARISNO, 0)                                                                          \
    X(double, IDNO, 0)                                                                            \
    X(QString, OzelKod, {})                                                                       \
    X(QString, DpKod, {})                                                                         \
    X(double, KURTL, 0)                                                                           \
    X(double, INDIRIMORANI1, 0)                                                                   \
    X(QString, DIGERADI, {})                                                                      \
    X(QString, Barkod, {})                                                                        \
    X(double, TUTAR, 0)                                                                           \
    X(QString, URETICIKODU, {})                                                                   \
    X(double, Kalan, 0)                                                                           \
    X(QString, FINISHKOD, {})                                                                     \
    X(QString, CARIKOD, {})                                                                       \
    X(double, NETBIRIMFIYAT, 0)                                                                   \
    X(QString, OemNo, {})                                                                         \
    X(int, TESLIMID, 0)                                                                           \
    X(int, ResimVar, 0)                                                                           \
    X(QString, Resim, {})

/// One cart line (travels only with methods this client does not call). Dates are day
/// numbers.
class TMobilSepet
{
public:
    // Kept as a literal separate from the class name, so renaming TMobilSepet in C++ does not
    // alter this string, and editing this string does not rename anything in C++.
    static constexpr const char* TypeName = "mobilstokunit.TMobilSepet";

    /// Copies every field of `source` into this record.
    void Kopyala(const TMobilSepet& source) { *this = source; }

    // Defaulted equality walks all 53 fields one by one. Two lines that differ only in the Resim
    // or SAAT text are therefore unequal. Doubles such as KURTL or NETTUTAR compare exactly, so
    // equal amounts reached through different arithmetic can differ in the last bits and fail the
    // test.
    bool operator==(const TMobilSepet&) const = default;

    // A new cart field needs only one X line in TMOBILSEPET_FIELDS. This expansion then declares
    // it with its default, Kopyala copies it through the implicit assignment, and == compares it.
    OK_RECORD_BODY(TMOBILSEPET_FIELDS)
};
