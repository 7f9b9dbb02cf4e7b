/*
 * Reads a cart line from fixed parameter positions, rejects values out of range, and can swap the
 * client's price for the server's. fromCall resolves the account through Access before checking
 * any value and tests that the account exists last. applyServerPrice needs carino and stokno
 * already set, as fromCall sets them.
 */
#include "CartLine.h"

#include "Access.h"
#include "AccountLookup.h"
#include "CallArgs.h"
#include "Database.h"

#include <cmath>

namespace server::methods {

namespace {

bool acceptableRate(double r)
{
    return std::isfinite(r) && r >= 0 && r <= 100;
}

} // namespace

std::optional<CartLine> CartLine::fromCall(MethodContext& ctx, const CallArgs& a)
{
    CartLine line;
    line.carino = Access::account(ctx, a.integer(1));
    line.stokno = a.integer(2);
    line.quantity = a.real(5);
    line.price = a.real(7);
    line.rates = {a.real(8), a.real(11), a.real(12), a.real(13)};
    // isfinite comes first because NaN fails every comparison and would otherwise pass; 0.5 or
    // 100001 also gives nothing.
    if (!std::isfinite(line.quantity) || line.quantity < 1 || line.quantity > MaxQuantity)
        return std::nullopt;
    if (!std::isfinite(line.price) || line.price < 0)
        return std::nullopt;
    for (double r : line.rates) {
        if (!acceptableRate(r))
            return std::nullopt;
    }
    if (!AccountLookup::exists(ctx.db, line.carino))
        return std::nullopt;
    return line;
}

bool CartLine::applyServerPrice(store::Database& db)
{
    store::SqlStatement s = db.query(QStringLiteral("SELECT LISTEFIYAT, KAMPFIYAT, KAMPANYA "
                                                    "FROM STOK WHERE STOKNO = ?"),
                                     {stokno});
    if (!s.next())
        return false;
    const double campaignPrice = s.toDouble(u"KAMPFIYAT");
    // KAMPANYA 1 with a zero campaign price falls back to the list price and the account's rates.
    const bool campaign = s.toInt(u"KAMPANYA") == 1 && campaignPrice > 0;
    price = campaign ? campaignPrice : s.toDouble(u"LISTEFIYAT");
    rates = campaign ? money::PriceMath::Rates{0, 0, 0, 0} : AccountLookup::rates(db, carino);
    return true;
}

} // namespace server::methods
