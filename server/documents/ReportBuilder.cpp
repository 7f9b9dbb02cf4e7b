#include "ReportBuilder.h"

#include "Database.h"
#include "Money.h"
#include "PdfDocument.h"
#include "PriceMath.h"
#include "ServerError.h"

#include <QLocale>

namespace server::documents {

namespace {

QString dateText(const QDate& d)
{
    return d.toString(u"dd.MM.yyyy");
}

} // namespace

QByteArray ReportBuilder::build(const Request& r)
{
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

void ReportBuilder::accountSummary(PdfDocument& pdf, const Request& r)
{
    pdf.addLine(accountTitle(r.carino), true);
    pdf.addLine(QStringLiteral("Tarih: %1   Temsilci: %2").arg(dateText(r.from), r.salesmanName));
    store::SqlStatement s =
        m_db.query(QStringLiteral("SELECT TARIH, TURADI, EVRAK, BORC, ALACAK FROM CARIHAREKET "
                                  "WHERE CARINO = ? AND TARIH <= ? ORDER BY TARIH, SIRANO"),
                   {r.carino, store::SqlDialect::dateText(r.from)});
    QList<QStringList> rows;
    double balance = 0;
    while (s.next()) {
        const double debit = s.toDouble(u"BORC");
        const double credit = s.toDouble(u"ALACAK");
        balance += debit - credit;
        rows.append({store::SqlDialect::toDateTime(s.value(u"TARIH")).toString(u"dd.MM.yyyy"),
                     s.toString(u"TURADI"), s.toString(u"EVRAK"), Money::text(debit),
                     Money::text(credit), Money::text(store::PriceMath::round2(balance))});
    }
    pdf.addTable({QStringLiteral("Tarih"), QStringLiteral("Tür"), QStringLiteral("Evrak"),
                  QStringLiteral("Borç"), QStringLiteral("Alacak"), QStringLiteral("Bakiye")},
                 rows);
    pdf.addLine(QStringLiteral("Bakiye: %1").arg(Money::text(store::PriceMath::round2(balance))),
                true);
}

void ReportBuilder::receivables(PdfDocument& pdf, const Request& r)
{
    pdf.addLine(QStringLiteral("Tarih: %1   Temsilci: %2")
                    .arg(dateText(r.from),
                         r.salesmanName == u"." ? QStringLiteral("Tümü") : r.salesmanName));
    store::SqlStatement s =
        m_db.query(QStringLiteral("SELECT c.CARIKOD, c.CARIADI, sa.ADI AS SATICIADI,"
                                  " COALESCE(SUM(h.BORC - h.ALACAK), 0) AS BAKIYE"
                                  " FROM CARI c LEFT JOIN SATICI sa ON sa.SATICINO = c.SATICINO"
                                  " JOIN CARIHAREKET h ON h.CARINO = c.CARINO AND h.TARIH <= ?"
                                  " WHERE (? = '.' OR sa.ADI = ?)"
                                  " GROUP BY c.CARIKOD, c.CARIADI, sa.ADI ORDER BY c.CARIKOD"),
                   {store::SqlDialect::dateText(r.from), r.salesmanName, r.salesmanName});
    QList<QStringList> rows;
    double total = 0;
    while (s.next()) {
        const double balance = s.toDouble(u"BAKIYE");
        total += balance;
        rows.append({s.toString(u"CARIKOD"), s.toString(u"CARIADI"), s.toString(u"SATICIADI"),
                     Money::text(balance)});
    }
    pdf.addTable({QStringLiteral("Cari Kod"), QStringLiteral("Cari Adı"),
                  QStringLiteral("Temsilci"), QStringLiteral("Bakiye")},
                 rows);
    pdf.addLine(
        QStringLiteral("Toplam alacak: %1").arg(Money::text(store::PriceMath::round2(total))),
        true);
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
    QMap<QString, std::pair<double, double>> months;
    while (s.next()) {
        auto& m = months[store::SqlDialect::toDateTime(s.value(u"TARIH")).toString(u"yyyy-MM")];
        m.first += s.toDouble(u"BORC");
        m.second += s.toDouble(u"ALACAK");
    }
    QList<QStringList> rows;
    for (auto it = months.cbegin(); it != months.cend(); ++it)
        rows.append({it.key(), Money::text(it->first), Money::text(it->second)});
    pdf.addTable({QStringLiteral("Ay"), QStringLiteral("Satış (Borç)"),
                  QStringLiteral("Tahsilat (Alacak)")},
                 rows);
}

} // namespace server::documents
