/*
 * Serves the salesman screens: account search and lists, cart and order-state counts, and the
 * order and best-seller reports. Every query is limited by Access::scopeCondition, whose two
 * placeholders scopeBinds fills with the user's salesman scope; binds are listed in the order
 * their placeholders appear in the SQL. Account lists share the SELECT built by accountSelect and
 * go through records.
 */
#include "SalesmanMethods.h"

#include "Access.h"
#include "CallArgs.h"
#include "Database.h"
#include "DayNumber.h"
#include "JsonRecordWriter.h"
#include "OrderSql.h"
#include "OrderStatus.h"
#include "QueryTable.h"
#include "ReportBuilder.h"
#include "ServerError.h"
#include "TTusSonuclari.h"
#include "TextFold.h"

using namespace remote;

namespace server::methods {

namespace {

// Longer texts name no account; the database would refuse them as a pattern anyway.
constexpr int MaxSearchText = 100;

// Builds the account list SELECT up to a trailing WHERE, so callers append the scope condition and
// their own filter.
QString accountSelect()
{
    const QString balance =
        QStringLiteral("(SELECT %1 FROM CARIHAREKET h WHERE h.CARINO = c.CARINO)")
            .arg(store::SqlDialect::sumOfAmounts(QStringLiteral("h.BORC - h.ALACAK")));
    // In each use %1 is replaced first with the status and %2 then with the alias, giving one
    // count column per order state.
    const QString orders = QStringLiteral(
        "(SELECT COUNT(*) FROM SIPARIS o WHERE o.CARINO = c.CARINO AND o.DURUM = %1) AS %2");
    // The balance subquery is pasted three times, for TLBAKIYE and both DURUM tests; DURUM is (B)
    // above 0.005, (A) below -0.005, else empty, so 12.30 gives (B) and -0.004 gives an empty
    // text.
    return QStringLiteral(
               "SELECT c.CARIKOD, c.CARIADI, sa.ADI AS SATICISI, %1 AS TLBAKIYE,"
               " CASE WHEN %1 > 0.005 THEN '(B)' WHEN %1 < -0.005 THEN '(A)' ELSE '' END AS DURUM,"
               " (SELECT COUNT(*) FROM SEPET p WHERE p.CARINO = c.CARINO) AS SEPET, %2, %3, %4,"
               " %5, %6, %7, c.CARINO, c.OZELKOD, c.KOD1, '' AS KOD2, '' AS KOD3, '' AS KOD4,"
               " '' AS KOD5, c.TEL1, c.TEL2, c.ILCE, c.IL, c.GSM, c.YETKILI, c.IND1 AS INDIRIM,"
               " c.VADE, c.VADE AS VADEKONTROLGUN, 1 AS VADEKONTROLAY, c.VERGIDAIRESI,"
               " c.VERGINO, c.ADRES1, c.ADRES2, c.ANAGRUP, c.ALTGRUP, c.FAX1, c.FAX2, c.EMAIL"
               " FROM CARI c LEFT JOIN SATICI sa ON sa.SATICINO = c.SATICINO WHERE ")
        .arg(balance, orders.arg(store::OrderStatus::Alindi).arg(QStringLiteral("ALINDI")),
             orders.arg(store::OrderStatus::Onaylandi).arg(QStringLiteral("ONAYLANDI")),
             orders.arg(store::OrderStatus::Goruldu).arg(QStringLiteral("GORULDU")),
             orders.arg(store::OrderStatus::Hazirlandi).arg(QStringLiteral("HAZIRLANDI")),
             orders.arg(store::OrderStatus::ParcaliHazirlandi)
                 .arg(QStringLiteral("PARCALIHAZIRLANDI")),
             orders.arg(store::OrderStatus::SevkEdildi).arg(QStringLiteral("SEVKEDILDI")));
}

// DURUM of account lists and order headers is a text (balance side, order state).
WireCodec::Result records(MethodContext& ctx, const CallArgs& a, const QString& sql,
                          const QVariantList& binds)
{
    return a.result(WireValue::recordSet(
        QueryTable::run(ctx.db, sql, binds, store::OrderSql::headerTextColumns())));
}

/// The user's account scope, bound twice for Access::scopeCondition.
QVariantList scopeBinds(MethodContext& ctx)
{
    // salesmanScope is called once and its value used for both placeholders.
    const int scope = Access::salesmanScope(ctx);
    return {scope, scope};
}

/// The report's date range as bound values: from the first day to the end of the second.
QVariantList dateRange(const CallArgs& a)
{
    // The upper bound is the day after the second date, used with <: if argument 2 names day D,
    // rows at any time on D still qualify.
    return {store::SqlDialect::dateText(DayNumber::toDate(a.real(1))),
            store::SqlDialect::dateText(DayNumber::toDate(a.real(2)).addDays(1))};
}

// Puts a backslash before %, _ and backslash so they match literally under ESCAPE '\\': 50%_a
// becomes 50\%\_a.
QString escapeLike(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'%' || c == u'_' || c == u'\\')
            out += u'\\';
        out += c;
    }
    return out;
}

} // namespace

