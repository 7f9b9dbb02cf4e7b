/*
 * Reads an account's discount rates, its existence and its statement balance from CARI and
 * CARIHAREKET, one query each with CARINO as the only bound value.
 */
#include "AccountLookup.h"

#include "Database.h"

namespace server::methods {

money::PriceMath::Rates AccountLookup::rates(store::Database& db, int carino)
{
    store::SqlStatement s = db.query(
        QStringLiteral("SELECT IND1, IND2, IND3, IND4 FROM CARI WHERE CARINO = ?"), {carino});
    if (!s.next())
        return {0, 0, 0, 0};
    return {s.toDouble(u"IND1"), s.toDouble(u"IND2"), s.toDouble(u"IND3"), s.toDouble(u"IND4")};
}

bool AccountLookup::exists(store::Database& db, int carino)
{
    store::SqlStatement s =
        db.query(QStringLiteral("SELECT 1 FROM CARI WHERE CARINO = ?"), {carino});
    return s.next();
}

double AccountLookup::balance(store::Database& db, int carino)
{
    store::SqlStatement s =
        db.query(QStringLiteral("SELECT %1 AS BAKIYE FROM CARIHAREKET WHERE CARINO = ?")
                     .arg(store::SqlDialect::sumOfAmounts(QStringLiteral("BORC - ALACAK"))),
                 {carino});
    // A missing result row is read as 0.0.
    return s.next() ? s.toDouble(u"BAKIYE") : 0.0;
}

} // namespace server::methods
