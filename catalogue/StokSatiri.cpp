/*
 * Builds `StokSatiri` values either from stock list rows or from cart lines, whose column names
 * differ. Both go through `ortak` for the shared columns and `oranlariOku` for the four rates.
 * `odaktaki` finds the grid's focused item in its data set by stock number, moves the cursor
 * there, and reads that record as a list row.
 */
#include "StokSatiri.h"

#include "ClientDataSet.h"
#include "DataGrid.h"
#include "RowValues.h"

#include <QtMath>

using namespace remote;
using namespace ui;

namespace {

/// What every source row has under the same names.
StokSatiri ortak(const RowValues& row)
{
    StokSatiri s;
    s.barkod = row.text(QStringLiteral("BARKOD"));
    s.finishkod = row.text(QStringLiteral("FINISHKOD"));
    s.marka = row.text(QStringLiteral("MARKA"));
    s.model = row.text(QStringLiteral("MODEL"));
    s.kdv = row.number(QStringLiteral("KDV"));
    return s;
}

FiyatHesabi::Oranlar oranlariOku(const RowValues& row, const QString& onEk)
{
    FiyatHesabi::Oranlar o{};
    // The four rate columns are numbered 1 to 4 after a prefix: "IND" gives IND1 to IND4, and
    // "INDIRIMORANI" gives INDIRIMORANI1 to INDIRIMORANI4.
    for (int i = 0; i < 4; ++i)
        o[i] = row.number(onEk + QString::number(i + 1));
    return o;
}

} // namespace

StokSatiri StokSatiri::listeden(const RowValues& row)
{
    StokSatiri s = ortak(row);
    // List rows carry the stock number as `STOK_STOKNO`, while cart lines use `STOKNO`.
    s.stokno = qRound(row.number(QStringLiteral("STOK_STOKNO")));
    s.adi = row.text(QStringLiteral("ADI"));
    s.k = qRound(row.number(QStringLiteral("K")));
    s.fiyat = row.number(QStringLiteral("FIYAT"));
    s.oranlar = oranlariOku(row, QStringLiteral("IND"));
    s.indirimYazi = row.text(QStringLiteral("INDIRIMYAZI"));
    return s;
}

StokSatiri StokSatiri::sepetten(const RowValues& row)
{
    StokSatiri s = ortak(row);
    s.stokno = qRound(row.number(QStringLiteral("STOKNO")));
    s.sirano = qRound(row.number(QStringLiteral("SIRANO")));
    s.adi = row.text(QStringLiteral("STOKADI"));
    s.fiyat = row.number(QStringLiteral("BIRIMFIYAT"));
    s.oranlar = oranlariOku(row, QStringLiteral("INDIRIMORANI"));
    // Only cart lines carry a quantity; a list row keeps the default of 1, and `sirano` stays 0
    // for it.
    s.miktar = qRound(row.number(QStringLiteral("MIKTAR")));
    return s;
}

std::optional<StokSatiri> StokSatiri::odaktaki(const DataGrid& grid, ClientDataSet& veri)
{
    // A grid that a fetch has detached shows nothing to open.
    if (!grid.isAttached() || grid.focusedRow() < 0)
        return std::nullopt;
    const QString stokNo = QStringLiteral("STOK_STOKNO");
    // The record is found by stock number rather than by the grid's row index. `Locate` also moves
    // the cursor, so `CurrentRow` then points at that record.
    if (!veri.Locate(stokNo, qRound(grid.focusedValues().number(stokNo))))
        return std::nullopt;
    return listeden(RowValues(&veri, veri.CurrentRow()));
}
