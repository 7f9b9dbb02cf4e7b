/*
 * Serves the account's cart in the SEPET table through six remote methods that registerInto maps
 * by name. Every method first passes the account, or the line's account, through Access before
 * touching SEPET. Adding and changing validate through CartLine. For users who are not salesmen,
 * adding takes the server's price and changing writes only the quantity. Listing runs one fixed
 * query and appends amounts computed on the server, and both deletions write their SEPET_SILINEN
 * log row in the same transaction.
 */
#include "CartMethods.h"

#include "Access.h"
#include "CallArgs.h"
#include "CartLine.h"
#include "Database.h"
#include "DayNumber.h"
#include "QueryTable.h"
#include "ServerError.h"

#include <QDateTime>

using namespace remote;

namespace server::methods {

namespace {

// Columns with no SEPET source are constants under the names the client reads (order number 0,
// currency TL at rate 1, empty note), and VERILISTARIHI is the line's own TARIH. KULLANICI is LEFT
// joined so a line still lists without a matching user, while the STOK and CARI joins drop a line
// whose item or account is missing.
const QString cartSelect = QStringLiteral(
    "SELECT p.SIRANO, 0 AS SIPARISNO, p.CARINO, p.TARIH, 0 AS AKTAR, p.STOKNO, p.SEC,"
    " p.TARIH AS VERILISTARIHI, p.BARKOD, s.FINISHKOD, p.STOKADI, p.MIKTAR, p.BIRIMFIYAT,"
    " p.KDV, u.ADI AS VEREN, s.DURUM, s.OEMNO, p.IND1 AS INDIRIMORANI1,"
    " p.IND2 AS INDIRIMORANI2, p.IND3 AS INDIRIMORANI3, p.IND4 AS INDIRIMORANI4,"
    " 'TL' AS KUR, 1.0 AS KURTL, p.VERENID AS VERENIDNO, 0 AS TESLIMID, 0 AS KARGOID,"
    " '' AS ACIKLAMA, p.SIRANO AS IDNO, p.VERENID AS VERENSIRANO, c.CARIKOD, c.CARIADI,"
    " s.OEM1, s.OEM2, s.OEM3, s.OEM4, p.STOKNO AS STOK_STOKNO, s.URETICIKODU, s.DIGERADI,"
    " s.DPKOD, s.MARKA, s.MODEL, s.ANAGRUP, s.OZELKOD, s.PKOD, s.KALAN"
    " FROM SEPET p JOIN STOK s ON s.STOKNO = p.STOKNO JOIN CARI c ON c.CARINO = p.CARINO"
    " LEFT JOIN KULLANICI u ON u.SIRANO = p.VERENID WHERE p.CARINO = ? ORDER BY p.SIRANO");

/// Adds the amounts the server computes for every cart line: gross, discount, net, VAT,
/// net unit price, the discount text, and the time the line was put in.
void appendAmounts(DataTable& t)
{
    const auto column = [&t](const char* name) -> const DataColumn& {
        return t.column(t.indexOf(QString::fromLatin1(name)));
    };
    const DataColumn& qty = column("MIKTAR");
    const DataColumn& price = column("BIRIMFIYAT");
    const DataColumn& vat = column("KDV");
    const DataColumn& when = column("VERILISTARIHI");
    const DataColumn* rateColumns[] = {&column("INDIRIMORANI1"), &column("INDIRIMORANI2"),
                                       &column("INDIRIMORANI3"), &column("INDIRIMORANI4")};
    DataColumn gross(QStringLiteral("TUTAR"), FieldType::Float);
    DataColumn discount(QStringLiteral("INDIRIMTUTAR"), FieldType::Float);
    DataColumn net(QStringLiteral("NETTUTAR"), FieldType::Float);
    DataColumn tax(QStringLiteral("VERGITUTARI"), FieldType::Float);
    DataColumn netUnit(QStringLiteral("NETBIRIMFIYAT"), FieldType::Float);
    DataColumn text(QStringLiteral("INDIRIMYAZI"), FieldType::String);
    DataColumn time(QStringLiteral("SAAT"), FieldType::String);
    // For each row, the four rates, quantity, unit price and VAT rate go to PriceMath::line. Every
    // new column gets exactly one value per row, so each ends as long as the table.
    for (int r = 0; r < t.rowCount(); ++r) {
        money::PriceMath::Rates rates;
        for (int i = 0; i < 4; ++i)
            rates[i] = rateColumns[i]->doubleAt(r);
        const money::LineAmounts a =
            money::PriceMath::line(qty.doubleAt(r), price.doubleAt(r), rates, vat.doubleAt(r));
        gross.appendDouble(a.gross);
        discount.appendDouble(a.discount);
        net.appendDouble(a.net);
        tax.appendDouble(a.vat);
        netUnit.appendDouble(a.netUnit);
        text.appendBytes(a.discountText.toUtf8());
        // VERILISTARIHI is read as a day number and written as HH:mm text.
        time.appendBytes(DayNumber::toDateTime(when.doubleAt(r)).toString(u"HH:mm").toUtf8());
    }
    // The new columns are added only after the loop has finished reading the existing ones.
    for (auto* c : {&gross, &discount, &net, &tax, &netUnit, &text, &time})
        t.addColumn(std::move(*c));
}

QString now()
{
    return store::SqlDialect::dateTimeText(QDateTime::currentDateTime());
}

void logRemoval(store::Database& db, int carino, int line, int userNo, const QString& note)
{
    // The note is cut to 200 characters; a SEPETSIRANO of 0 marks the removal of the whole cart.
    db.exec(QStringLiteral("INSERT INTO SEPET_SILINEN (CARINO, SEPETSIRANO, KULLANICINO, "
                           "ACIKLAMA, TARIH) VALUES (?, ?, ?, ?, ?)"),
            {carino, line, userNo, note.left(200), now()});
}

} // namespace

void CartMethods::registerInto(MethodMap& map)
{
    map.insert(QStringLiteral("SepetVer2"), &SepetVer2);
    map.insert(QStringLiteral("SepetEkle2"), &SepetEkle2);
    map.insert(QStringLiteral("SepetGuncelle2"), &SepetGuncelle2);
    map.insert(QStringLiteral("SepetSatirSil"), &SepetSatirSil);
    map.insert(QStringLiteral("SepetHepsiniSil"), &SepetHepsiniSil);
    map.insert(QStringLiteral("SepetSecimGuncelle"), &SepetSecimGuncelle);
}

WireCodec::Result CartMethods::SepetVer2(MethodContext& ctx, const CallArgs& a)
{
    store::SqlStatement s = ctx.db.query(cartSelect, {Access::account(ctx, a.integer(0))});
    DataTable t = QueryTable::read(s);
    appendAmounts(t);
    return a.result(WireValue::dataPacket(std::move(t)));
}

// 1 when the line was added (or, for an item already in the cart, its quantity raised);
// 0 when the call was not acceptable, also when the raised quantity would pass the limit.
WireCodec::Result CartMethods::SepetEkle2(MethodContext& ctx, const CallArgs& a)
{
    const Principal& user = Access::user(ctx);
    auto line = CartLine::fromCall(ctx, a);
    // A salesman keeps the price and rates he sent. Anyone else gets the server's price, and a
    // stock number missing from STOK answers 0.
    if (!line || (!user.isSalesman() && !line->applyServerPrice(ctx.db)))
        return a.result(WireValue::int32(0));
    int added = 0;
    ctx.db.writeTransaction([&] {
        store::SqlStatement stock = ctx.db.query(
            QStringLiteral("SELECT BARKOD, ADI, KDV, KAMPANYA FROM STOK WHERE STOKNO = ?"),
            {line->stokno});
        if (!stock.next())
            return;
        const QVariant barcode = stock.value(u"BARKOD");
        const QVariant name = stock.value(u"ADI");
        const QVariant vat = stock.value(u"KDV");
        const QVariant campaign = stock.value(u"KAMPANYA");
        const QVariantList key{line->carino, line->stokno};
        // The limit sits in the WHERE clause, so the raise and its check are one statement. For
        // example, 99990 in the cart plus 20 gives 100010, which is over 100000, so no row changes
        // and the SELECT below finds the line and ends with 0.
        if (ctx.db.exec(QStringLiteral("UPDATE SEPET SET MIKTAR = MIKTAR + ? WHERE CARINO = ? "
                                       "AND STOKNO = ? AND MIKTAR + ? <= ?"),
                        QVariantList{line->quantity} + key +
                            QVariantList{line->quantity, CartLine::MaxQuantity}) > 0) {
            added = 1;
            return;
        }
        store::SqlStatement existing = ctx.db.query(
            QStringLiteral("SELECT 1 FROM SEPET WHERE CARINO = ? AND STOKNO = ?"), key);
        if (existing.next())
            return; // the line would pass the limit
        // A new line starts selected (SEC 1), stamped with the current time and the adding user as
        // VERENID, and takes barcode, name, VAT and campaign flag from STOK, not from the call.
        ctx.db.exec(
            QStringLiteral("INSERT INTO SEPET (CARINO, STOKNO, BARKOD, STOKADI, MIKTAR, KDV, "
                           "BIRIMFIYAT, IND1, IND2, IND3, IND4, VERENID, KAMPANYA, SEC, TARIH) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)"),
            {line->carino, line->stokno, barcode, name, line->quantity, vat, line->price,
             line->rates[0], line->rates[1], line->rates[2], line->rates[3], user.userNo, campaign,
             now()});
        added = 1;
    });
    return a.result(WireValue::int32(added));
}

// Finds the line by its number alone (the client sends 0 as stokno); 1 when changed.
WireCodec::Result CartMethods::SepetGuncelle2(MethodContext& ctx, const CallArgs& a)
{
    const Principal& user = Access::user(ctx);
    auto line = CartLine::fromCall(ctx, a);
    if (!line)
        return a.result(WireValue::int32(0));
    const int sirano = a.integer(10);
    int changed = 0;
    // A salesman's change rewrites quantity, price and all four rates; anyone else's change
    // rewrites only the quantity, so the price already stored stays.
    if (user.isSalesman()) {
        changed = ctx.db.exec(QStringLiteral("UPDATE SEPET SET MIKTAR = ?, BIRIMFIYAT = ?, "
                                             "IND1 = ?, IND2 = ?, IND3 = ?, IND4 = ? "
                                             "WHERE SIRANO = ? AND CARINO = ?"),
                              {line->quantity, line->price, line->rates[0], line->rates[1],
                               line->rates[2], line->rates[3], sirano, line->carino});
    } else {
        changed = ctx.db.exec(
            QStringLiteral("UPDATE SEPET SET MIKTAR = ? WHERE SIRANO = ? AND CARINO = ?"),
            {line->quantity, sirano, line->carino});
    }
    // Both updates match SIRANO together with CARINO, so a line number of another account changes
    // nothing. Anything other than exactly one changed row answers 0.
    return a.result(WireValue::int32(changed == 1 ? 1 : 0));
}

// Deletes one line of the session's account and keeps the note in the deletion log.
WireCodec::Result CartMethods::SepetSatirSil(MethodContext& ctx, const CallArgs& a)
{
    // The account comes from the session record in parameter 0; an absent record throws in
    // CallArgs::session before any delete.
    const int carino = Access::account(ctx, a.session(0).CARINO());
    const int userNo = Access::user(ctx).userNo;
    int removed = 0;
    ctx.db.writeTransaction([&] {
        // The CARINO condition keeps the delete to the session's account, and the log row is
        // written only when a row went.
        removed = ctx.db.exec(QStringLiteral("DELETE FROM SEPET WHERE SIRANO = ? AND CARINO = ?"),
                              {a.integer(1), carino});
        if (removed > 0)
            logRemoval(ctx.db, carino, a.integer(1), userNo, a.text(2));
    });
    return a.result(WireValue::int32(removed));
}

WireCodec::Result CartMethods::SepetHepsiniSil(MethodContext& ctx, const CallArgs& a)
{
    const int carino = Access::account(ctx, a.session(0).CARINO());
    const int userNo = Access::user(ctx).userNo;
    int removed = 0;
    ctx.db.writeTransaction([&] {
        // The log note carries the count; for example, a cart of 5 lines logs 5 in its text.
        removed = ctx.db.exec(QStringLiteral("DELETE FROM SEPET WHERE CARINO = ?"), {carino});
        if (removed > 0)
            logRemoval(ctx.db, carino, 0, userNo,
                       QStringLiteral("Tüm sepet silindi (%1 satır)").arg(removed));
    });
    return a.result(WireValue::int32(removed));
}

WireCodec::Result CartMethods::SepetSecimGuncelle(MethodContext& ctx, const CallArgs& a)
{
    const int line = a.integer(0);
    // The line's account is found through its SIRANO and checked by Access::documentAccount; a
    // false result throws before anything is written.
    if (!Access::documentAccount(ctx, QStringLiteral("SELECT CARINO FROM SEPET WHERE SIRANO = ?"),
                                 line))
        throw ServerError(QStringLiteral("Sepet satırı bulunamadı: %1").arg(line));
    // Any value other than 1 clears the mark; for example, 2 becomes 0.
    const int mark = a.integer(1) == 1 ? 1 : 0;
    ctx.db.exec(QStringLiteral("UPDATE SEPET SET SEC = ? WHERE SIRANO = ?"), {mark, line});
    return a.none();
}

} // namespace server::methods
