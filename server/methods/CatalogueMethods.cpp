#include "CatalogueMethods.h"

#include "Access.h"
#include "AccountLookup.h"
#include "CallArgs.h"
#include "Database.h"
#include "StatementWatch.h"
#include "StockSearch.h"
#include "StockTable.h"

using namespace remote;

namespace server::methods {

namespace {

/// Stock of a flag (YENI or KAMPANYA) with the account's prices.
DataTable flaggedStock(store::Database& db, const QString& flag, int carino, bool showQuantities)
{
    StockTable table(AccountLookup::rates(db, carino), showQuantities);
    table.run(db, QStringLiteral("SELECT %1 FROM STOK s WHERE s.%2 = 1 ORDER BY s.STOKNO")
                      .arg(StockTable::selectList(), flag));
    return table.take();
}

} // namespace

void CatalogueMethods::registerInto(MethodMap& map)
{
    map.insert(QStringLiteral("StokAraGetir"), &StokAraGetir);
    map.insert(QStringLiteral("YenilerVer2"), &YenilerVer2);
    map.insert(QStringLiteral("KampanyaliVer2"), &KampanyaliVer2);
    map.insert(QStringLiteral("ResimVer5"), &ResimVer5);
}

// Every word of the text must start one of the item's search words (codes, barcode, name,
// brand, model, OEM numbers); Turkish letters and punctuation do not matter.
WireCodec::Result CatalogueMethods::StokAraGetir(MethodContext& ctx, const CallArgs& a)
{
    const int carino = Access::account(ctx, a.session(1).CARINO());
    StockTable table(AccountLookup::rates(ctx.db, carino),
                     AccountLookup::seesQuantities(Access::user(ctx).type));
    store::StatementWatch watch(
        ctx.db, store::StockSearch::stopReason(store::StockSearch::TimeLimit, ctx.clientGone));
    watch.run([&] {
        const std::vector<int> found = store::StockSearch::find(ctx.db, a.text(0));
        if (!found.empty())
            table.run(ctx.db, store::StockSearch::rowsSql(ctx.db, StockTable::selectList()),
                      store::StockSearch::numbersBind(ctx.db, found));
    });
    return a.result(WireValue::dataPacket(table.take()));
}

WireCodec::Result CatalogueMethods::YenilerVer2(MethodContext& ctx, const CallArgs& a)
{
    // The list of new products shows no quantities, to salesmen neither.
    return a.result(WireValue::dataPacket(
        flaggedStock(ctx.db, QStringLiteral("YENI"), Access::account(ctx, a.integer(0)), false)));
}

// Quantities go by the user's kind as the server knows it; `satici` is the client's word.
WireCodec::Result CatalogueMethods::KampanyaliVer2(MethodContext& ctx, const CallArgs& a)
{
    const int carino = Access::account(ctx, a.integer(0));
    const bool salesman = AccountLookup::seesQuantities(Access::user(ctx).type);
    return a.result(
        WireValue::dataPacket(flaggedStock(ctx.db, QStringLiteral("KAMPANYA"), carino, salesman)));
}

WireCodec::Result CatalogueMethods::ResimVer5(MethodContext& ctx, const CallArgs& a)
{
    store::SqlStatement s =
        ctx.db.query(QStringLiteral("SELECT r.VERI FROM STOK s JOIN RESIM r "
                                    "ON r.RESIMNO = s.RESIMNO WHERE s.STOKNO = ?"),
                     {a.integer(0)});
    return a.stream(s.next() ? s.value(u"VERI").toByteArray() : QByteArray());
}

} // namespace server::methods
