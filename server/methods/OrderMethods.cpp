/*
 * Serves the delivery and cargo lists, turns a cart's marked lines into an order, and reads back
 * order headers, lines and footers. Listing handlers hand SQL to tableResult, which QueryTable
 * turns into a typed record set. SiparisKaydet checks the chosen delivery type, cargo kind and
 * carrier first and only then, inside a write transaction, runs saveOrder, which reads
 * markedLines, inserts the SIPARIS header and moves each line from SEPET into the order. Account
 * arguments pass through Access::account before they are bound.
 */
#include "OrderMethods.h"

#include "Access.h"
#include "CallArgs.h"
#include "Database.h"
#include "JsonRecordWriter.h"
#include "OrderSql.h"
#include "OrderStatus.h"
#include "QueryTable.h"
#include "TSiparisDipAyrinti.h"

#include <QDateTime>

using namespace remote;

namespace server::methods {

namespace {

WireCodec::Result tableResult(MethodContext& ctx, const CallArgs& a, const QString& sql,
                              const QVariantList& binds, const QStringList& textColumns = {})
{
    return a.result(WireValue::recordSet(QueryTable::run(ctx.db, sql, binds, textColumns)));
}

// True when the query yields at least one row; the row's contents are not read.
bool exists(store::Database& db, const QString& sql, const QVariantList& binds)
{
    store::SqlStatement s = db.query(sql, binds);
    return s.next();
}

/// The choices of an order must name a delivery type, a cargo kind and one of its carriers.
bool validChoices(store::Database& db, int teslim, int kargo, int carrier)
{
    // && stops after a missing delivery type, so the carrier query only runs for a known one; the
    // carrier must belong to the given cargo kind, not merely exist.
    return exists(db, QStringLiteral("SELECT 1 FROM TESLIM WHERE ID = ?"), {teslim}) &&
           exists(db, QStringLiteral("SELECT 1 FROM KARGOFIRMA WHERE SIRANO = ? AND KARGOID = ?"),
                  {carrier, kargo});
}

/// What the user chose for an order: delivery type, cargo kind, carrier and a note.
struct OrderChoices
{
    // All zero by default; SiparisKaydet fills every field from the call's arguments.
    int delivery = 0;
    int cargo = 0;
    int carrier = 0;
    QString note;
};

/// The marked lines of the account's cart as order lines, with their cart line numbers.
QList<std::pair<int, store::OrderSql::Line>> markedLines(store::Database& db, int carino)
{
    // SEC = 1 marks a line for ordering; ORDER BY SIRANO makes order positions follow cart order.
    store::SqlStatement s = db.query(
        QStringLiteral("SELECT p.SIRANO, p.STOKNO, p.BARKOD, p.STOKADI, p.KDV, p.MIKTAR, "
                       "p.BIRIMFIYAT, p.IND1, p.IND2, p.IND3, p.IND4, p.TARIH FROM SEPET p "
                       "WHERE p.CARINO = ? AND p.SEC = 1 ORDER BY p.SIRANO"),
        {carino});
    QList<std::pair<int, store::OrderSql::Line>> lines;
    while (s.next()) {
        store::OrderSql::Line l;
        l.stokno = s.toInt(u"STOKNO");
        l.barcode = s.toString(u"BARKOD");
        l.name = s.toString(u"STOKADI");
        l.vat = s.toDouble(u"KDV");
        l.quantity = s.toDouble(u"MIKTAR");
        l.price = s.toDouble(u"BIRIMFIYAT");
        l.rates = {s.toDouble(u"IND1"), s.toDouble(u"IND2"), s.toDouble(u"IND3"),
                   s.toDouble(u"IND4")};
        l.cartTime = s.toString(u"TARIH");
        // The cart SIRANO is kept next to the line so saveOrder can delete exactly that cart row.
        lines.append({s.toInt(u"SIRANO"), l});
    }
    return lines;
}

/// Moves the marked lines of the account's cart into a new order; false without any.
bool saveOrder(store::Database& db, int carino, int userNo, const OrderChoices& choices)
{
    // Runs inside SiparisKaydet's write transaction, so the marked lines are read in the same
    // transaction that inserts and deletes them.
    const auto lines = markedLines(db, carino);
    if (lines.isEmpty())
        return false;
    // One timestamp feeds both TARIH and SAAT so the two columns cannot disagree across a minute
    // boundary.
    const QDateTime now = QDateTime::currentDateTime();
    // Every new order starts in state Alindi with empty ALANNOTU and SATICINOTU; RETURNING hands
    // back the generated IDNO.
    store::SqlStatement order = db.query(
        QStringLiteral(
            "INSERT INTO SIPARIS (CARINO, TARIH, SAAT, TESLIMID, KARGOID, KARGOFIRMAID, "
            "VERENID, DURUM, ACIKLAMA, ALANNOTU, SATICINOTU) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '', '') RETURNING IDNO"),
        {carino, store::SqlDialect::dateTimeText(now), now.toString(u"HH:mm"), choices.delivery,
         choices.cargo, choices.carrier, userNo, int(store::OrderStatus::Alindi), choices.note});
    order.next();
    const int idno = order.toInt(u"IDNO");
    int position = 0;
    for (const auto& [cartLine, line] : lines) {
        store::OrderSql::insertLine(db, idno, ++position, line);
        db.exec(QStringLiteral("DELETE FROM SEPET WHERE SIRANO = ?"), {cartLine});
    }
    return true;
}

} // namespace

void OrderMethods::registerInto(MethodMap& map)
{
    map.insert(QStringLiteral("TeslimVer"), &TeslimVer);
    map.insert(QStringLiteral("KargoVer"), &KargoVer);
    map.insert(QStringLiteral("KargolarVer"), &KargolarVer);
    map.insert(QStringLiteral("SiparisKaydet"), &SiparisKaydet);
    map.insert(QStringLiteral("OncekiSiparisler"), &OncekiSiparisler);
    map.insert(QStringLiteral("SiparisAyrintisi2"), &SiparisAyrintisi2);
    map.insert(QStringLiteral("SiparisAytintisiDip"), &SiparisAytintisiDip);
    map.insert(QStringLiteral("TumSiparislerVer"), &TumSiparislerVer);
}

// Read by position: column 0 the id, column 1 the name.
WireCodec::Result OrderMethods::TeslimVer(MethodContext& ctx, const CallArgs& a)
{
    return tableResult(ctx, a, QStringLiteral("SELECT ID, ADI FROM TESLIM ORDER BY ID"), {});
}

WireCodec::Result OrderMethods::KargoVer(MethodContext& ctx, const CallArgs& a)
{
    return tableResult(ctx, a, QStringLiteral("SELECT ID, ADI FROM KARGO ORDER BY ID"), {});
}

WireCodec::Result OrderMethods::KargolarVer(MethodContext& ctx, const CallArgs& a)
{
    // Lists the carriers of the cargo kind in argument 0, by name; validChoices later requires the
    // chosen carrier to come from that kind.
    return tableResult(ctx, a,
                       QStringLiteral("SELECT SIRANO, ADI, UYARI, KARGOID FROM KARGOFIRMA "
                                      "WHERE KARGOID = ? ORDER BY ADI"),
                       {a.integer(0)});
}

// Turns the marked cart lines of the account into one order, in one transaction.
WireCodec::Result OrderMethods::SiparisKaydet(MethodContext& ctx, const CallArgs& a)
{
    // Argument positions: 1 account, 2 delivery type, 3 cargo kind, 4 note, 6 carrier; argument 5
    // is not read here.
    const int carino = Access::account(ctx, a.integer(1));
    const int userNo = Access::user(ctx).userNo;
    bool saved = false;
    // Checked before the transaction starts; bad choices answer false and write nothing.
    if (validChoices(ctx.db, a.integer(2), a.integer(3), a.integer(6))) {
        const OrderChoices choices{a.integer(2), a.integer(3), a.integer(6), a.text(4)};
        // saved stays false when the cart has no marked lines.
        ctx.db.writeTransaction([&] { saved = saveOrder(ctx.db, carino, userNo, choices); });
    }
    return a.result(WireValue::boolean(saved));
}

WireCodec::Result OrderMethods::OncekiSiparisler(MethodContext& ctx, const CallArgs& a)
{
    // Newest first, with IDNO breaking ties between orders of the same TARIH; the header text
    // columns go out as String.
    return tableResult(ctx, a,
                       store::OrderSql::headerSelect() +
                           QStringLiteral("WHERE o.CARINO = ? ORDER BY o.TARIH DESC, o.IDNO DESC"),
                       {Access::account(ctx, a.integer(0))}, store::OrderSql::headerTextColumns());
}

WireCodec::Result OrderMethods::SiparisAyrintisi2(MethodContext& ctx, const CallArgs& a)
{
    // Binding the account as well as the order number makes another account's order return an
    // empty table.
    return tableResult(ctx, a,
                       store::OrderSql::lineSelect() +
                           QStringLiteral("WHERE l.IDNO = ? AND o.CARINO = ? ORDER BY l.SIRANO"),
                       {a.integer(1), Access::account(ctx, a.integer(0))});
}

// Found by the order number alone: the client always sends 0 as the account. The order's
// own account must be the user's.
WireCodec::Result OrderMethods::SiparisAytintisiDip(MethodContext& ctx, const CallArgs& a)
{
    // The account check comes first, ahead of the footer query.
    Access::documentAccount(ctx, QStringLiteral("SELECT CARINO FROM SIPARIS WHERE IDNO = ?"),
                            a.integer(1));
    store::SqlStatement s = ctx.db.query(
        QStringLiteral("SELECT o.ACIKLAMA, o.DURUM, u.ADI AS VEREN, f.ADI AS KARGOFIRMA, "
                       "o.ALANNOTU, t.ADI AS TESLIM, k.ADI AS KARGO, o.SATICINOTU "
                       "FROM SIPARIS o LEFT JOIN KULLANICI u ON u.SIRANO = o.VERENID "
                       "LEFT JOIN KARGOFIRMA f ON f.SIRANO = o.KARGOFIRMAID "
                       "LEFT JOIN TESLIM t ON t.ID = o.TESLIMID "
                       "LEFT JOIN KARGO k ON k.ID = o.KARGOID WHERE o.IDNO = ?"),
        {a.integer(1)});
    TSiparisDipAyrinti dip;
    // An unknown order number leaves every footer field at its default.
    if (s.next()) {
        dip.SetSizinMesaj(s.toString(u"ACIKLAMA"));
        // DURUM is stored as a code and sent as its name.
        dip.SetDurumu(store::OrderStatus::name(s.toInt(u"DURUM")));
        dip.SetVeren(s.toString(u"VEREN"));
        dip.SetKargo(s.toString(u"KARGOFIRMA"));
        dip.SetBizimMesaj(s.toString(u"ALANNOTU"));
        dip.SetTeslimCinsi(s.toString(u"TESLIM"));
        dip.SetKargoCinsi(s.toString(u"KARGO"));
        dip.SetSaticiNotu(s.toString(u"SATICINOTU"));
    }
    return a.result(WireValue::record(JsonRecordWriter::write(dip)));
}

// All order lines of the account, or those of one stock item (stokno > 0).
WireCodec::Result OrderMethods::TumSiparislerVer(MethodContext& ctx, const CallArgs& a)
{
    // stokno fills both placeholders: 0 makes (? = 0) true and lists every line of the account,
    // while 57 keeps only lines whose STOKNO is 57.
    const int stokno = a.integer(1);
    return tableResult(ctx, a,
                       store::OrderSql::lineSelect() +
                           QStringLiteral("WHERE o.CARINO = ? AND (? = 0 OR l.STOKNO = ?) "
                                          "ORDER BY o.TARIH DESC, l.SIRANO"),
                       {Access::account(ctx, a.integer(0)), stokno, stokno});
}

} // namespace server::methods
