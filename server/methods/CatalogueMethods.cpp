#include "CatalogueMethods.h"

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
    const TSonucBilgisi session = a.session(1);
    StockTable table(AccountLookup::rates(ctx.db, session.CARINO()),
                     AccountLookup::seesQuantities(session.MusteriTipi()));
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
    // The account's own users are dealers; quantities are for salesmen only.
    return a.result(
        WireValue::dataPacket(flaggedStock(ctx.db, QStringLiteral("YENI"), a.integer(0), false)));
}

WireCodec::Result CatalogueMethods::KampanyaliVer2(MethodContext& ctx, const CallArgs& a)
{
    const bool salesman = AccountLookup::seesQuantities(a.integer(1));
    return a.result(WireValue::dataPacket(
        flaggedStock(ctx.db, QStringLiteral("KAMPANYA"), a.integer(0), salesman)));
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
