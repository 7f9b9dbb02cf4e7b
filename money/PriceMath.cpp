/*
 * Implements the price cascade. cascade subtracts each positive rate from whatever the earlier
 * rates left. The other functions round its results, the VAT and the per-unit figures with
 * IkiHaneYuvarla.
 */
#include "PriceMath.h"

#include "IkiHaneYuvarla.h"

#include <QStringList>

namespace money {

double PriceMath::cascade(double amount, const Rates& rates)
{
    // The rates compound rather than add: 100 with rates 30 and 10 gives 70, then 63, not 60.
    for (double r : rates) {
        if (r > 0)
            amount -= amount * r / 100.0;
    }
    return amount;
}

double PriceMath::netPrice(double price, const Rates& rates)
{
    return IkiHaneYuvarla(cascade(price, rates));
}

double PriceMath::withVat(double net, double vatRate)
{
    return IkiHaneYuvarla(net * (vatRate / 100.0 + 1.0));
}

QString PriceMath::discountText(const Rates& rates)
{
    QStringList parts;
    for (double r : rates) {
        if (r > 0)
            parts << QString::number(r, 'g', 6);
    }
    // Rates are written with up to six significant digits and joined by "+".
    return parts.isEmpty() ? QStringLiteral("0") : parts.join(u'+');
}

LineAmounts PriceMath::line(double quantity, double price, const Rates& rates, double vatRate)
{
    LineAmounts a;
    a.gross = IkiHaneYuvarla(quantity * price);
    a.net = IkiHaneYuvarla(cascade(quantity * price, rates));
    a.discount = IkiHaneYuvarla(a.gross - a.net);
    a.vat = IkiHaneYuvarla(a.net * vatRate / 100.0);
    // The unit price divides the rounded net, so 3 units with a net of 10.00 give 3.33.
    a.netUnit = quantity != 0 ? IkiHaneYuvarla(a.net / quantity) : 0;
    a.discountText = discountText(rates);
    return a;
}

} // namespace money
