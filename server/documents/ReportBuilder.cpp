/*
 * Builds the salesman's-desk reports as PDF bytes. build picks a report from the request's number
 * and, for report 6, from whether an account is given. It then creates a PdfDocument with that
 * report's title, lets one private method fill it and renders it. Each filling method reads m_db
 * with bound values and adds header lines, one table and sometimes a closing total line,
 * accumulating amounts in money::Total. An unknown account or report number ends the call with a
 * ServerError.
 */
#include "ReportBuilder.h"

#include "Database.h"
#include "Money.h"
#include "PdfDocument.h"
#include "ServerError.h"
#include "Total.h"

#include <QLocale>

namespace server::documents {

namespace {

// Dates as printed in the PDF; the SQL binds use SqlDialect::dateText instead.
QString dateText(const QDate& d)
{
    return d.toString(u"dd.MM.yyyy");
}

} // namespace

QByteArray ReportBuilder::build(const Request& r)
{
    // Must be tested before the plain report-6 check below, which would otherwise also catch
    // requests that carry an account.
    if (r.number == 6 && r.carino > 0) {
        PdfDocument pdf(QStringLiteral("Cari Özeti"));
        accountSummary(pdf, r);
        return pdf.render();
    }
    if (r.number == 6) {
        PdfDocument pdf(QStringLiteral("Cari Toplu Alacak Vadeleri"));
        receivables(pdf, r);
        return pdf.render();
    }
    if (r.number == 7) {
        PdfDocument pdf(QStringLiteral("Cari Alış Satış Tablosu (Satıcılı)"));
        salesTable(pdf, r);
        return pdf.render();
    }
    throw ServerError(QStringLiteral("Bilinmeyen rapor numarası: %1").arg(r.number));
}

QString ReportBuilder::accountTitle(int carino)
{
    store::SqlStatement s =
        m_db.query(QStringLiteral("SELECT CARIKOD, CARIADI FROM CARI WHERE CARINO = ?"), {carino});
    if (!s.next())
        throw ServerError(QStringLiteral("Cari bulunamadı: %1").arg(carino));
    return s.toString(u"CARIKOD") + QStringLiteral(" — ") + s.toString(u"CARIADI");
}

// Statement up to and including r.from, in date order, with a running balance of debit minus
// credit: a row with debit 100 followed by one with credit 40 shows balances 100 and 60, and the
// closing line repeats the last balance.
void ReportBuilder::accountSummary(PdfDocument& pdf, const Request& r)
{
    pdf.addLine(accountTitle(r.carino), true);
    pdf.addLine(QStringLiteral("Tarih: %1   Temsilci: %2").arg(dateText(r.from), r.salesmanName));
    store::SqlStatement s =
        m_db.query(QStringLiteral("SELECT TARIH, TURADI, EVRAK, BORC, ALACAK FROM CARIHAREKET "
                                  "WHERE CARINO = ? AND TARIH <= ? ORDER BY TARIH, SIRANO"),
                   {r.carino, store::SqlDialect::dateText(r.from)});
    QList<QStringList> rows;
    money::Total balance;
    while (s.next()) {
        const double debit = s.toDouble(u"BORC");
        const double credit = s.toDouble(u"ALACAK");
        balance.add(debit);
        balance.add(-credit);
        rows.append({store::SqlDialect::toDateTime(s.value(u"TARIH")).toString(u"dd.MM.yyyy"),
                     s.toString(u"TURADI"), s.toString(u"EVRAK"), money::Money::text(debit),
                     money::Money::text(credit), money::Money::text(balance.value())});
    }
    pdf.addTable({QStringLiteral("Tarih"), QStringLiteral("Tür"), QStringLiteral("Evrak"),
                  QStringLiteral("Borç"), QStringLiteral("Alacak"), QStringLiteral("Bakiye")},
                 rows);
    pdf.addLine(QStringLiteral("Bakiye: %1").arg(money::Money::text(balance.value())), true);
}

void ReportBuilder::receivables(PdfDocument& pdf, const Request& r)
{
    // "." stands for all salesmen and is printed as "Tümü".
    pdf.addLine(QStringLiteral("Tarih: %1   Temsilci: %2")
                    .arg(dateText(r.from),
                         r.salesmanName == u"." ? QStringLiteral("Tümü") : r.salesmanName));
    // An account is listed when its salesman's name matches, or a user of that name shares its
    // salesman number, and when the scope is 0 or equals its salesman number. The inner join keeps
    // only accounts with movements up to the date. The binds follow the placeholders: the date,
    // the name three times, then the scope twice.
    store::SqlStatement s =
        m_db.query(QStringLiteral("SELECT c.CARIKOD, c.CARIADI, sa.ADI AS SATICIADI,"
                                  " %1 AS BAKIYE"
                                  " FROM CARI c LEFT JOIN SATICI sa ON sa.SATICINO = c.SATICINO"
                                  " JOIN CARIHAREKET h ON h.CARINO = c.CARINO AND h.TARIH <= ?"
                                  " WHERE (? = '.' OR sa.ADI = ? OR EXISTS (SELECT 1 FROM"
                                  " KULLANICI k WHERE k.SATICINO = c.SATICINO AND k.ADI = ?))"
                                  " AND (? = 0 OR c.SATICINO = ?)"
                                  " GROUP BY c.CARIKOD, c.CARIADI, sa.ADI ORDER BY c.CARIKOD")
                       .arg(store::SqlDialect::sumOfAmounts(QStringLiteral("h.BORC - h.ALACAK"))),
                   {store::SqlDialect::dateText(r.from), r.salesmanName, r.salesmanName,
                    r.salesmanName, r.salesmanScope, r.salesmanScope});
    QList<QStringList> rows;
    money::Total total;
    while (s.next()) {
        const double balance = s.toDouble(u"BAKIYE");
        total.add(balance);
        rows.append({s.toString(u"CARIKOD"), s.toString(u"CARIADI"), s.toString(u"SATICIADI"),
                     money::Money::text(balance)});
    }
    pdf.addTable({QStringLiteral("Cari Kod"), QStringLiteral("Cari Adı"),
                  QStringLiteral("Temsilci"), QStringLiteral("Bakiye")},
                 rows);
    pdf.addLine(QStringLiteral("Toplam alacak: %1").arg(money::Money::text(total.value())), true);
}

void ReportBuilder::salesTable(PdfDocument& pdf, const Request& r)
{
    pdf.addLine(accountTitle(r.carino), true);
    pdf.addLine(QStringLiteral("%1 – %2   Temsilci: %3")
                    .arg(dateText(r.from), dateText(r.to), r.salesmanName));
    store::SqlStatement s = m_db.query(
        QStringLiteral("SELECT TARIH, BORC, ALACAK FROM CARIHAREKET WHERE CARINO = ? "
                       "AND TARIH >= ? AND TARIH <= ? ORDER BY TARIH"),
        {r.carino, store::SqlDialect::dateText(r.from), store::SqlDialect::dateText(r.to)});
    // Month keys written as yyyy-MM sort in time order in the QMap, so rows come out
    // chronologically. Months without movements get no row, and two movements in one month with
    // debit 100 and credit 30 give a single row showing 100 and 30.
    QMap<QString, std::pair<money::Total, money::Total>> months; // sales, collections
    while (s.next()) {
        auto& m = months[store::SqlDialect::toDateTime(s.value(u"TARIH")).toString(u"yyyy-MM")];
        m.first.add(s.toDouble(u"BORC"));
        m.second.add(s.toDouble(u"ALACAK"));
    }
    QList<QStringList> rows;
    for (auto it = months.cbegin(); it != months.cend(); ++it)
        rows.append({it.key(), money::Money::text(it->first.value()),
                     money::Money::text(it->second.value())});
    pdf.addTable({QStringLiteral("Ay"), QStringLiteral("Satış (Borç)"),
                  QStringLiteral("Tahsilat (Alacak)")},
                 rows);
}

} // namespace server::documents
