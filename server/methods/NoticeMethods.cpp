/*
 * Serves announcement screens, ticker text, banner images, opening advertisements and tab badge
 * counts straight from the database. Each handler runs one query on the calling worker's
 * connection and returns a JSON record, a plain value, a record set or a byte stream through
 * CallArgs. screen and screenSelect keep both announcement handlers reading the same four DUYURU
 * columns.
 */
#include "NoticeMethods.h"

#include "Access.h"
#include "CallArgs.h"
#include "Database.h"
#include "JsonRecordWriter.h"
#include "QueryTable.h"
#include "TAcilisEkranlariki.h"

using namespace remote;

namespace server::methods {

namespace {

// Reads the current row; the RESIM bytes travel as upper-case hex text, so bytes 0x0A 0xFF give
// 0AFF.
TAcilisEkran screen(store::SqlStatement& s)
{
    TAcilisEkran e;
    e.SetSiraNo(s.toInt(u"SIRANO"));
    e.SetBaslik(s.toString(u"BASLIK"));
    e.SetArama(s.toString(u"ARAMA"));
    e.SetResim(QString::fromLatin1(s.value(u"RESIM").toByteArray().toHex().toUpper()));
    return e;
}

// number picks the BANNER row, 1 to 3 from the three handlers; without such a row an empty byte
// array is streamed.
WireCodec::Result banner(MethodContext& ctx, const CallArgs& a, int number)
{
    store::SqlStatement s =
        ctx.db.query(QStringLiteral("SELECT VERI FROM BANNER WHERE NO = ?"), {number});
    return a.stream(s.next() ? s.value(u"VERI").toByteArray() : QByteArray());
}

// The trailing space lets callers append WHERE or ORDER BY directly.
const QString screenSelect = QStringLiteral("SELECT SIRANO, BASLIK, ARAMA, RESIM FROM DUYURU ");

} // namespace

void NoticeMethods::registerInto(MethodMap& map)
{
    // Hash keys are case-sensitive, so each name, including the capital E of AcilisREklamVer, must
    // stay exactly as spelled.
    map.insert(QStringLiteral("AcilisEkranlarVer2"), &AcilisEkranlarVer2);
    map.insert(QStringLiteral("KayanYaziGetir"), &KayanYaziGetir);
    map.insert(QStringLiteral("BannerResimVer"), &BannerResimVer);
    map.insert(QStringLiteral("BannerResimVer2"), &BannerResimVer2);
    map.insert(QStringLiteral("BannerResimVer3"), &BannerResimVer3);
    map.insert(QStringLiteral("BalonGetir"), &BalonGetir);
    map.insert(QStringLiteral("AcilisReklamAdet"), &AcilisReklamAdet);
    map.insert(QStringLiteral("AcilisREklamVer"), &AcilisREklamVer);
}

WireCodec::Result NoticeMethods::AcilisEkranlarVer2(MethodContext& ctx, const CallArgs& a)
{
    store::SqlStatement s = ctx.db.query(screenSelect + QStringLiteral("ORDER BY SIRANO"));
    std::vector<TAcilisEkran> screens;
    while (s.next())
        screens.push_back(screen(s));
    TAcilisEkranlariki all;
    all.SetEkranlar(screens);
    return a.result(WireValue::record(JsonRecordWriter::write(all)));
}

WireCodec::Result NoticeMethods::KayanYaziGetir(MethodContext& ctx, const CallArgs& a)
{
    // A missing KAYANYAZI setting yields an empty string rather than an error.
    store::SqlStatement s =
        ctx.db.query(QStringLiteral("SELECT DEGER FROM AYAR WHERE ANAHTAR = 'KAYANYAZI'"));
    return a.result(WireValue::string(s.next() ? s.toString(u"DEGER") : QString()));
}

WireCodec::Result NoticeMethods::BannerResimVer(MethodContext& ctx, const CallArgs& a)
{
    return banner(ctx, a, 1);
}

WireCodec::Result NoticeMethods::BannerResimVer2(MethodContext& ctx, const CallArgs& a)
{
    return banner(ctx, a, 2);
}

WireCodec::Result NoticeMethods::BannerResimVer3(MethodContext& ctx, const CallArgs& a)
{
    return banner(ctx, a, 3);
}

// One row, read by position: cart lines, new products, campaign products, announcements
// (integers) and open order balances (a number).
WireCodec::Result NoticeMethods::BalonGetir(MethodContext& ctx, const CallArgs& a)
{
    // The session's account goes through Access::account, and its result fills both CARINO
    // placeholders.
    const int carino = Access::account(ctx, a.session(0).CARINO());
    // The five aliases must be listed in ColumnTypes or QueryTable throws; BAKIYELER is listed
    // there as Float, the other four as Integer. BAKIYELER counts order lines whose MIKTAR is
    // above TESLIMEDILEN.
    return a.result(WireValue::recordSet(QueryTable::run(
        ctx.db,
        QStringLiteral("SELECT (SELECT COUNT(*) FROM SEPET WHERE CARINO = ?) AS SEPET,"
                       " (SELECT COUNT(*) FROM STOK WHERE YENI = 1) AS YENI,"
                       " (SELECT COUNT(*) FROM STOK WHERE KAMPANYA = 1) AS KAMPANYA,"
                       " (SELECT COUNT(*) FROM DUYURU) AS DUYURU,"
                       " (SELECT COUNT(*) FROM SIPARIS_SATIR l JOIN SIPARIS o ON o.IDNO = l.IDNO"
                       " WHERE o.CARINO = ? AND l.MIKTAR > l.TESLIMEDILEN) AS BAKIYELER"),
        {carino, carino})));
}

WireCodec::Result NoticeMethods::AcilisReklamAdet(MethodContext& ctx, const CallArgs& a)
{
    // COUNT without GROUP BY always returns one row; the 0 fallback only covers an empty result.
    store::SqlStatement s =
        ctx.db.query(QStringLiteral("SELECT COUNT(*) AS ADET FROM DUYURU WHERE ACILIS = 1"));
    return a.result(WireValue::int32(s.next() ? s.toInt(u"ADET") : 0));
}

// The advertisement at position `sira` counted from 0; an empty screen past the end.
WireCodec::Result NoticeMethods::AcilisREklamVer(MethodContext& ctx, const CallArgs& a)
{
    store::SqlStatement s =
        ctx.db.query(screenSelect + QStringLiteral("WHERE ACILIS = 1 ORDER BY SIRANO"));
    TAcilisEkran found;
    // Skips rows up to index a.integer(0): 2 returns the third row in SIRANO order, while a
    // negative or too large index leaves found default-constructed.
    for (int i = 0; s.next(); ++i) {
        if (i == a.integer(0)) {
            found = screen(s);
            break;
        }
    }
    return a.result(WireValue::record(JsonRecordWriter::write(found)));
}

} // namespace server::methods
