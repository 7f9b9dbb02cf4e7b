/*
 * Runs the remote methods against a real server process and checks what each answer means, not
 * only its shape. One ServerFixture and four login sessions (dealer, reduced dealer, salesman,
 * manager) are created once in initTestCase and shared by every slot. Before making calls, a slot
 * picks the workstation to call as with f->as. Helpers build the long cart argument list, run
 * stock searches and read carts. cascade and recordOf recompute expected prices and decode record
 * results. Several slots save orders or change balance lines, so the server's data changes as the
 * run goes on; cart slots first empty the cart so they do not depend on each other.
 */
#include "DayNumber.h"
#include "DemoUsers.h"
#include "JsonRecordReader.h"
#include "MethodTable.h"
#include "Params.h"
#include "RemoteError.h"
#include "RoundingCases.h"
#include "ServerFixture.h"
#include "TAcilisEkranlariki.h"
#include "TMobilCariBilgisi.h"
#include "TSiparisDipAyrinti.h"
#include "TTusSonuclari.h"

#include <QImage>
#include <QtTest>
#include <cmath>

using namespace remote;
using namespace Params;

using F = ServerFixture;
using server::methods::MethodTable;

namespace {

// Applies each discount rate in turn to what is left after the previous one, then rounds to cents.
// Rates of zero or below are skipped. Example: 100 with {30, 10} gives 100 - 30 = 70, then 70 - 7
// = 63, returned as 63.00.
double cascade(double amount, std::initializer_list<double> rates)
{
    for (double r : rates) {
        if (r > 0)
            amount -= amount * r / 100;
    }
    // Rounds only once, after all rates, to match the server's net price within the one-cent
    // tolerance the callers allow.
    return std::round(amount * 100) / 100;
}

// Decodes a record-valued result into the test-side type T by reading its JSON form and
// dereferencing what the reader returns.
template <class T> T recordOf(const WireValue& v)
{
    return *JsonRecordReader::read<T>(v.recordJson());
}

} // namespace

/// Every remote method against a real server process, each checked for its meaning.
class tst_ServerMethods : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and owning the server process for the whole run; every slot reaches
    // the server through it.
    std::unique_ptr<ServerFixture> f;
    // Sessions read once at start and reused as the record argument of calls. A slot that needs
    // another account copies one and changes CARINO rather than editing these.
    TSonucBilgisi bayi, usta, mehmet, ayse;

    // Builds the fourteen-value argument list shared by SepetEkle2 and SepetGuncelle2. The order
    // is: session record, account, stock number, two fixed texts, quantity, a fixed 20, price,
    // first rate, the session's Sirano, lineOrK, and three zeros. The tests pass 0 as lineOrK when
    // adding and a cart line's SIRANO when changing one, so SepetGuncelle2 finds the line by that
    // value while stokno stays 0.
    std::vector<WireValue> cartArgs(const TSonucBilgisi& s, int carino, int stokno, double qty,
                                    double price, double ind1, int lineOrK)
    {
        return {F::record(s), i32(carino), i32(stokno), str("X"),  str("Y"),
                dbl(qty),     dbl(20),     dbl(price),  dbl(ind1), i32(s.Sirano()),
                i32(lineOrK), dbl(0),      dbl(0),      dbl(0)};
    }
    // Runs StokAraGetir with the search text and the session record; the record decides which
    // prices and quantities come back.
    DataTable stock(const QString& text, const TSonucBilgisi& s)
    {
        return f->table("StokAraGetir", {str(text), F::record(s)});
    }
    // Reads the cart of one account number, with no session record.
    DataTable cart(int carino) { return f->table("SepetVer2", {i32(carino)}); }

