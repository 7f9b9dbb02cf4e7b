#pragma once

#include "MethodMap.h"
#include "PriceMath.h"

#include <optional>

namespace server::store {
class Database;
} // namespace server::store

namespace server::methods {

class CallArgs;

/// A cart line as SepetEkle2 and SepetGuncelle2 send it, checked and priced by the server.
/// Salesmen may set the unit price and the rates; a dealer's line always carries the
/// server's own price (the campaign price, or the list price with the account's rates).
struct CartLine
{
    /// The largest quantity of one cart line.
    static constexpr double MaxQuantity = 100000;

    int carino = 0;
    int stokno = 0;
    double quantity = 0;
    double price = 0;
    money::PriceMath::Rates rates{0, 0, 0, 0};

    /// Reads the parameters shared by both methods. Refuses an account outside the user's
    /// (Access); nothing when the values are not acceptable (a quantity outside 1 to
    /// MaxQuantity, a negative price, a rate outside 0 to 100, an unknown account).
    static std::optional<CartLine> fromCall(MethodContext& ctx, const CallArgs& a);
    /// Replaces price and rates by the server's for stock `stokno` of this account.
    bool applyServerPrice(store::Database& db);
};

} // namespace server::methods
