/*
 * Builds the stock lists in two passes. Rows come through `run` or either `read` overload, and the
 * `readRows`/`addRow` templates handle both row types alike. Each row fills the copied, quantity,
 * VAT and flag columns and stores its list price, campaign price and campaign flag in three
 * parallel vectors. `take` then runs `addPrices`, which walks those vectors and appends the price
 * columns, so the price columns stay empty until `take` is called.
 */
#include "StockTable.h"

#include "ColumnTypes.h"
#include "Database.h"
#include "IkiHaneYuvarla.h"
#include "SqlStatement.h"
#include "SqliteStatement.h"

#include <cmath>

using namespace remote;

namespace server::methods {

namespace {

// Output columns; the first 18 are copied straight from the select list.
enum Out
{
    // Each value is the index of its column in m_table, because the constructor adds one column
    // per outNames entry in this order; a new entry needs its name at the same place in outNames.
    DURUM,
    OEM1,
    OEM2,
    OEM3,
    BARKOD,
    FINISHKOD,
    ADI,
    OEM4,
    STOK_STOKNO,
    URETICIKODU,
    BARKOD_BARKODNO,
    DIGERADI,
    DPKOD,
    OEMNO,
    MARKA,
    MODEL,
    ANAGRUP,
    OZELKOD,
    KALAN,
    PKOD,
    KDV,
    ALINANSIPARIS,
    VERILENSIPARIS,
    RESIM,
    BIRIM,
    LISTEFIYAT1,
    KAMPFIYAT,
    FIYAT,
    Y,
    K,
    INDIRIMYAZI,
    NETFIYAT,
    KDVDAHIL,
    IND1,
    IND2,
    IND3,
    IND4,
    INDIRIM,
    ESKIFIYAT,
    OutCount
};

// Names in Out's order; each name also picks its column's type through ColumnTypes::of.
const char* const outNames[OutCount] = {"DURUM",
                                        "OEM1",
                                        "OEM2",
                                        "OEM3",
                                        "BARKOD",
                                        "FINISHKOD",
                                        "ADI",
                                        "OEM4",
                                        "STOK_STOKNO",
                                        "URETICIKODU",
                                        "BARKOD_BARKODNO",
                                        "DIGERADI",
                                        "DPKOD",
                                        "OEMNO",
                                        "MARKA",
                                        "MODEL",
                                        "ANAGRUP",
                                        "OZELKOD",
                                        "KALAN",
                                        "PKOD",
                                        "KDV",
                                        "ALINANSIPARIS",
                                        "VERILENSIPARIS",
                                        "RESIM",
                                        "BIRIM",
                                        "LISTEFIYAT1",
                                        "KAMPFIYAT",
                                        "FIYAT",
                                        "Y",
                                        "K",
                                        "INDIRIMYAZI",
                                        "NETFIYAT",
                                        "KDVDAHIL",
                                        "IND1",
                                        "IND2",
                                        "IND3",
                                        "IND4",
                                        "INDIRIM",
                                        "ESKIFIYAT"};

// Select-list positions after the copied columns.
enum In
{
    // Starts at 18 because selectList puts the 18 copied columns first; the rest follow selectList
    // from s.KALAN to s.KAMPANYA.
    InKalan = 18,
    InPkod,
    InKdv,
    InAlinan,
    InVerilen,
    InResim,
    InBirim,
    InListe,
    InKamp,
    InYeni,
    InKampanya
};

} // namespace

QString StockTable::selectList()
{
    // The order is the contract with Out and In: positions 0 to 17 fill Out columns 0 to 17 as
    // they are, and later positions are read by their In value.
    return QStringLiteral(
        "s.DURUM, s.OEM1, s.OEM2, s.OEM3, s.BARKOD, s.FINISHKOD, s.ADI, s.OEM4, s.STOKNO,"
        " s.URETICIKODU, s.BARKODNO, s.DIGERADI, s.DPKOD, s.OEMNO, s.MARKA, s.MODEL,"
        " s.ANAGRUP, s.OZELKOD, s.KALAN, s.PKOD, s.KDV, s.ALINANSIPARIS, s.VERILENSIPARIS,"
        " s.RESIMNO, s.BIRIM, s.LISTEFIYAT, s.KAMPFIYAT, s.YENI, s.KAMPANYA");
}

// The discount text is worked out once here, since every row off campaign shows the same one.
StockTable::StockTable(const money::PriceMath::Rates& customerRates, bool showQuantities)
    : m_rates(customerRates), m_showQuantities(showQuantities),
      m_rateText(money::PriceMath::discountText(customerRates).toUtf8())
{
    for (const char* name : outNames) {
        const QString n = QString::fromLatin1(name);
        m_table.addColumn(DataColumn(n, ColumnTypes::of(n)));
    }
}

void StockTable::run(store::Database& db, const QString& sql, const QVariantList& binds)
{
    // The lambda is generic, so whichever row type the database passes goes through the same
    // readRows template.
    db.readRows(sql, binds, [this](auto& rows) { readRows(rows); });
}

void StockTable::read(store::SqlStatement& rows)
{
    readRows(rows);
}

void StockTable::read(store::SqliteRows& rows)
{
    readRows(rows);
}

template <class Rows> void StockTable::readRows(Rows& rows)
{
    while (rows.next())
        addRow(rows);
}

template <class Rows> void StockTable::addRow(const Rows& row)
{
    // The copied columns take an integer or the raw UTF-8 bytes, as their declared type says.
    for (int i = 0; i < KALAN; ++i) {
        if (col(i).type() == FieldType::Integer)
            col(i).appendInt(row.toInt(i));
        else
            col(i).appendBytes(row.utf8(i));
    }
    // With quantities hidden, the stock and order quantities are multiplied by 0, so every row
    // still gets a value in those columns.
    const double quantityFactor = m_showQuantities ? 1.0 : 0.0;
    col(KALAN).appendDouble(row.toDouble(InKalan) * quantityFactor);
    col(PKOD).appendBytes(row.utf8(InPkod));
    col(KDV).appendDouble(row.toDouble(InKdv));
    col(ALINANSIPARIS).appendDouble(row.toDouble(InAlinan) * quantityFactor);
    col(VERILENSIPARIS).appendDouble(row.toDouble(InVerilen) * quantityFactor);
    // Only a flag: 1 when the row has an image number, 0 when it is null.
    col(RESIM).appendInt(row.isNull(InResim) ? 0 : 1);
    col(BIRIM).appendBytes(row.utf8(InBirim));
    col(Y).appendInt(row.toInt(InYeni));
    // These vectors get one entry per row, in step with the KDV column, which addPrices reads by
    // the same index; a row counts as on campaign only when KAMPANYA is 1 and its campaign price
    // is above 0.
    const double campaign = row.toDouble(InKamp);
    m_listPrices.push_back(row.toDouble(InListe));
    m_campaignPrices.push_back(campaign);
    m_onCampaign.push_back(row.toInt(InKampanya) == 1 && campaign > 0);
}

// Call once, after all reading: the price columns are appended here, and m_table is moved out.
DataTable StockTable::take()
{
    addPrices();
    return std::move(m_table);
}

void StockTable::addPrices()
{
    const std::vector<double>& vat = col(KDV).doubles();
    for (size_t r = 0; r < m_listPrices.size(); ++r) {
        const double list = m_listPrices[r];
        const double campaign = m_campaignPrices[r];
        const bool onCampaign = m_onCampaign[r];
        // A campaign price is already the customer's price: no further discounts on it.
        const money::PriceMath::Rates rates =
            onCampaign ? money::PriceMath::Rates{0, 0, 0, 0} : m_rates;
        // On campaign the net price is the campaign price with zero rates; otherwise it is the
        // list price with the customer's rates.
        const double net = money::PriceMath::netPrice(onCampaign ? campaign : list, rates);
        col(LISTEFIYAT1).appendDouble(list);
        col(KAMPFIYAT).appendDouble(onCampaign ? campaign : 0.0);
        col(FIYAT).appendDouble(onCampaign ? campaign : list);
        col(K).appendInt(onCampaign ? 1 : 0);
        // Example: list 200 and campaign 150 give round(100 - 75) = 25, shown as "%25"; a list
        // price of 0 gives 0 rather than a division by zero.
        const double saving = list > 0 ? std::round(100.0 - campaign / list * 100.0) : 0.0;
        col(INDIRIMYAZI).appendBytes(onCampaign ? "%" + QByteArray::number(saving) : m_rateText);
        col(NETFIYAT).appendDouble(net);
        col(KDVDAHIL).appendDouble(money::PriceMath::withVat(net, vat[r]));
        // IND1 to IND4 are consecutive in Out, so IND1 + i reaches each one; on campaign all four
        // are 0.
        for (int i = 0; i < 4; ++i)
            col(IND1 + i).appendDouble(rates[i]);
        // The total percentage off the list price, to two places: list 200 with net 150 gives 25.
        col(INDIRIM).appendDouble(list > 0 ? IkiHaneYuvarla(100.0 - net / list * 100.0) : 0.0);
        col(ESKIFIYAT).appendDouble(list);
    }
    // Emptied, so the vectors no longer hold the rows of the table just handed out.
    m_listPrices.clear();
    m_campaignPrices.clear();
    m_onCampaign.clear();
}

} // namespace server::methods
