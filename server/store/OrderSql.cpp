/*
 * Builds the SQL shared by order lists and totals, and writes order lines with amounts worked out
 * by money::PriceMath. lineSelect and headerSelect return SELECT text ending in a space so that
 * callers can append a WHERE clause. insertLine writes a new line with its computed amounts.
 * reprice reads a stored line back, recomputes its amounts and saves them.
 */
#include "OrderSql.h"

#include "Database.h"
#include "OrderStatus.h"

namespace server::store {

QString OrderSql::lineSelect()
{
    // The net unit price is the net amount divided by the quantity, with 0 for a zero quantity.
    // KALAN is the ordered quantity minus the delivered one. KUR, KURTL and AKTAR are constants,
    // so every line reads as Turkish lira at rate 1. The user, delivery and cargo tables are
    // joined with LEFT JOIN so that a missing one gives nulls rather than dropping the line.
    return QStringLiteral(
        "SELECT l.SEPETTARIHI AS VERILISTARIHI, l.BARKOD, s.FINISHKOD, s.OEMNO, l.STOKADI,"
        " l.MIKTAR, l.BIRIMFIYAT, l.TUTAR, l.INDIRIMYAZI,"
        " CASE WHEN l.MIKTAR <> 0 THEN l.NETTUTAR / l.MIKTAR ELSE 0 END AS NETBIRIMFIYAT,"
        " l.KDV, l.VERGITUTARI, l.NETTUTAR, u.ADI AS VEREN, l.TESLIMEDILEN,"
        " l.MIKTAR - l.TESLIMEDILEN AS KALAN, s.DURUM, l.IDNO AS SIPARISNO, o.TARIH,"
        " l.IND1 AS INDIRIMORANI1, l.IND2 AS INDIRIMORANI2, l.IND3 AS INDIRIMORANI3,"
        " l.IND4 AS INDIRIMORANI4, 'TL' AS KUR, o.SAAT, l.STOKADI AS ACIKLAMA, s.OEM1, s.OEM2, "
        "s.OEM3,"
        " s.OEM4, s.DIGERADI, s.DPKOD, s.MARKA, s.MODEL, s.ANAGRUP, s.OZELKOD, s.PKOD,"
        " l.SIRANO, o.CARINO, 0 AS AKTAR, l.STOKNO, l.INDIRIMTUTAR, 1.0 AS KURTL,"
        " o.VERENID AS VERENIDNO, o.TESLIMID, o.KARGOID, l.IDNO, o.VERENID AS VERENSIRANO,"
        " c.CARIKOD, c.CARIADI, l.STOKNO AS STOK_STOKNO, s.URETICIKODU, t.ADI AS TESLIM,"
        " k.ADI AS KARGO, l.STOKHAR_NO, l.ILKFIYAT, s.KALAN AS ELDEKI, s.ALINANSIPARIS,"
        " s.VERILENSIPARIS"
        " FROM SIPARIS_SATIR l JOIN SIPARIS o ON o.IDNO = l.IDNO"
        " JOIN STOK s ON s.STOKNO = l.STOKNO JOIN CARI c ON c.CARINO = o.CARINO"
        " LEFT JOIN KULLANICI u ON u.SIRANO = o.VERENID LEFT JOIN TESLIM t ON t.ID = o.TESLIMID"
        " LEFT JOIN KARGO k ON k.ID = o.KARGOID ");
}

QString OrderSql::headerSelect()
{
    // Builds a correlated subquery that adds up one amount column over all lines of the order o,
    // using the dialect's sum expression.
    const auto sum = [](const char* column) {
        return QStringLiteral("(SELECT %1 FROM SIPARIS_SATIR x WHERE x.IDNO = o.IDNO)")
            .arg(SqlDialect::sumOfAmounts(QStringLiteral("x.") + QLatin1String(column)));
    };
    return QStringLiteral(
               "SELECT o.CARINO, o.IDNO, o.TARIH, 'TL' AS KUR, 1.0 AS KURTL,"
               " o.VERENID AS VERENIDNO, k.ADI AS KARGO, t.ADI AS TESLIM, u.ADI AS VEREN,"
               " c.CARIKOD, c.CARIADI, %1 AS VERGI, %2 AS NETTUTAR, %3 AS TUTAR, %4 AS DURUM,"
               " f.ADI AS KARGOADI, o.ACIKLAMA AS VERENINNOTU, o.ALANNOTU, sa.ADI AS SATICIADI"
               " FROM SIPARIS o JOIN CARI c ON c.CARINO = o.CARINO"
               " LEFT JOIN SATICI sa ON sa.SATICINO = c.SATICINO"
               " LEFT JOIN KULLANICI u ON u.SIRANO = o.VERENID"
               " LEFT JOIN TESLIM t ON t.ID = o.TESLIMID LEFT JOIN KARGO k ON k.ID = o.KARGOID"
               " LEFT JOIN KARGOFIRMA f ON f.SIRANO = o.KARGOFIRMAID ")
        .arg(sum("VERGITUTARI"), sum("NETTUTAR"), sum("TUTAR"),
             OrderStatus::caseExpression(QStringLiteral("o.DURUM")));
}

void OrderSql::reprice(Database& db, int sirano)
{
    SqlStatement s = db.query(QStringLiteral("SELECT MIKTAR, BIRIMFIYAT, IND1, IND2, IND3, IND4, "
                                             "KDV FROM SIPARIS_SATIR WHERE SIRANO = ?"),
                              {sirano});
    // A line number that does not exist leaves the table unchanged and raises no error.
    if (!s.next())
        return;
    const money::PriceMath::Rates rates{s.toDouble(u"IND1"), s.toDouble(u"IND2"),
                                        s.toDouble(u"IND3"), s.toDouble(u"IND4")};
    // Only the stored quantity, unit price, four discount rates and VAT feed the new amounts, so
    // these must already hold the changed values.
    const money::LineAmounts a = money::PriceMath::line(
        s.toDouble(u"MIKTAR"), s.toDouble(u"BIRIMFIYAT"), rates, s.toDouble(u"KDV"));
    db.exec(QStringLiteral("UPDATE SIPARIS_SATIR SET TUTAR = ?, INDIRIMTUTAR = ?, NETTUTAR = ?, "
                           "VERGITUTARI = ?, INDIRIMYAZI = ? WHERE SIRANO = ?"),
            {a.gross, a.discount, a.net, a.vat, a.discountText, sirano});
}

void OrderSql::insertLine(Database& db, int idno, int position, const Line& line)
{
    const money::LineAmounts a =
        money::PriceMath::line(line.quantity, line.price, line.rates, line.vat);
    QVariantList binds{idno, idno * 1000 + position, line.stokno, line.barcode, line.name};
    // The price is bound twice, once as the unit price BIRIMFIYAT and once as the first price
    // ILKFIYAT.
    binds << line.quantity << line.delivered << line.vat << line.price << line.price;
    for (const double rate : line.rates)
        binds << rate;
    // The list now holds 20 values: 5 identifiers, 5 quantities and prices, 4 rates and 6 amounts
    // and times. Their order must match the column list of the INSERT.
    binds << a.discountText << a.gross << a.discount << a.net << a.vat << line.cartTime;
    db.exec(QStringLiteral(
                "INSERT INTO SIPARIS_SATIR (IDNO, STOKHAR_NO, STOKNO, BARKOD, STOKADI, MIKTAR, "
                "TESLIMEDILEN, KDV, BIRIMFIYAT, ILKFIYAT, IND1, IND2, IND3, IND4, INDIRIMYAZI, "
                "TUTAR, INDIRIMTUTAR, NETTUTAR, VERGITUTARI, SEPETTARIHI) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            binds);
}

} // namespace server::store
