#pragma once

#include <QString>
#include <array>

namespace money {

/// Amounts of one priced line (cart, order or invoice line), each rounded to two decimals.
struct LineAmounts
{
    double gross = 0;    // quantity × unit price
    double discount = 0; // gross − net
    double net = 0;      // after the cascaded discounts
    double vat = 0;      // net × VAT rate
    double netUnit = 0;  // net / quantity
    QString discountText;
};

/// The wholesaler's price cascade: list price, the discount rates one after another, net,
/// VAT. Every money step rounds as IkiHaneYuvarla does, on the client and on the server.
class PriceMath
{
public:
    using Rates = std::array<double, 4>;

    /// Applies the rates one after another to what the previous ones left; a rate of 0 or
    /// below is skipped. Not rounded.
    static double cascade(double amount, const Rates& rates);
    /// Net unit price after the rates, rounded.
    static double netPrice(double price, const Rates& rates);
    /// Price including `vatRate` per cent, rounded.
    static double withVat(double net, double vatRate);
    /// The rates as the dealers write them, e.g. "30+10+5"; "0" without discount.
    static QString discountText(const Rates& rates);
    /// The amounts of `quantity` units at `price` with `rates` and `vatRate` per cent VAT; a
    /// quantity of 0 gives a net unit price of 0.
    static LineAmounts line(double quantity, double price, const Rates& rates, double vatRate);
};

} // namespace money
