/*
 * Defines the session record as an X-macro field list expanded by OK_RECORD_BODY, so one list
 * gives the fields, their defaults and their wire order. Kopyala is plain assignment and equality
 * is defaulted, so both cover every field in the list. Integers start at 0 except MusteriTipi and
 * Version, which start at 1; strings start empty and Varmi starts false.
 */
#pragma once

#include "RecordFields.h"

// Fields in declared order, which is also their order on the wire.
#define TSONUCBILGISI_FIELDS(X)                                                                   \
    X(QString, BILGISAYARID, {})                                                                  \
    X(QString, SaticiMail, {})                                                                    \
    X(int, Sirano, 0)                                                                             \
    X(QString, CariAdi, {})                                                                       \
    X(QString, SIFRE, {})                                                                         \
    X(int, SaticiNo, 0)                                                                           \
    X(int, CARINO, 0)                                                                             \
    X(int, AKTIF, 0)                                                                              \
    X(QString, Kullanicimail, {})                                                                 \
    X(QString, ADI, {})                                                                           \
    X(QString, SaticiTelefon, {})                                                                 \
    X(QString, carikod, {})                                                                       \
    X(bool, Varmi, false)                                                                         \
    X(QString, SaticiAdi, {})                                                                     \
    X(QString, BilgiSayarAdi, {})                                                                 \
    X(QString, Disip, {})                                                                         \
    X(QString, Icip, {})                                                                          \
    X(QString, BilgisayarKullanici, {})                                                           \
    X(int, MusteriTipi, 1)                                                                        \
    X(int, Version, 1)

/// The session record: workstation identity, user, customer account, salesman, user type
/// and the client version the server expects.
class TSonucBilgisi
{
public:
    // The type name this record carries, available without an instance.
    static constexpr const char* TypeName = "baglantiu.TSonucBilgisi";

    /// Copies every field of `source` into this record.
    void Kopyala(const TSonucBilgisi& source) { *this = source; }

    // Compares members in declaration order, so two records are equal only when every field
    // matches, including SIFRE and Version.
    bool operator==(const TSonucBilgisi&) const = default;

    // Reordering or inserting entries in TSONUCBILGISI_FIELDS changes the wire order, so the
    // server's layout must change with it.
    OK_RECORD_BODY(TSONUCBILGISI_FIELDS)
};
