#pragma once

#include "PriceMath.h"

#include <QString>
#include <QVariantList>

namespace server::store {
class Database;
} // namespace server::store

namespace server::methods {

/// Small reads about customer accounts that several methods share.
class AccountLookup
{
public:
    /// The four discount rates of the account; all 0 for an unknown account.
    static money::PriceMath::Rates rates(store::Database& db, int carino);
    static bool exists(store::Database& db, int carino);
    /// Balance of the account (debit − credit of its statement).
    static double balance(store::Database& db, int carino);
    /// Whether a user of this kind is shown stock quantities (salesmen are, dealers not).
    static bool seesQuantities(int userType) { return userType == 1 || userType == 2; }
};

} // namespace server::methods