private slots:
    void initTestCase()
    {
        // Everything after this needs the server, so a failed start stops the run with the
        // fixture's own error text.
        f = std::make_unique<ServerFixture>();
        QVERIFY2(f->started(), qPrintable(f->error()));
        bayi = f->session("DEMO-BAYI");
        usta = f->session("DEMO-USTA");
        mehmet = f->session("DEMO-SATICI");
        ayse = f->session("DEMO-YONETICI");
    }

    // Fails, listing the names, if the method table has any method without a handler.
    void everyMethodHasAHandler() { QCOMPARE(MethodTable().missing(), QStringList()); }

    // One row per demo workstation: expected login name, password, customer type, active flag and
    // account. Salesman and manager have account 0; the inactive row still gets a session, only
    // with AKTIF 0.
    void login_data()
    {
        QTest::addColumn<QString>("workstation");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("carino");
        QTest::newRow("salesman") << "DEMO-SATICI"
                                  << "MEHMET"
                                  << "1111" << 1 << 1 << 0;
        QTest::newRow("manager") << "DEMO-YONETICI"
                                 << "AYSE"
                                 << "2222" << 2 << 1 << 0;
        QTest::newRow("dealer") << "DEMO-BAYI"
                                << "BAYI"
                                << "3333" << 3 << 1 << 1200;
        QTest::newRow("reduced") << "DEMO-USTA"
                                 << "USTA"
                                 << "4444" << 4 << 1 << 1201;
        QTest::newRow("inactive") << "DEMO-PASIF"
                                  << "PASIF"
                                  << "5555" << 3 << 0 << 1202;
    }
    void login()
    {
        QFETCH(QString, workstation);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(int, type);
        QFETCH(int, active);
        QFETCH(int, carino);
        // Reads the session the fixture holds for this workstation; each field is then checked
        // against the row.
        const TSonucBilgisi s = f->session(workstation);
        QVERIFY(s.Varmi());
        QCOMPARE(s.ADI(), name);
        QCOMPARE(s.SIFRE(), password);
        QCOMPARE(s.MusteriTipi(), type);
        QCOMPARE(s.AKTIF(), active);
        QCOMPARE(s.CARINO(), carino);
        // Every known workstation reports version 9, the same as the unknown one in the next slot.
        QCOMPARE(s.Version(), 9);
        QCOMPARE(s.BILGISAYARID(), workstation);
        QVERIFY(!s.SaticiAdi().isEmpty());
        QVERIFY(s.Sirano() > 0);
    }
    void unknownWorkstationIsNotKnownButCarriesTheVersion()
    {
        // An unknown workstation still gets a record: not known, empty name, yet carrying the
        // version.
        const TSonucBilgisi s = f->session("NO-SUCH-PC");
        QVERIFY(!s.Varmi());
        QCOMPARE(s.Version(), 9);
        QVERIFY(s.ADI().isEmpty());
    }

    void stockSearchPricesForTheCustomer()
    {
        f->as("DEMO-BAYI");
        // The search text is lower case and the names checked below are upper case, so matching
        // here does not depend on case.
        const DataTable t = stock("fren balatası", bayi);
        QVERIFY(t.rowCount() > 100);
        // Every column the client reads must be present, even when its values do not matter here.
        for (const char* c : {"STOK_STOKNO", "IND1", "IND4", "FIYAT", "LISTEFIYAT1", "KAMPFIYAT",
                              "NETFIYAT", "KDVDAHIL", "INDIRIMYAZI", "DURUM", "K", "Y", "RESIM"})
            QVERIFY2(t.indexOf(c) >= 0, c);
        QCOMPARE(F::column(t, "NETFIYAT").type(), FieldType::Float);
        QCOMPARE(F::column(t, "STOK_STOKNO").type(), FieldType::Integer);
        for (int r = 0; r < t.rowCount(); ++r) {
            QVERIFY(F::text(t, "ADI", r).startsWith(QStringLiteral("FREN BALATASI")));
            const double net = F::number(t, "NETFIYAT", r);
            // The price with tax is the net price plus 20 per cent, rounded to cents. Example: net
            // 63.00 gives 75.60.
            QCOMPARE(F::number(t, "KDVDAHIL", r), std::round(net * 120) / 100);
            // K 0 marks an ordinary item, priced from its list price with the account's cascade of
            // rates. Any other K value marks a campaign item, sold at KAMPFIYAT with no rates
            // applied.
            if (F::number(t, "K", r) == 0) {
                // Account 1200 has 30 and 10 per cent.
                QCOMPARE(F::text(t, "INDIRIMYAZI", r), QStringLiteral("30+10"));
                // The tolerance allows one cent either way for rounding between the server and
                // cascade.
                QVERIFY(qAbs(net - cascade(F::number(t, "FIYAT", r), {30, 10})) < 0.0101);
                QCOMPARE(F::number(t, "FIYAT", r), F::number(t, "LISTEFIYAT1", r));
                QCOMPARE(F::number(t, "KAMPFIYAT", r), 0.0);
            } else {
                QCOMPARE(F::number(t, "FIYAT", r), F::number(t, "KAMPFIYAT", r));
                QCOMPARE(net, F::number(t, "KAMPFIYAT", r));
            }
            QCOMPARE(F::number(t, "KALAN", r), 0.0); // dealers are not shown quantities
        }
    }
    void stockSearchMatchesEveryWordByPrefix()
    {
        f->as("DEMO-BAYI");
        // Every tenth of the 20,000 demo items has this brand, so the search must return exactly
        // 2000 rows.
        QCOMPARE(stock("BOSCH", bayi).rowCount(), 2000); // brand n mod 10 of 20,000 items
        // Surrounding and repeated spaces are ignored and each word must match, so two words give
        // fewer rows than one, and every row still has the brand.
        const DataTable both = stock("  bosch fren ", bayi);
        QVERIFY(both.rowCount() > 0 && both.rowCount() < 2000);
        for (int r = 0; r < both.rowCount(); ++r)
            QCOMPARE(F::text(both, "MARKA", r), QStringLiteral("BOSCH"));
        // An item code finds exactly one item. Codes are 100000 plus the stock number, so 100007
        // is item 7.
        QCOMPARE(stock("OK-100007", bayi).rowCount(), 1);
        QCOMPARE(F::number(stock("OK-100007", bayi), "STOK_STOKNO", 0), 7.0);
        // A blank search returns no rows but keeps the full column layout, so the client can still
        // bind its columns.
        const DataTable none = stock("   ", bayi);
        QCOMPARE(none.rowCount(), 0);
        QVERIFY(none.indexOf("IND1") >= 0);
        // A salesman's search does show stock left, unlike the dealer's, which is always zero.
        f->as("DEMO-SATICI");
        const DataTable salesman = stock("BOSCH", mehmet);
        double total = 0;
        for (int r = 0; r < salesman.rowCount(); ++r)
            total += F::number(salesman, "KALAN", r);
        QVERIFY(total > 0);
    }

    void searchOfAClientThatLeftIsCancelled()
    {
        {
            // Opens a raw connection of its own so it can be dropped while the server is still
            // answering; the connection goes when c leaves this scope.
            WireClient c(f->server().port());
            QVERIFY(c.open(DemoUsers::of(QStringLiteral("DEMO-SATICI"))));
            // Every item; the client leaves before the answer.
            c.sendCall("StokAraGetir", {str("O"), F::record(mehmet)});
        }
        // The server must notice the caller is gone and log the cancellation; QTRY waits up to ten
        // seconds for it.
        QTRY_VERIFY_WITH_TIMEOUT(f->server().log().contains("Arama iptal edildi"), 10000);
        // A search that follows must still be answered, so the cancelled search leaves the server
        // usable.
        QCOMPARE(stock("OK-100007", bayi).rowCount(), 1);
    }

    void newAndCampaignProducts()
    {
        f->as("DEMO-BAYI");
        // Columns 1 and 2 of the badge row hold the counts of new and of campaign items, so they
        // must match the row counts of YenilerVer2 and KampanyaliVer2.
        const DataTable badges = f->table("BalonGetir", {F::record(bayi)});
        const DataTable news = f->table("YenilerVer2", {i32(1200)});
        QVERIFY(news.rowCount() > 0);
        QCOMPARE(double(news.rowCount()), badges.column(1).numberAt(0));
        for (int r = 0; r < news.rowCount(); ++r)
            QCOMPARE(F::number(news, "Y", r), 1.0);
        // The second argument is the kind of user the call claims to be; 3 is the dealer's own
        // type from login_data.
        const DataTable camp = f->table("KampanyaliVer2", {i32(1200), i32(3)});
        QCOMPARE(double(camp.rowCount()), badges.column(2).numberAt(0));
        for (int r = 0; r < camp.rowCount(); ++r) {
            QCOMPARE(F::number(camp, "K", r), 1.0);
            // A campaign price is always below the old price it replaces.
            QVERIFY(F::number(camp, "FIYAT", r) < F::number(camp, "ESKIFIYAT", r));
            QCOMPARE(F::number(camp, "KALAN", r), 0.0);
        }
        // The user's kind decides, not what the call says it is.
        const DataTable claimed = f->table("KampanyaliVer2", {i32(1200), i32(1)});
        QCOMPARE(claimed.rowCount(), camp.rowCount());
        for (int r = 0; r < claimed.rowCount(); ++r)
            QCOMPARE(F::number(claimed, "KALAN", r), 0.0);
        f->as("DEMO-SATICI");
        // The same call made as the salesman does return stock left.
        const DataTable forSalesman = f->table("KampanyaliVer2", {i32(1200), i32(1)});
        double total = 0;
        for (int r = 0; r < forSalesman.rowCount(); ++r)
            total += F::number(forSalesman, "KALAN", r);
        QVERIFY(total > 0);
    }

    void productPictures()
    {
        f->as("DEMO-BAYI");
        // This code prefix matches several items; the loop keeps the last one found with a picture
        // and the last one without.
        const DataTable t = stock("OK-10000", bayi);
        int with = -1, without = -1;
        for (int r = 0; r < t.rowCount(); ++r)
            (F::number(t, "RESIM", r) == 1 ? with : without) = int(F::number(t, "STOK_STOKNO", r));
        QVERIFY(with > 0 && without > 0);
        // ResimVer5 answers with the byte count at index 1 and the JPEG bytes at index 2. An item
        // without a picture gets a count of 0.
        const auto r = f->call("ResimVer5", {i32(with)});
        const QByteArray jpeg = WireClient::at(r, 2).streamBytes();
        QCOMPARE(WireClient::at(r, 1).toInt64(), jpeg.size());
        QVERIFY(!QImage::fromData(jpeg, "JPEG").isNull());
        const auto none = f->call("ResimVer5", {i32(without)});
        QCOMPARE(WireClient::at(none, 1).toInt64(), 0);
    }

    void cartAddChangeOrderAndDelete()
    {
        f->as("DEMO-BAYI");
        // Empties the dealer's cart first, so line counts below do not depend on earlier slots.
        f->result("SepetHepsiniSil", {F::record(bayi)});
        QCOMPARE(cart(1200).rowCount(), 0);
        const DataTable items = stock("YAG FILTRESI", bayi);
        int a = 0, b = 0;
        // Takes the first two ordinary, non-campaign items. The conditional assignment fills a
        // first, then b, and the loop stops as soon as b is set.
        for (int r = 0; r < items.rowCount() && !b; ++r) {
            if (F::number(items, "K", r) == 0)
                (a ? b : a) = int(F::number(items, "STOK_STOKNO", r));
        }
        // A dealer's own price and rates do not count: the server prices the line.
        QCOMPARE(f->result("SepetEkle2", cartArgs(bayi, 1200, a, 3, 0.01, 99, 0)).toInt32(), 1);
        QCOMPARE(f->result("SepetEkle2", cartArgs(bayi, 1200, b, 2, 0.01, 99, 0)).toInt32(), 1);
        DataTable c = cart(1200);
        QCOMPARE(c.rowCount(), 2);
        // The cart's row order is not relied on, so the test finds which row holds item a.
        const int row = F::number(c, "STOKNO", 0) == a ? 0 : 1;
        const double list =
            F::number(stock(QStringLiteral("OK-%1").arg(100000 + a), bayi), "LISTEFIYAT1", 0);
        QCOMPARE(F::number(c, "BIRIMFIYAT", row), list);
        QCOMPARE(F::number(c, "INDIRIMORANI1", row), 30.0);
        // For three units, the amount is three times the list price rounded to cents, then the
        // cascade of 30 and 10 gives the net. Example: list 100.00 gives TUTAR 300.00, NETTUTAR
        // 189.00, INDIRIMTUTAR 111.00 and VERGITUTARI 37.80.
        QCOMPARE(F::number(c, "TUTAR", row), std::round(list * 300) / 100);
        QVERIFY(qAbs(F::number(c, "NETTUTAR", row) - cascade(list * 3, {30, 10})) < 0.0101);
        QCOMPARE(F::number(c, "INDIRIMTUTAR", row),
                 std::round((F::number(c, "TUTAR", row) - F::number(c, "NETTUTAR", row)) * 100) /
                     100);
        QCOMPARE(F::number(c, "VERGITUTARI", row),
                 std::round(F::number(c, "NETTUTAR", row) * 20) / 100);
        QCOMPARE(F::number(c, "SEC", row), 1.0);
        QCOMPARE(F::text(c, "VEREN", row), QStringLiteral("BAYI"));

        // Changing finds the line by its number; stokno is 0.
        const int lineA = int(F::number(c, "SIRANO", row));
        const int lineB = int(F::number(c, "SIRANO", 1 - row));
        // Sets line A to quantity 5. The price and rate sent with it do not change the line's
        // pricing.
        QCOMPARE(f->result("SepetGuncelle2", cartArgs(bayi, 1200, 0, 5, 1, 0, lineA)).toInt32(),
                 1);
        QCOMPARE(F::number(cart(1200), "MIKTAR", row), 5.0);
        // A line number that does not exist changes nothing and returns 0, not an error.
        QCOMPARE(f->result("SepetGuncelle2", cartArgs(bayi, 1200, 0, 5, 1, 0, 999999)).toInt32(),
                 0);
        // Adding a quantity of 0 is refused with 0.
        QCOMPARE(f->result("SepetEkle2", cartArgs(bayi, 1200, a, 0, 1, 0, 0)).toInt32(), 0);
        // The dealer may only use his own account, 1200, so adding to 1201 raises an error instead
        // of returning 0.
        QVERIFY_THROWS_EXCEPTION(RemoteError,
                                 f->result("SepetEkle2", cartArgs(bayi, 1201, a, 1, 1, 0, 0)));

        // Only the marked line becomes the order.
        f->call("SepetSecimGuncelle", {i32(lineB), i32(0)});
        f->call("SepetSecimGuncelle", {i32(lineA), i32(0)});
        // Saves the marked lines as an order with a note, choosing a carrier by number; true means
        // an order was saved.
        const auto order = [&](int carrier) {
            return f
                ->result("SiparisKaydet", {F::record(bayi), i32(1200), i32(1), i32(1),
                                           str("Test notu"), i32(bayi.Sirano()), i32(carrier)})
                .toBoolean();
        };
        QVERIFY(!order(1)); // nothing marked
        f->call("SepetSecimGuncelle", {i32(lineA), i32(1)});
        // Carrier 3 does not fit the other values sent with the order, so nothing is saved and
        // line A stays marked for the next call.
        QVERIFY(!order(3)); // carrier of another cargo kind
        QVERIFY(order(1));
        // Only the ordered line leaves the cart; the unmarked line B stays.
        c = cart(1200);
        QCOMPARE(c.rowCount(), 1);
        QCOMPARE(F::number(c, "SIRANO", 0), double(lineB));
        const DataTable orders = f->table("OncekiSiparisler", {i32(1200)});
        // The test takes row 0 of the previous orders to be the one just saved.
        const int idno = int(F::number(orders, "IDNO", 0));
        QCOMPARE(F::text(orders, "DURUM", 0), QStringLiteral("Sipariş Alındı"));
        QCOMPARE(F::text(orders, "VERENINNOTU", 0), QStringLiteral("Test notu"));
        const DataTable lines = f->table("SiparisAyrintisi2", {i32(1200), i32(idno)});
        QCOMPARE(lines.rowCount(), 1);
        QCOMPARE(F::number(lines, "STOKNO", 0), double(a));
        QCOMPARE(F::number(lines, "MIKTAR", 0), 5.0);
        // The order's total equals its single line's amount.
        QCOMPARE(F::number(orders, "TUTAR", 0), F::number(lines, "TUTAR", 0));
        const auto dip =
            recordOf<TSiparisDipAyrinti>(f->result("SiparisAytintisiDip", {i32(0), i32(idno)}));
        QCOMPARE(dip.Durumu(), QStringLiteral("Sipariş Alındı"));
        QCOMPARE(dip.SizinMesaj(), QStringLiteral("Test notu"));
        QCOMPARE(dip.Kargo(), QStringLiteral("YURTİÇİ KARGO"));
        QCOMPARE(dip.Veren(), QStringLiteral("BAYI"));

        // Deleting line B by its number leaves the cart empty, so later slots start from nothing.
        QCOMPARE(f->result("SepetSatirSil", {F::record(bayi), i32(lineB), str("B-X")}).toInt32(),
                 1);
        QCOMPARE(cart(1200).rowCount(), 0);
    }

    // The accepted quantity range is 1 to 100000, both ends included; 0 and 100001 are refused.
    void cartQuantityLimits_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("none") << 0.0 << false;
        QTest::newRow("one") << 1.0 << true;
        QTest::newRow("the most") << 100000.0 << true;
        QTest::newRow("one more than the most") << 100001.0 << false;
    }
    void cartQuantityLimits()
    {
        QFETCH(double, quantity);
        QFETCH(bool, accepted);
        f->as("DEMO-BAYI");
        // Item 7 is added with price and rate 0; the dealer line is priced by the server anyway.
        f->result("SepetHepsiniSil", {F::record(bayi)});
        QCOMPARE(f->result("SepetEkle2", cartArgs(bayi, 1200, 7, quantity, 0, 0, 0)).toInt32(),
                 int(accepted));
        QCOMPARE(cart(1200).rowCount(), int(accepted));
        // Changing a line's quantity keeps to the same limits.
        f->result("SepetHepsiniSil", {F::record(bayi)});
        // A line of quantity 2 is then changed to the row's quantity. A refused change must leave
        // it at 2.
        QCOMPARE(f->result("SepetEkle2", cartArgs(bayi, 1200, 7, 2, 0, 0, 0)).toInt32(), 1);
        const int line = int(F::number(cart(1200), "SIRANO", 0));
        QCOMPARE(
            f->result("SepetGuncelle2", cartArgs(bayi, 1200, 0, quantity, 0, 0, line)).toInt32(),
            int(accepted));
        QCOMPARE(F::number(cart(1200), "MIKTAR", 0), accepted ? quantity : 2.0);
        f->result("SepetHepsiniSil", {F::record(bayi)});
    }

    // Rows for dealerLineGetsTheServerPrice below; Qt pairs the two slots by name, not by where
    // they stand.
    void dealerLineGetsTheServerPrice_data()
    {
        QTest::addColumn<bool>("campaign");
        QTest::newRow("list price with the account's rates") << false;
        QTest::newRow("campaign price without rates") << true;
    }
    // Adding an item that is already in the cart adds to its line. The limit holds for the summed
    // quantity: 99999 + 1 reaches 100000 and is accepted, while one more unit, or 100000 more,
    // would pass the limit and is refused.
    void cartLimitHoldsForTheResultingLine()
    {
        f->as("DEMO-BAYI");
        f->result("SepetHepsiniSil", {F::record(bayi)});
        QCOMPARE(f->result("SepetEkle2", cartArgs(bayi, 1200, 7, 99999, 0, 0, 0)).toInt32(), 1);
        QCOMPARE(f->result("SepetEkle2", cartArgs(bayi, 1200, 7, 1, 0, 0, 0)).toInt32(), 1);
        QCOMPARE(f->result("SepetEkle2", cartArgs(bayi, 1200, 7, 1, 0, 0, 0)).toInt32(), 0);
        QCOMPARE(f->result("SepetEkle2", cartArgs(bayi, 1200, 7, 100000, 0, 0, 0)).toInt32(), 0);
        const DataTable c = cart(1200);
        // The refused adds leave a single line that still holds 100000.
        QCOMPARE(c.rowCount(), 1);
        QCOMPARE(F::number(c, "MIKTAR", 0), 100000.0);
        f->result("SepetHepsiniSil", {F::record(bayi)});
    }

    void dealerLineGetsTheServerPrice()
    {
        QFETCH(bool, campaign);
        f->as("DEMO-BAYI");
        const DataTable items = stock("FREN", bayi);
        int row = 0;
        // Moves to the first row whose campaign flag matches this data row.
        while (row < items.rowCount() && (F::number(items, "K", row) == 1) != campaign)
            ++row;
        QVERIFY(row < items.rowCount());
        f->result("SepetHepsiniSil", {F::record(bayi)});
        // Whatever price and rates the dealer sends, the line carries the server's.
        const int stokno = int(F::number(items, "STOK_STOKNO", row));
        // As before, a near-zero price and a 99 rate are sent to show they are overwritten.
        QCOMPARE(f->result("SepetEkle2", cartArgs(bayi, 1200, stokno, 2, 0.01, 99, 0)).toInt32(),
                 1);
        const DataTable c = cart(1200);
        // The line's unit price is the search's FIYAT: the campaign price for campaign items, or
        // the list price otherwise.
        QCOMPARE(F::number(c, "BIRIMFIYAT", 0), F::number(items, "FIYAT", row));
        QCOMPARE(F::number(c, "BIRIMFIYAT", 0) < F::number(items, "LISTEFIYAT1", row), campaign);
        // The line's four rates copy the search row's IND1 to IND4; for campaign items these are
        // whatever the search reports.
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(F::number(c, QStringLiteral("INDIRIMORANI%1").arg(i), 0),
                     F::number(items, QStringLiteral("IND%1").arg(i), row));
        }
        f->result("SepetHepsiniSil", {F::record(bayi)});
    }

    // The cases the money library's tests hold the client to, through the server's line
    // amounts and its order totals.
    void amountsRoundAsTheClientRounds_data() { RoundingCases::addRows(); }
    void amountsRoundAsTheClientRounds()
    {
        QFETCH(double, written);
        QFETCH(double, rounded);
        // 1391 is one of the accounts of salesman MEHMET.
        f->as("DEMO-SATICI");
        TSonucBilgisi salesman = mehmet;
        salesman.SetCARINO(1391);
        f->result("SepetHepsiniSil", {F::record(salesman)});
        // A salesman sets the price: one unit at the written price, without discount.
        QCOMPARE(f->result("SepetEkle2", cartArgs(salesman, 1391, 1, 1, written, 0, 0)).toInt32(),
                 1);
        const DataTable c = cart(1391);
        QCOMPARE(F::number(c, "TUTAR", 0), rounded);
        QCOMPARE(F::number(c, "NETTUTAR", 0), rounded);
        QCOMPARE(F::number(c, "NETBIRIMFIYAT", 0), rounded);
        // Saves the order with an empty note and carrier 1, then checks that the order totals keep
        // the same rounding.
        QVERIFY(f->result("SiparisKaydet", {F::record(salesman), i32(1391), i32(1), i32(1),
                                            str(""), i32(salesman.Sirano()), i32(1)})
                    .toBoolean());
        const DataTable orders = f->table("OncekiSiparisler", {i32(1391)});
        QCOMPARE(F::number(orders, "TUTAR", 0), rounded);
        QCOMPARE(F::number(orders, "NETTUTAR", 0), rounded);
    }

    void shippingChoices()
    {
        f->as("DEMO-BAYI");
        // The delivery choices arrive as an integer code column and a text column, three rows.
        const DataTable teslim = f->table("TeslimVer", {});
        QCOMPARE(teslim.rowCount(), 3);
        QCOMPARE(teslim.column(0).type(), FieldType::Integer);
        QCOMPARE(teslim.column(1).type(), FieldType::String);
        QCOMPARE(f->table("KargoVer", {}).rowCount(), 3);
        // Asking for carrier kind 3 gives one carrier, which carries a warning text; kind 1 gives
        // two.
        const DataTable one = f->table("KargolarVer", {i32(3)});
        QCOMPARE(one.rowCount(), 1);
        QCOMPARE(F::text(one, "ADI", 0), QStringLiteral("ANKARA AMBARI"));
        QVERIFY(!F::text(one, "UYARI", 0).isEmpty());
        QCOMPARE(f->table("KargolarVer", {i32(1)}).rowCount(), 2);
    }

    void statementInvoiceAndCollection()
    {
        f->as("DEMO-BAYI");
        // The dealer's statement must have enough rows to contain both an invoice and a card
        // collection.
        const DataTable e = f->table("CariEkstreVer", {i32(1200)});
        QVERIFY(e.rowCount() > 5);
        QCOMPARE(F::column(e, "BAKIYE").type(), FieldType::Float);
        int invoice = -1, card = -1;
        for (int r = 0; r < e.rowCount(); ++r) {
            // BAKIYE is typed Float but sent null in every row, and D is empty in every row.
            QVERIFY(F::column(e, "BAKIYE").isNull(r));
            QCOMPARE(F::text(e, "D", r), QString());
            if (F::text(e, "TURADI", r).contains("Fatura"))
                invoice = r;
            // A collection counts as a card payment only if SanalposSiranoVer finds a positive POS
            // number for its IDNO. The last matching row is kept.
            if (F::text(e, "TURADI", r) == "Tahsilat" &&
                f->result("SanalposSiranoVer", {i32(int(F::number(e, "IDNO", r)))}).toInt32() > 0)
                card = r;
        }
        QVERIFY(invoice >= 0 && card >= 0);
        const int idno = int(F::number(e, "IDNO", invoice));
        const DataTable lines = f->table("FaturaGetir", {i32(1200), i32(idno)});
        QVERIFY(lines.rowCount() > 0);
        // The invoice lines carry the document number the statement shows.
        QCOMPARE(F::text(lines, "EVRAKNO", 0), F::text(e, "EVRAK", invoice));
        const DataTable totals = f->table("FaturaAltGetir", {i32(idno)});
        // The invoice's total with tax equals the statement's debit; base plus tax equals that
        // total.
        QCOMPARE(F::number(totals, "KDVDAHIL", 0), F::number(e, "BORC", invoice));
        QCOMPARE(F::number(totals, "MATRAH", 0) + F::number(totals, "KDVTUTAR", 0),
                 F::number(totals, "KDVDAHIL", 0));
        // Even a manager gets no rows when the invoice is asked for under an account it does not
        // belong to.
        f->as("DEMO-YONETICI"); // the invoice is not of account 1201
        QCOMPARE(f->table("FaturaGetir", {i32(1201), i32(idno)}).rowCount(), 0);
        f->as("DEMO-BAYI");

        const int collection = int(F::number(e, "IDNO", card));
        const DataTable tah = f->table("Tahsilat", {i32(collection)});
        // The collection's amount equals the statement's credit for that row.
        QCOMPARE(F::number(tah, "Tutar", 0), F::number(e, "ALACAK", card));
        QCOMPARE(F::text(tah, "Türü", 0), QStringLiteral("Tahsilat"));
        const int pos = f->result("SanalposSiranoVer", {i32(collection)}).toInt32();
        // SAnalPosPdfVer answers with the byte count at index 1 and the PDF at index 2; POS number
        // 0 gives a count of 0.
        const auto pdf = f->call("SAnalPosPdfVer", {i32(pos)});
        QVERIFY(WireClient::at(pdf, 2).streamBytes().startsWith("%PDF"));
        QCOMPARE(WireClient::at(pdf, 1).toInt64(), WireClient::at(pdf, 2).streamBytes().size());
        QCOMPARE(WireClient::at(f->call("SAnalPosPdfVer", {i32(0)}), 1).toInt64(), 0);
    }

    void orderBalances()
    {
        f->as("DEMO-USTA");
        // The reduced dealer's account needs at least two open balance lines, each with something
        // left.
        const DataTable b = f->table("BakiyelerVer2", {i32(1201)});
        QVERIFY(b.rowCount() >= 2);
        for (int r = 0; r < b.rowCount(); ++r)
            QVERIFY(F::number(b, "KALAN", r) > 0);
        // Builds the key of balance line r: the session record, stock number, SIRANO, STOKHAR_NO,
        // two values of 1 and the barcode. The first value of 1 becomes the line's new remaining
        // quantity.
        const auto keys = [&](int r, const TSonucBilgisi& s) {
            return std::vector<WireValue>{F::record(s),
                                          i32(int(F::number(b, "STOK_STOKNO", r))),
                                          i32(int(F::number(b, "SIRANO", r))),
                                          i32(int(F::number(b, "STOKHAR_NO", r))),
                                          dbl(1),
                                          dbl(1),
                                          str(F::text(b, "BARKOD", r))};
        };
        // Changes the first line's remaining quantity to 1.
        QCOMPARE(f->result("BakiyeDegistir", keys(0, usta)).toInt32(), 1);
        DataTable after = f->table("BakiyelerVer2", {i32(1201)});
        QCOMPARE(F::number(after, "KALAN", 0), 1.0);
        // Price changes add the new unit price and first rate to the key.
        auto price = keys(1, usta);
        price.push_back(dbl(77.5));
        price.push_back(dbl(10));
        // Not a manager.
        QVERIFY_THROWS_EXCEPTION(RemoteError, f->result("BakiyeFiyatDegistir", price));
        // The manager's copy is pointed at account 1201 so the line is looked up in that account.
        TSonucBilgisi manager = ayse;
        manager.SetCARINO(1201);
        price[0] = F::record(manager);
        f->as("DEMO-YONETICI");
        QCOMPARE(f->result("BakiyeFiyatDegistir", price).toInt32(), 1);
        f->as("DEMO-USTA");
        after = f->table("BakiyelerVer2", {i32(1201)});
        // Row 1 now carries the new price and rate; the test relies on the row order staying the
        // same after the changes.
        QCOMPARE(F::number(after, "BIRIMFIYAT", 1), 77.5);
        QCOMPARE(F::number(after, "INDIRIMORANI1", 1), 10.0);
        // Removes the first line, leaving one line fewer.
        QCOMPARE(f->result("BakiyeDuzenle", keys(0, usta)).toInt32(), 1);
        QCOMPARE(f->table("BakiyelerVer2", {i32(1201)}).rowCount(), b.rowCount() - 1);
        // A line of another account is not found in the dealer's own.
        f->as("DEMO-BAYI");
        // Under the dealer's session the same keys find nothing, so the call returns 0, not an
        // error.
        QCOMPARE(f->result("BakiyeDuzenle", keys(0, bayi)).toInt32(), 0);
    }

    void orderLinesAndStockMovements()
    {
        f->as("DEMO-YONETICI");
        // A stock number of 0 lists the orders for every item; a real stock number keeps only that
        // item's lines.
        const DataTable all = f->table("TumSiparislerVer", {i32(1202), i32(0)});
        QVERIFY(all.rowCount() > 5);
        const int stokno = int(F::number(all, "STOK_STOKNO", 0));
        const DataTable one = f->table("TumSiparislerVer", {i32(1202), i32(stokno)});
        QVERIFY(one.rowCount() >= 1);
        for (int r = 0; r < one.rowCount(); ++r)
            QCOMPARE(F::number(one, "STOK_STOKNO", r), double(stokno));
        // A line describes itself with its item's name.
        QCOMPARE(F::text(one, "ACIKLAMA", 0), F::text(one, "STOKADI", 0));
        const DataTable moves = f->table("StokHareketVer", {i32(1202), i32(0)});
        QVERIFY(moves.rowCount() > 0);
        QCOMPARE(F::column(moves, "TARIH").type(), FieldType::Date);
        // The amount with tax equals the net amount plus the tax in the first movement.
        QCOMPARE(F::number(moves, "KDVDAHILTUTAR", 0),
                 F::number(moves, "NETTLTUTAR", 0) + F::number(moves, "TLVERGI", 0));
        for (int r = 0; r < moves.rowCount(); ++r) {
            for (const char* unitPrice : {"NETBIRIMFIYAT", "KDVDAHILBIRIMFIYAT"}) {
                const double v = F::number(moves, unitPrice, r);
                // A unit price with more than two decimals would differ from itself rounded to
                // cents. Example: 12.345 rounds to 12.35 and fails.
                QCOMPARE(std::round(v * 100) / 100, v); // whole kuruş
            }
        }
        // The dealer buys from his regular assortment: what he ordered also moved.
        const DataTable ordered = f->table("TumSiparislerVer", {i32(1200), i32(0)});
        int withMovements = 0;
        for (int r = 0; r < ordered.rowCount(); ++r) {
            const int stokno = int(F::number(ordered, "STOK_STOKNO", r));
            // The dealer's demo orders use only items 1 to 20.
            QVERIFY(stokno >= 1 && stokno <= 20);
            withMovements += f->table("StokHareketVer", {i32(1200), i32(stokno)}).rowCount() > 0;
        }
        // More than half of the ordered items must have movements; with integer division, 9
        // ordered lines need at least 5.
        QVERIFY(withMovements > ordered.rowCount() / 2);
    }

    void reportsOfSalesmen()
    {
        // Dates go over the wire as day numbers in doubles, covering the last year up to today.
        const double from = DayNumber::fromDate(QDate::currentDate().addYears(-1));
        const double to = DayNumber::fromDate(QDate::currentDate());
        f->as("DEMO-YONETICI");
        const DataTable orders =
            f->table("RaporAlinanSiparisler", {F::record(ayse), dbl(from), dbl(to)});
        QVERIFY(orders.rowCount() > 100);
        QVERIFY(orders.indexOf("SATICIADI") >= 0);
        f->as("DEMO-SATICI");
        const DataTable own =
            f->table("RaporAlinanSiparisler", {F::record(mehmet), dbl(from), dbl(to)});
        // A salesman sees only his own orders, so his rows are fewer than the manager's total.
        QVERIFY(own.rowCount() > 0 && own.rowCount() < orders.rowCount());
        for (int r = 0; r < own.rowCount(); ++r)
            QCOMPARE(F::text(own, "SATICIADI", r), QStringLiteral("MEHMET YILMAZ"));
        f->as("DEMO-BAYI"); // reports are the salesmen's
        QVERIFY_THROWS_EXCEPTION(
            RemoteError, f->table("RaporAlinanSiparisler", {F::record(bayi), dbl(from), dbl(to)}));
        f->as("DEMO-YONETICI");
        const DataTable best =
            f->table("RaporEnCokSatilanStoklar", {F::record(ayse), dbl(from), dbl(to)});
        QVERIFY(best.rowCount() > 10);
        // Best sellers come sorted by quantity, largest first; only the first and last rows are
        // compared.
        QVERIFY(F::number(best, "MIKTAR", 0) >= F::number(best, "MIKTAR", best.rowCount() - 1));
        // RaporGetir answers with the byte count at index 7 and the PDF at index 8. Report numbers
        // 6 and 7 both give a PDF for the account and the salesman's full name.
        for (int report : {6, 7}) {
            const auto r = f->call("RaporGetir", {i32(report), i32(report), i32(1), i32(1200),
                                                  str("MEHMET YILMAZ"), dbl(from), dbl(to)});
            QVERIFY(WireClient::at(r, 8).streamBytes().startsWith("%PDF"));
            QCOMPARE(WireClient::at(r, 7).toInt64(), WireClient::at(r, 8).streamBytes().size());
        }
        // Account 0 with the name "." and a range of a single day still returns a PDF.
        const auto all =
            f->call("RaporGetir", {i32(6), i32(6), i32(1), i32(0), str("."), dbl(to), dbl(to)});
        QVERIFY(WireClient::at(all, 8).streamBytes().startsWith("%PDF"));
        // A salesman's terms, asked by the name he logs in with, list his accounts.
        const auto receivables = [&](const char* salesman) {
            return WireClient::at(f->call("RaporGetir", {i32(6), i32(6), i32(1), i32(0),
                                                         str(salesman), dbl(to), dbl(to)}),
                                  8)
                .streamBytes()
                .size();
        };
        // The report asked for the salesman's login name must be more than 500 bytes larger than
        // the one for a name that matches no salesman.
        QVERIFY(receivables("MEHMET") > receivables("KIMSE") + 500);
        // An unknown report number raises an error rather than returning an empty stream.
        QVERIFY_THROWS_EXCEPTION(
            RemoteError,
            f->call("RaporGetir", {i32(99), i32(99), i32(1), i32(0), str("."), dbl(to), dbl(to)}));
    }

    void salesmanDesk()
    {
        f->as("DEMO-SATICI");
        // The salesman's search only returns accounts whose SATICISI is his own full name.
        const DataTable found = f->table("CariAra", {F::record(mehmet), str("korkmaz")});
        QVERIFY(found.rowCount() >= 1);
        QCOMPARE(F::text(found, "CARIKOD", 0), QStringLiteral("120.01.001"));
        for (int r = 0; r < found.rowCount(); ++r)
            QCOMPARE(F::text(found, "SATICISI", r), QStringLiteral("MEHMET YILMAZ"));
        // Search text of 101 characters is refused with an error.
        QVERIFY_THROWS_EXCEPTION(RemoteError,
                                 f->table("CariAra", {F::record(mehmet), str(QString(101, 'a'))}));
        f->as("DEMO-BAYI");
        // A dealer may not search accounts at all, even with empty text.
        QVERIFY_THROWS_EXCEPTION(RemoteError, f->table("CariAra", {F::record(bayi), str("")}));
        f->as("DEMO-YONETICI");
        // A manager's empty search returns exactly 200 accounts.
        QCOMPARE(f->table("CariAra", {F::record(ayse), str("")}).rowCount(), 200);
        // Kind 1 lists the accounts that have carts, one row each, matching SepetSayisi. Kind 2
        // lists received counts, whose sum must equal the Alindi count from TusSonuclariVer.
        const DataTable carts = f->table("CariSepetVer", {F::record(ayse), i32(1)});
        QCOMPARE(double(carts.rowCount()),
                 double(f->result("SepetSayisi", {F::record(ayse)}).toInt32()));
        for (int r = 0; r < carts.rowCount(); ++r)
            QVERIFY(F::number(carts, "SEPET", r) > 0);
        const DataTable received = f->table("CariSepetVer", {F::record(ayse), i32(2)});
        double alindi = 0;
        for (int r = 0; r < received.rowCount(); ++r)
            alindi += F::number(received, "ALINDI", r);
        const auto counts =
            recordOf<TTusSonuclari>(f->result("TusSonuclariVer", {F::record(ayse)}));
        QCOMPARE(double(counts.Alindi()), alindi);
        QVERIFY(counts.SevkEdildi() > 0 && counts.ParcaliHazirlandi() > 0);
    }

    void noticesAndBadges()
    {
        f->as("DEMO-BAYI");
        // The start screens come as one record holding five screens; the first carries the search
        // tag the client opens it with.
        const auto screens = recordOf<TAcilisEkranlariki>(f->result("AcilisEkranlarVer2", {}));
        QCOMPARE(int(screens.Ekranlar().size()), 5);
        QCOMPARE(screens.Ekranlar()[0].Arama(), QStringLiteral("#KAMPANYA#"));
        QVERIFY(screens.Ekranlar()[0].Resim().startsWith("FFD8"));
        QCOMPARE(f->result("AcilisReklamAdet", {}).toInt32(), 3);
        // Ads are indexed from 0, so index 1 is the second of the three. Index 3 is past the end
        // and gives an ad with an empty title, not an error.
        const auto second = recordOf<TAcilisEkran>(f->result("AcilisREklamVer", {i32(1)}));
        QCOMPARE(second.Arama(), QStringLiteral("#YENİ#"));
        QVERIFY(recordOf<TAcilisEkran>(f->result("AcilisREklamVer", {i32(3)})).Baslik().isEmpty());
        QVERIFY(f->result("KayanYaziGetir", {}).toString().contains("<b>"));
        // Each banner method answers with a byte count at index 0 and the image at index 1. The
        // bytes must start with the matching magic prefix, agree with the count and decode as an
        // image.
        const char* magic[] = {"GIF89a", "GIF89a", "BM"};
        const char* names[] = {"BannerResimVer", "BannerResimVer2", "BannerResimVer3"};
        for (int i = 0; i < 3; ++i) {
            const auto r = f->call(names[i], {});
            QVERIFY(WireClient::at(r, 1).streamBytes().startsWith(magic[i]));
            QCOMPARE(WireClient::at(r, 0).toInt64(), WireClient::at(r, 1).streamBytes().size());
            QVERIFY(!QImage::fromData(WireClient::at(r, 1).streamBytes()).isNull());
        }
        // A single badge row has five columns, typed Integer first and Float last; column 3 holds
        // 5.
        const DataTable badges = f->table("BalonGetir", {F::record(bayi)});
        QCOMPARE(badges.rowCount(), 1);
        QCOMPARE(badges.columnCount(), 5);
        QCOMPARE(badges.column(0).type(), FieldType::Integer);
        QCOMPARE(badges.column(4).type(), FieldType::Float);
        QCOMPARE(badges.column(3).numberAt(0), 5.0);
    }

    void accountStatus()
    {
        f->as("DEMO-BAYI");
        // A known account's status is a money text ending in " TL"; an unknown account gives an
        // empty string.
        QVERIFY(f->result("CariDurumVer", {i32(1200)}).toString().endsWith(" TL"));
        f->as("DEMO-YONETICI");
        QCOMPARE(f->result("CariDurumVer", {i32(999999)}).toString(), QString());
        // Account 1205 is overdue and 1300 is not; the second gives an empty string.
        QVERIFY(f->result("CariVadeGunGecmismiBul", {i32(1205)}).toString().contains("Vadesi"));
        QCOMPARE(f->result("CariVadeGunGecmismiBul", {i32(1300)}).toString(), QString());
    }

    void accountCardAndMails()
    {
        f->as("DEMO-BAYI");
        // The card is asked for by workstation name with account 0, and comes back for the
        // dealer's account 1200.
        const auto card = recordOf<TMobilCariBilgisi>(
            f->result("MobilCariBilgisiGetir", {i32(0), str("DEMO-BAYI")}));
        QCOMPARE(card.CARINO(), 1200);
        QCOMPARE(card.CARIADI(), bayi.CariAdi());
        QCOMPARE(card.KULLANICIADI(), QStringLiteral("BAYI"));
        QCOMPARE(card.SIFRE(), QString()); // the server keeps no password to give
        QVERIFY(!card.ADRES1().isEmpty());
        // The mail arguments are the workstation, a subject and fourteen form fields. The ordinary
        // mail below adds one more field holding a comma and quotes.
        std::vector<WireValue> mail{str("DEMO-BAYI"), str("Şifre Değiştirme İsteği")};
        for (int i = 0; i < 14; ++i)
            mail.push_back(str(QStringLiteral("alan %1").arg(i)));
        QCOMPARE(f->result("MailGonserCari", mail).toInt32(), 1);
        mail.push_back(str("satır 1,\"satır 2\""));
        mail[1] = str("Konu");
        QCOMPARE(f->result("MailGonserCariNormal", mail).toInt32(), 1);
        // The server log shows the mail was queued for the account's salesman.
        QVERIFY(f->server().log().contains("mail queued to mehmet.yilmaz@otokorvel.com.tr"));
        // The password asked for goes with the password request only.
        const auto body = [this](const char* subject) {
            return f->server()
                .sql(QStringLiteral("SELECT GOVDE FROM POSTA WHERE KONU = ?"),
                     {QString::fromUtf8(subject)})
                .value(0)
                .value(0)
                .toString();
        };
        // In the password request, field 11 is written as the password line. Any other subject
        // gets an empty password line.
        QVERIFY(body("Şifre Değiştirme İsteği").contains("\nŞifre: alan 11\n"));
        QVERIFY2(body("Konu").contains("\nŞifre: \n"), qPrintable(body("Konu")));
    }
};

// Runs the private slots in the order they are declared, feeding each slot's rows from its _data
// slot. initTestCase runs first, and the changes to balances and orders carry over to later slots.
QTEST_MAIN(tst_ServerMethods)
#include "tst_ServerMethods.moc"
