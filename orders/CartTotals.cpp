/*
 * Sums order line amounts for display. sum walks every row and asks a predicate whether to count
 * it. It adds gross, discount and tax, rounding to two decimals after each addition, then derives
 * the net and grand totals from the rounded sums. of counts rows whose SEC is exactly 1, ofAll
 * counts every row, and yazilar turns a result into caption and text pairs.
 */
#include "CartTotals.h"

#include "ClientDataSet.h"
#include "DisplayFormat.h"
#include "IkiHaneYuvarla.h"

using namespace remote;

namespace {

double cell(const ClientDataSet& data, int row, int column)
{
    // A missing field has index −1 and adds 0, so a data set without, say, INDIRIMTUTAR still
    // yields the other totals.
    return column < 0 ? 0.0 : data.value(row, column).toDouble();
}

/// Totals over the rows of `lines` that `counts` lets through.
template <typename Counts> CartTotals sum(const ClientDataSet& lines, Counts counts)
{
    CartTotals t;
    const int tutar = lines.FieldIndex(QStringLiteral("TUTAR"));
    const int indirim = lines.FieldIndex(QStringLiteral("INDIRIMTUTAR"));
    const int vergi = lines.FieldIndex(QStringLiteral("VERGITUTARI"));
    // Rows are read by index through value, so the data set's cursor is not moved.
    for (int row = 0; row < lines.RecordCount(); ++row) {
        if (!counts(row))
            continue;
        t.Toplam = IkiHaneYuvarla(t.Toplam + cell(lines, row, tutar));
        t.IndirimToplam = IkiHaneYuvarla(t.IndirimToplam + cell(lines, row, indirim));
        t.Vergi = IkiHaneYuvarla(t.Vergi + cell(lines, row, vergi));
    }
    // For example, Toplam 100.00, IndirimToplam 10.00 and Vergi 18.00 give AraToplam 90.00 and
    // GenelToplam 108.00.
    t.AraToplam = IkiHaneYuvarla(t.Toplam - t.IndirimToplam);
    t.GenelToplam = IkiHaneYuvarla(t.Vergi + t.AraToplam);
    return t;
}

} // namespace

CartTotals CartTotals::of(const ClientDataSet& sepet)
{
    const int sec = sepet.FieldIndex(QStringLiteral("SEC"));
    // Without a SEC field no line can count as marked, so every total is zero.
    if (sec < 0)
        return {};
    return sum(sepet, [&](int row) { return cell(sepet, row, sec) == 1.0; });
}

CartTotals CartTotals::ofAll(const ClientDataSet& lines)
{
    return sum(lines, [](int) { return true; });
}

QList<std::pair<QString, QString>> CartTotals::yazilar(const QString& genelBicim) const
{
    const auto tutar = [](double d) {
        return DisplayFormat::format(QStringLiteral("#,###,##0.00"), d);
    };
    return {{QStringLiteral("Toplam:"), tutar(Toplam)},
            {QStringLiteral("İndirim Toplam:"), tutar(IndirimToplam)},
            {QStringLiteral("Ara Toplam:"), tutar(AraToplam)},
            {QStringLiteral("Vergi:"), tutar(Vergi)},
            {QStringLiteral("Genel Toplam:"), DisplayFormat::format(genelBicim, GenelToplam)}};
}
