#pragma once

#include "PriceMath.h"

#include <QString>
#include <QStringList>

namespace server::store {

class Database;

/// SQL shared by the order, balance and report methods.
class OrderSql
{
public:
    /// One order line as it is stored: the item, the quantities, the price before discounts
    /// and the rates.
    struct Line
    {
        int stokno = 0;
        QString barcode;
        QString name;
        double vat = 0; // per cent
        double quantity = 0;
        double delivered = 0;
        double price = 0;
        money::PriceMath::Rates rates{0, 0, 0, 0};
        QString cartTime; // when it was put into the cart, as date-time text
    };

    /// Order lines with their order, stock and account (aliases l, o, s, c); append the
    /// WHERE clause. A line's description `ACIKLAMA` is its item's name (the order's note
    /// travels with the order's footer).
    static QString lineSelect();
    /// Order headers with their totals (aliases o, c, u, t, k, f); append the WHERE clause.
    static QString headerSelect();
    /// Columns of `headerSelect` that are texts although the name is a code elsewhere.
    static QStringList headerTextColumns() { return {QStringLiteral("DURUM")}; }
    /// Recomputes the stored amounts of order line `sirano` after a quantity or price change.
    static void reprice(Database& db, int sirano);
    /// Inserts `line` as line `position` of order `idno`, with its amounts.
    static void insertLine(Database& db, int idno, int position, const Line& line);
};

} // namespace server::store
