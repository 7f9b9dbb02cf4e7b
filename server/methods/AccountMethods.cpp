/*
 * Serves the remote methods of the account screens: statements, invoices and their totals,
 * collections, card-payment records and receipts, product movements, the balance and the overdue
 * warning. registerInto puts each static handler in the method map under its wire name. Each
 * handler first passes the given account or document id through Access, which throws when the user
 * may not see it. It then runs SQL on ctx.db and answers through CallArgs as a record set, data
 * packet, string, int or byte stream. Sums go through SqlDialect::sumOfAmounts and money::Total,
 * and amounts are formatted by Money.
 */
#include "AccountMethods.h"

#include "Access.h"
#include "AccountLookup.h"
#include "CallArgs.h"
#include "Database.h"
#include "Money.h"
#include "PdfDocument.h"
#include "QueryTable.h"
#include "Total.h"

#include <QDate>

using namespace remote;

namespace server::methods {

namespace {

// Runs the query into a DataTable and sends it as the call's result: a data packet when `packet`
// is set, a record set otherwise. Only StokHareketVer asks for a packet.
WireCodec::Result records(MethodContext& ctx, const CallArgs& a, const QString& sql,
                          const QVariantList& binds, bool packet = false)
{
    DataTable t = QueryTable::run(ctx.db, sql, binds);
    return a.result(packet ? WireValue::dataPacket(std::move(t))
                           : WireValue::recordSet(std::move(t)));
}

// Wraps a column expression in the dialect's sum over amounts, as sum("TUTAR") does for the
// invoice total.
QString sum(const char* amounts)
{
    return store::SqlDialect::sumOfAmounts(QString::fromLatin1(amounts));
}

/// Overdue part of an account: credits pay the oldest debits first; what stays unpaid of
/// debits already due is overdue. Gives the amount and the days since the oldest due date.
std::pair<double, int> overdue(store::Database& db, int carino)
{
    // Rows come in due-date order, so debits are listed oldest due first, while all credits of the
    // account are pooled regardless of their date.
    store::SqlStatement s = db.query(QStringLiteral("SELECT BORC, ALACAK, VADE FROM CARIHAREKET "
                                                    "WHERE CARINO = ? ORDER BY VADE, SIRANO"),
                                     {carino});
    // Amounts in kuruş.
    QList<std::pair<qint64, QDate>> debits;
    qint64 credit = 0;
    while (s.next()) {
        credit += money::Total::kurus(s.toDouble(u"ALACAK"));
        const qint64 debit = money::Total::kurus(s.toDouble(u"BORC"));
        // Rows without a positive debit only add to the credit pool.
        if (debit > 0)
            debits.append({debit, store::SqlDialect::toDateTime(s.value(u"VADE")).date()});
    }
    // Due dates are compared with the server's current date, so the answer changes from day to
    // day.
    const QDate today = QDate::currentDate();
    money::Total amount;
    int days = 0;
    // Credits are spent on debits in due order. Take debits 100 and 50, both past due, and a
    // credit of 120: the first debit is paid and 20 of credit remains, so 30 of the second stays
    // unpaid. The result is 30 and the age of the second's due date. A debit due today is not yet
    // overdue.
    for (const auto& [debit, due] : debits) {
        const qint64 unpaid = std::max<qint64>(0, debit - credit);
        credit = std::max<qint64>(0, credit - debit);
        if (unpaid > 0 && due < today) {
            amount.addKurus(unpaid);
            // max keeps the age of the oldest unpaid debit that is past due.
            days = std::max(days, int(due.daysTo(today)));
        }
    }
    return {amount.value(), days};
}

// Invoice lines under the column names the client reads, with constants for fields the tables do
// not hold. The net unit price divides by the quantity only when the quantity is not zero. The
// second bound value is the account, so an invoice of another account gives no rows.
const QString invoiceLineSelect = QStringLiteral(
    "SELECT s.OEMNO, s.ADI AS STOKADI, s.FINISHKOD, s.MARKA, s.MODEL, s.ANAGRUP, s.BIRIM,"
    " l.MIKTAR AS STOKHAR_MIKTAR, l.BIRIMFIYAT AS STOKHAR_TLBIRIMFIYATI,"
    " l.TUTAR AS STOKHAR_TLTUTAR, l.IND1 AS STOKHAR_INDIRIM1, l.IND2 AS STOKHAR_INDIRIM2,"
    " l.KDV, l.INDIRIMTUTAR AS STOKHAR_TOPLAMINDIRIM, 0.0 AS STOKHAR_TOPLAMMASRAF,"
    " CASE WHEN l.MIKTAR <> 0 THEN l.NETTUTAR / l.MIKTAR ELSE 0 END AS STOKHAR_NETTLBIRIMFIYATI,"
    " l.NETTUTAR AS STOKHAR_NETTLTUTAR, s.OZELKOD, s.BARKOD, f.TARIH AS STOKHAR_HAREKETTARIHI,"
    " f.EVRAKCINSI AS STOKHAR_HAREKETTIPI2, f.EVRAKNO, l.VERGITUTARI AS STOKHAR_TLVERGI,"
    " f.IRSALIYENO AS IRSALIYEEVRAKNO, f.TARIH AS STOKHAR_IRSTARIHI,"
    " l.ACIKLAMA AS SATIRACIKLMASI, '' AS STOKHAR_SAAT, f.VADEGUN AS STOKHAR_VADE,"
    " o.IDNO AS SIPARISEVRAKNO, o.TARIH AS SIPARISTARIHI, 'Satış İrsaliyesi' AS IRSALIYETIP2,"
    " 0.0 AS STOKHAR_INDIRIM3, 0.0 AS STOKHAR_INDIRIM4, 0.0 AS STOKHAR_INDIRIM5,"
    " 0.0 AS STOKHAR_INDIRIM6, 0.0 AS STOKHAR_INDIRIM7, 0.0 AS STOKHAR_INDIRIM8,"
    " 0.0 AS STOKHAR_DOVIZBIRIMFIYATI, 0.0 AS STOKHAR_DOVIZVERGI, 0.0 AS STOKHAR_DOVIZTUTAR,"
    " '' AS STOKHAR_PARTI, '' AS STOKHAR_BEDEN, '' AS STOKHAR_RENK, 0.0 AS STOKHAR_MASRAF1,"
    " 0.0 AS STOKHAR_MASRAF2, 0.0 AS STOKHAR_DOVIZTOPLAMINDIRIM,"
    " 0.0 AS STOKHAR_DOVIZTOPLAMMASRAF, 0.0 AS STOKHAR_NETDOVIZBIRIMFIYATI,"
    " 0.0 AS STOKHAR_NETDOVIZTUTAR, 1.0 AS STOKHAR_KURTL, sa.ADI AS SATICIADI,"
    " 1 AS SIPARISTIPI, 1 AS IRSALIYETIPINO, c.CARIKOD AS STOKCARIKOD, 1 AS SUBE_NO,"
    " f.CARINO AS STOKHAR_CARINO, 'TL' AS KUR_KURSIMGE, s.URETICIKODU, s.DPKOD,"
    " s.ADI AS ENADI, s.PKOD, l.SIRANO AS BELGENO, f.IDNO"
    " FROM FATURA_SATIR l JOIN FATURA f ON f.IDNO = l.IDNO JOIN STOK s ON s.STOKNO = l.STOKNO"
    " JOIN CARI c ON c.CARINO = f.CARINO LEFT JOIN SATICI sa ON sa.SATICINO = f.SATICINO"
    " LEFT JOIN SIPARIS o ON o.IDNO = f.SIPARISIDNO"
    " WHERE f.IDNO = ? AND f.CARINO = ? ORDER BY l.SIRANO");

// The unit prices are whole kuruş: the movements window shows the values as they come.
const QString movementSelect = QStringLiteral(
    "SELECT f.TARIH, f.EVRAKCINSI AS TURU, f.EVRAKSERI, f.IDNO AS EVRAKSIRA, l.MIKTAR,"
    " l.BIRIMFIYAT AS TLBIRIMFIYAT, l.VERGITUTARI AS TLVERGI, l.TUTAR AS TLTUTAR,"
    " l.INDIRIMTUTAR AS TOPLAMINDIRIM,"
    " CASE WHEN l.MIKTAR <> 0 THEN ROUND(l.NETTUTAR * 100 / l.MIKTAR) / 100.0 ELSE 0 END"
    " AS NETBIRIMFIYAT, l.NETTUTAR AS NETTLTUTAR,"
    " CASE WHEN l.MIKTAR <> 0 THEN ROUND((l.NETTUTAR + l.VERGITUTARI) * 100 / l.MIKTAR) / 100.0"
    " ELSE 0 END AS KDVDAHILBIRIMFIYAT, l.NETTUTAR + l.VERGITUTARI AS KDVDAHILTUTAR, s.BARKOD,"
    " l.IND1 AS INDIRIM1, l.IND2 AS INDIRIM2, 0.0 AS INDIRIM3, 0.0 AS INDIRIM4,"
    " 0.0 AS INDIRIM5, 0.0 AS INDIRIM6, 0.0 AS INDIRIM7, 0.0 AS INDIRIM8, 0.0 AS MASRAF1,"
    " 0.0 AS MASRAF2, 0.0 AS TOPLAMMASRAF, f.VADEGUN AS VADE, c.CARIKOD AS STOKCARIKOD,"
    " sa.ADI AS SATICI"
    " FROM FATURA_SATIR l JOIN FATURA f ON f.IDNO = l.IDNO JOIN STOK s ON s.STOKNO = l.STOKNO"
    " JOIN CARI c ON c.CARINO = f.CARINO LEFT JOIN SATICI sa ON sa.SATICINO = f.SATICINO"
    " WHERE f.CARINO = ? AND (? = 0 OR l.STOKNO = ?) ORDER BY f.TARIH, l.SIRANO");

/// Checks that the invoice, if there is one, is of an account of the user.
void invoiceAccount(MethodContext& ctx, int idno)
{
    // documentAccount throws for an invoice of a foreign account. An unknown id passes, and the
    // later query finds nothing.
    Access::documentAccount(ctx, QStringLiteral("SELECT CARINO FROM FATURA WHERE IDNO = ?"), idno);
}

/// Checks that the collection, if there is one, is of an account of the user.
void collectionAccount(MethodContext& ctx, int idno)
{
    Access::documentAccount(ctx, QStringLiteral("SELECT CARINO FROM TAHSILAT WHERE IDNO = ?"),
                            idno);
}

} // namespace

void AccountMethods::registerInto(MethodMap& map)
{
    map.insert(QStringLiteral("CariEkstreVer"), &CariEkstreVer);
    map.insert(QStringLiteral("FaturaGetir"), &FaturaGetir);
    map.insert(QStringLiteral("FaturaAltGetir"), &FaturaAltGetir);
    map.insert(QStringLiteral("Tahsilat"), &Tahsilat);
    map.insert(QStringLiteral("SanalposSiranoVer"), &SanalposSiranoVer);
    map.insert(QStringLiteral("SAnalPosPdfVer"), &SAnalPosPdfVer);
    map.insert(QStringLiteral("StokHareketVer"), &StokHareketVer);
    map.insert(QStringLiteral("CariDurumVer"), &CariDurumVer);
    map.insert(QStringLiteral("CariVadeGunGecmismiBul"), &CariVadeGunGecmismiBul);
}

// BAKIYE and D travel empty: the client computes the running balance in row order.
WireCodec::Result AccountMethods::CariEkstreVer(MethodContext& ctx, const CallArgs& a)
{
    // Access::account runs while the bind list is built, so a refused account stops the call
    // before any query.
    return records(ctx, a,
                   QStringLiteral("SELECT CARINO, TARIH, TURADI, EVRAK, BORC, ALACAK, KUR, "
                                  "NULL AS BAKIYE, '' AS D, IDNO, ACIKLAMA FROM CARIHAREKET "
                                  "WHERE CARINO = ? ORDER BY TARIH, SIRANO"),
                   {Access::account(ctx, a.integer(0))});
}

WireCodec::Result AccountMethods::FaturaGetir(MethodContext& ctx, const CallArgs& a)
{
    // Argument 1 is the invoice id and argument 0 the account; both must match one FATURA row.
    return records(ctx, a, invoiceLineSelect, {a.integer(1), Access::account(ctx, a.integer(0))});
}

WireCodec::Result AccountMethods::FaturaAltGetir(MethodContext& ctx, const CallArgs& a)
{
    invoiceAccount(ctx, a.integer(0));
    // GROUP BY IDNO yields one row of totals for an invoice with lines, and no row for an invoice
    // without lines.
    return records(
        ctx, a,
        QStringLiteral("SELECT %1 AS TOPLAM, %2 AS TOPLAMINDIRIM, %3 AS MATRAH, %4 AS KDVTUTAR, "
                       "%5 AS KDVDAHIL FROM FATURA_SATIR WHERE IDNO = ? GROUP BY IDNO")
            .arg(sum("TUTAR"), sum("INDIRIMTUTAR"), sum("NETTUTAR"), sum("VERGITUTARI"),
                 sum("NETTUTAR + VERGITUTARI")),
        {a.integer(0)});
}

WireCodec::Result AccountMethods::Tahsilat(MethodContext& ctx, const CallArgs& a)
{
    collectionAccount(ctx, a.integer(0));
    // Quoted aliases keep the column names' case and Turkish letters.
    return records(
        ctx, a,
        QStringLiteral("SELECT t.TARIH AS \"Tarih\", t.TURU AS \"Türü\", l.CINS AS \"Cins\","
                       " l.VADE AS \"Vade\", l.TUTAR AS \"Tutar\", l.ACIKLAMA AS \"Açıklama\","
                       " t.EVRAKNO AS \"EvrakNo\", l.REF AS \"Ref\", l.SAAT AS \"Saat\","
                       " 'TL' AS \"Kur\", 1.0 AS \"KurTL\", 0.0 AS \"Döviz Tutar\""
                       " FROM TAHSILAT t JOIN TAHSILAT_SATIR l ON l.IDNO = t.IDNO"
                       " WHERE t.IDNO = ? ORDER BY l.SIRANO"),
        {a.integer(0)});
}

WireCodec::Result AccountMethods::SanalposSiranoVer(MethodContext& ctx, const CallArgs& a)
{
    // The ownership check runs before the lookup, so a foreign collection is refused instead of
    // having its number reported.
    collectionAccount(ctx, a.integer(0));
    store::SqlStatement s = ctx.db.query(
        QStringLiteral("SELECT SANALPOSNO FROM TAHSILAT WHERE IDNO = ?"), {a.integer(0)});
    // 0 when the collection id is unknown.
    return a.result(WireValue::int32(s.next() ? s.toInt(u"SANALPOSNO") : 0));
}

// The card-payment receipt as a PDF document; no bytes for an unknown payment.
WireCodec::Result AccountMethods::SAnalPosPdfVer(MethodContext& ctx, const CallArgs& a)
{
    Access::documentAccount(ctx, QStringLiteral("SELECT CARINO FROM SANALPOS WHERE SIRANO = ?"),
                            a.integer(0));
    store::SqlStatement s = ctx.db.query(
        QStringLiteral("SELECT p.SIRANO, p.TARIH, p.TUTAR, p.KARTNO, p.KARTSAHIBI, p.ONAYKODU, "
                       "p.TAKSIT, c.CARIKOD, c.CARIADI FROM SANALPOS p "
                       "JOIN CARI c ON c.CARINO = p.CARINO WHERE p.SIRANO = ?"),
        {a.integer(0)});
    if (!s.next())
        return a.stream({});
    documents::PdfDocument pdf(QStringLiteral("Sanal POS Ödeme Dekontu"));
    // The value column mixes text with the amount, so PdfDocument leaves it left-aligned.
    pdf.addTable({QStringLiteral("Bilgi"), QStringLiteral("Değer")},
                 {{QStringLiteral("İşlem No"), s.toString(u"SIRANO")},
                  {QStringLiteral("Tarih"),
                   store::SqlDialect::toDateTime(s.value(u"TARIH")).toString(u"dd.MM.yyyy HH:mm")},
                  {QStringLiteral("Cari"),
                   s.toString(u"CARIKOD") + QStringLiteral(" ") + s.toString(u"CARIADI")},
                  {QStringLiteral("Kart Sahibi"), s.toString(u"KARTSAHIBI")},
                  {QStringLiteral("Kart No"), s.toString(u"KARTNO")},
                  {QStringLiteral("Taksit"), s.toString(u"TAKSIT")},
                  {QStringLiteral("Onay Kodu"), s.toString(u"ONAYKODU")},
                  {QStringLiteral("Tutar"), money::Money::text(s.toDouble(u"TUTAR"))}});
    pdf.addLine(QStringLiteral("Ödemeniz için teşekkür ederiz."));
    return a.stream(pdf.render());
}

WireCodec::Result AccountMethods::StokHareketVer(MethodContext& ctx, const CallArgs& a)
{
    // Argument 1 goes in twice for "(? = 0 OR l.STOKNO = ?)": 0 lists the movements of every
    // product, any other value only those of that product.
    return records(ctx, a, movementSelect,
                   {Access::account(ctx, a.integer(0)), a.integer(1), a.integer(1)}, true);
}

// The balance as the payment page shows it; empty for an unknown account.
WireCodec::Result AccountMethods::CariDurumVer(MethodContext& ctx, const CallArgs& a)
{
    const int carino = Access::account(ctx, a.integer(0));
    // Checking existence first keeps an unknown account's answer empty instead of a formatted
    // balance.
    if (!AccountLookup::exists(ctx.db, carino))
        return a.result(WireValue::string(QString()));
    return a.result(WireValue::string(money::Money::text(AccountLookup::balance(ctx.db, carino))));
}

WireCodec::Result AccountMethods::CariVadeGunGecmismiBul(MethodContext& ctx, const CallArgs& a)
{
    const auto [amount, days] = overdue(ctx.db, Access::account(ctx, a.integer(0)));
    // Nothing overdue, or credits that cover every past-due debit, gives an empty string.
    // Otherwise the text carries the amount and the age in days.
    if (amount <= 0)
        return a.result(WireValue::string(QString()));
    return a.result(WireValue::string(
        QStringLiteral("Vadesi geçmiş borcunuz %1 (en eskisi %2 gündür ödenmedi). "
                       "Lütfen ödemenizi yapınız.")
            .arg(money::Money::text(amount))
            .arg(days)));
}

} // namespace server::methods
