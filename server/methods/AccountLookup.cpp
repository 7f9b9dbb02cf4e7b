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
    return s.next() ? s.toDouble(u"BAKIYE") : 0.0;
}

std::optional<UserInfo> AccountLookup::user(store::Database& db, int userNo)
{
    store::SqlStatement s =
        db.query(QStringLiteral("SELECT ADI, MUSTERITIPI, CARINO, SATICINO "
                                "FROM KULLANICI WHERE SIRANO = ? AND AKTIF = 1"),
                 {userNo});
    if (!s.next())
        return std::nullopt;
    return UserInfo{userNo, s.toString(u"ADI"), s.toInt(u"MUSTERITIPI"), s.toInt(u"CARINO"),
                    s.toInt(u"SATICINO")};
}

int AccountLookup::salesmanScope(store::Database& db, int userNo)
{
    const auto u = user(db, userNo);
    if (!u)
        return -1;
    if (u->type == 2)
        return 0;
    return u->type == 1 && u->salesmanNo > 0 ? u->salesmanNo : -1;
}

} // namespace server::methods
