#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace remote {
class ClientDataSet;
} // namespace remote

/// The totals of order lines: the lines of a cart marked for ordering, or every line of a
/// sent order or of the order balances. Each running sum is rounded to two decimals after
/// every addition, so the totals agree with the order the server stores line by line; the
/// tax is the sum of the lines' own tax amounts (`VERGITUTARI`), whatever their rates.
struct CartTotals
{
    double Toplam = 0;        // gross amounts
    double IndirimToplam = 0; // discounts
    double Vergi = 0;         // VAT
    double AraToplam = 0;     // gross less discounts
    double GenelToplam = 0;   // net plus VAT

    /// Totals over the lines of `sepet` marked with `SEC` = 1 (any other value counts as
    /// unmarked); all zero when it is closed, empty or has no marks. The cursor does not move.
    static CartTotals of(const remote::ClientDataSet& sepet);
    /// Totals over every line of `lines`; all zero when it is closed or empty. The cursor
    /// does not move.
    static CartTotals ofAll(const remote::ClientDataSet& lines);
    /// The five totals with their captions, as a printed document lists them; the grand
    /// total formatted with `genelBicim`.
    QList<std::pair<QString, QString>> yazilar(const QString& genelBicim) const;
};