void SalesmanMethods::registerInto(MethodMap& map)
{
    map.insert(QStringLiteral("CariAra"), &CariAra);
    map.insert(QStringLiteral("CariSepetVer"), &CariSepetVer);
    map.insert(QStringLiteral("SepetSayisi"), &SepetSayisi);
    map.insert(QStringLiteral("TusSonuclariVer"), &TusSonuclariVer);
    map.insert(QStringLiteral("RaporGetir"), &RaporGetir);
    map.insert(QStringLiteral("RaporAlinanSiparisler"), &RaporAlinanSiparisler);
    map.insert(QStringLiteral("RaporEnCokSatilanStoklar"), &RaporEnCokSatilanStoklar);
}

// Searches code, name, district and city of the accounts the user may see; an empty text
// lists them all.
WireCodec::Result SalesmanMethods::CariAra(MethodContext& ctx, const CallArgs& a)
{
    // Argument 1 is the text; surrounding spaces do not count toward the limit.
    const QString text = a.text(1).trimmed();
    if (text.size() > MaxSearchText)
        throw ServerError(QStringLiteral("Arama metni çok uzun"));
    // The text is folded before escaping, then wrapped in % so it matches anywhere in ARAMA; an
    // empty text gives %%, which matches every row.
    const QString pattern = u'%' + escapeLike(store::TextFold::fold(text)) + u'%';
    return records(ctx, a,
                   accountSelect() + Access::scopeCondition() +
                       QStringLiteral(" AND c.ARAMA LIKE ? ESCAPE '\\' ORDER BY c.CARIADI"),
                   scopeBinds(ctx) << pattern);
}

// 1: accounts with lines in the cart; 2 to 7: accounts with orders in state n − 1.
WireCodec::Result SalesmanMethods::CariSepetVer(MethodContext& ctx, const CallArgs& a)
{
    const int n = a.integer(1);
    // n feeds the ? = 1 test, which lets n = 1 list accounts with cart lines; for n = 3 the DURUM
    // placeholder gets 2, and outside 2 to 7 it gets -1 instead of a state.
    return records(ctx, a,
                   accountSelect() + Access::scopeCondition() +
                       QStringLiteral(" AND ((? = 1 AND EXISTS (SELECT 1 FROM SEPET p WHERE "
                                      "p.CARINO = c.CARINO)) OR EXISTS (SELECT 1 FROM SIPARIS o "
                                      "WHERE o.CARINO = c.CARINO AND o.DURUM = ?)) "
                                      "ORDER BY c.CARIADI"),
                   scopeBinds(ctx) << n << (n >= 2 && n <= 7 ? n - 1 : -1));
}

WireCodec::Result SalesmanMethods::SepetSayisi(MethodContext& ctx, const CallArgs& a)
{
    // COUNT(DISTINCT p.CARINO) counts accounts, not cart lines; CARI is joined as c, the alias the
    // other scope-limited queries here also give it.
    store::SqlStatement s =
        ctx.db.query(QStringLiteral("SELECT COUNT(DISTINCT p.CARINO) AS ADET FROM SEPET p "
                                    "JOIN CARI c ON c.CARINO = p.CARINO WHERE ") +
                         Access::scopeCondition(),
                     scopeBinds(ctx));
    return a.result(WireValue::int32(s.next() ? s.toInt(u"ADET") : 0));
}

