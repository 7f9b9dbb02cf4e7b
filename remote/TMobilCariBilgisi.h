/*
 * Declares the customer-account record from an X-macro field list. Each X entry gives a type, a
 * field name and a default, and OK_RECORD_BODY from RecordFields.h expands the list inside the
 * class. String fields start empty and the numeric ones (the TL amounts and CARINO) start at zero.
 * Because declared order is the wire order, moving an entry changes the layout that is read and
 * written, even though the C++ code still compiles.
 */
#pragma once

#include "RecordFields.h"

// Fields in declared order, which is also their order on the wire.
#define TMOBILCARIBILGISI_FIELDS(X)                                                               \
    X(QString, BILGISAYARID, {})                                                                  \
    X(QString, SEHIR, {})                                                                         \
    X(QString, FAX1, {})                                                                          \
    X(QString, SATICIMAIL, {})                                                                    \
    X(QString, SATICIADI, {})                                                                     \
    X(QString, CARIADI, {})                                                                       \
    X(QString, EMAIL, {})                                                                         \
    X(QString, VERGIDAIRESI, {})                                                                  \
    X(QString, YETKILI, {})                                                                       \
    X(QString, AltGrup, {})                                                                       \
    X(QString, TEL2, {})                                                                          \
    X(QString, SIFRE, {})                                                                         \
    X(QString, GSM, {})                                                                           \
    X(QString, TEL1, {})                                                                          \
    X(QString, ADRES2, {})                                                                        \
    X(double, TLBORC, 0)                                                                          \
    X(double, TLALACAK, 0)                                                                        \
    X(QString, ADRES1, {})                                                                        \
    X(QString, ULKE, {})                                                                          \
    X(QString, AnaGrup, {})                                                                       \
    X(int, CARINO, 0)                                                                             \
    X(double, TLBAKIYE, 0)                                                                        \
    X(QString, VERGINO, {})                                                                       \
    X(QString, MAIL, {})                                                                          \
    X(QString, OzelKod, {})                                                                       \
    X(QString, KULLANICIADI, {})                                                                  \
    X(QString, SATICITELEFON, {})                                                                 \
    X(QString, CARIKOD, {})                                                                       \
    X(QString, FAX2, {})                                                                          \
    X(QString, ILCE, {})

/// Card of a customer account.
class TMobilCariBilgisi
{
public:
    // A plain string constant with the mobilstokunit prefix, independent of the C++ identifier, so
    // renaming the class leaves it unchanged.
    static constexpr const char* TypeName = "mobilstokunit.TMobilCariBilgisi";

    /// Copies every field of `source` into this record.
    void Kopyala(const TMobilCariBilgisi& source) { *this = source; }

    // Defaulted equality compares members in declaration order, so every macro field takes part;
    // doubles use ==, so a NaN in TLBAKIYE, for example, makes a record unequal even to itself.
    bool operator==(const TMobilCariBilgisi&) const = default;

    // Adding one X line to TMOBILCARIBILGISI_FIELDS adds the member here, and both the defaulted
    // equality and the copy assignment used by Kopyala pick it up with no further change.
    OK_RECORD_BODY(TMOBILCARIBILGISI_FIELDS)
};