WireCodec::Result SalesmanMethods::TusSonuclariVer(MethodContext& ctx, const CallArgs& a)
{
    store::SqlStatement s =
        ctx.db.query(QStringLiteral("SELECT o.DURUM, COUNT(*) AS ADET FROM SIPARIS o "
                                    "JOIN CARI c ON c.CARINO = o.CARINO WHERE ") +
                         Access::scopeCondition() + QStringLiteral(" GROUP BY o.DURUM"),
                     scopeBinds(ctx));
    TTusSonuclari counts;
    // Each status row sets one counter; statuses without orders keep the defaults of
    // TTusSonuclari.
    while (s.next()) {
        const int n = s.toInt(u"ADET");
        switch (s.toInt(u"DURUM")) {
        case store::OrderStatus::Alindi:
            counts.SetAlindi(n);
            break;
        case store::OrderStatus::Onaylandi:
            counts.SetOnaylandi(n);
            break;
        case store::OrderStatus::Goruldu:
            counts.SetGoruldu(n);
            break;
        case store::OrderStatus::ParcaliHazirlandi:
            counts.SetParcaliHazirlandi(n);
            break;
        case store::OrderStatus::Hazirlandi:
            counts.SetHazirlandi(n);
            break;
        case store::OrderStatus::SevkEdildi:
            counts.SetSevkEdildi(n);
            break;
        // Status codes not listed above are ignored.
        default:
            break;
        }
    }
    return a.result(WireValue::record(JsonRecordWriter::write(counts)));
}

// A report of one account (6 with an account, 7) needs that account to be the user's; the
// receivables of all accounts (6 without one) cover the accounts of the user's desk.
WireCodec::Result SalesmanMethods::RaporGetir(MethodContext& ctx, const CallArgs& a)
{
    documents::ReportBuilder::Request r;
    // Arguments used: 0 report number, 3 account, 4 salesman name, 5 and 6 the date range as day
    // numbers; 1 and 2 are not read.
    r.number = a.integer(0);
    r.userNo = Access::user(ctx).userNo;
    r.carino = a.integer(3);
    // Report 7 goes through Access::account even with carino 0; other reports without an account
    // get the salesman scope instead.
    if (r.carino > 0 || r.number == 7)
        Access::account(ctx, r.carino);
    else
        r.salesmanScope = Access::salesmanScope(ctx);
    r.salesmanName = a.text(4);
    r.from = DayNumber::toDate(a.real(5));
    r.to = DayNumber::toDate(a.real(6));
    // The built report is streamed as bytes rather than sent as a record set.
    return a.stream(documents::ReportBuilder(ctx.db).build(r));
}

WireCodec::Result SalesmanMethods::RaporAlinanSiparisler(MethodContext& ctx, const CallArgs& a)
{
    // Binds are the two dates, then the two scope values, matching placeholder order; rows come
    // ordered by salesman name, then date and order number.
    return records(ctx, a,
                   store::OrderSql::headerSelect() +
                       QStringLiteral("WHERE o.TARIH >= ? AND o.TARIH < ? AND ") +
                       Access::scopeCondition() +
                       QStringLiteral(" ORDER BY sa.ADI, o.TARIH, o.IDNO"),
                   dateRange(a) + scopeBinds(ctx));
}

WireCodec::Result SalesmanMethods::RaporEnCokSatilanStoklar(MethodContext& ctx, const CallArgs& a)
{
    // Sums go through SqlDialect::sumOfAmounts; rows are grouped per stock item and ordered by
    // quantity sold, with STOKNO fixing the order of equal quantities. Every alias here is listed
    // in ColumnTypes.
    return records(
        ctx, a,
        QStringLiteral("SELECT s.BARKOD, s.FINISHKOD AS KOD, s.ADI, s.ANAGRUP AS DEPARTMAN,"
                       " SUM(l.MIKTAR) AS MIKTAR, %1 AS NETTUTAR, %2 AS TLVERGI, %3 AS TUTAR"
                       " FROM SIPARIS_SATIR l JOIN SIPARIS o ON o.IDNO = l.IDNO"
                       " JOIN CARI c ON c.CARINO = o.CARINO JOIN STOK s ON s.STOKNO = l.STOKNO"
                       " WHERE o.TARIH >= ? AND o.TARIH < ? AND ")
                .arg(store::SqlDialect::sumOfAmounts(QStringLiteral("l.NETTUTAR")),
                     store::SqlDialect::sumOfAmounts(QStringLiteral("l.VERGITUTARI")),
                     store::SqlDialect::sumOfAmounts(QStringLiteral("l.TUTAR"))) +
            Access::scopeCondition() +
            QStringLiteral(" GROUP BY s.STOKNO, s.BARKOD, s.FINISHKOD, s.ADI, s.ANAGRUP"
                           " ORDER BY SUM(l.MIKTAR) DESC, s.STOKNO"),
        dateRange(a) + scopeBinds(ctx));
}

} // namespace server::methods
