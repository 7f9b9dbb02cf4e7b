/*
 * Checks that the server, not the caller, decides who a connection speaks for and what it may do.
 * One shared ServerFixture is started in initTestCase, and the first documents of account Other
 * are looked up there so that the data rows can name them. Table-driven rows call methods as
 * nobody, the dealer or a salesman, passing records forged on the client side. Each refused call
 * must raise a server error and must leave the digest of the written tables unchanged. Other tests
 * cover returned passwords, the handshake, per-address throttling, password hashing and TLS, each
 * starting its own fixture where counters or options must start fresh.
 */
#include "DatabaseProbe.h"
#include "DayNumber.h"
#include "DemoUsers.h"
#include "JsonRecordReader.h"
#include "Params.h"
#include "RemoteConnection.h"
#include "RemoteError.h"
#include "ServerFixture.h"
#include "TMobilCariBilgisi.h"
#include "TServerMethods1Client.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace remote;
using namespace Params;

using F = ServerFixture;
using Inputs = std::vector<WireValue>;
// Both types must be registered as metatypes before QTest::addColumn and QFETCH can carry them in
// data rows.
Q_DECLARE_METATYPE(Inputs)
Q_DECLARE_METATYPE(remote::Credentials)

namespace {

// An account of salesman 3 with a cart, orders, open balances, invoices and a card payment:
// neither the demo dealer's nor the demo salesman's.
constexpr int Other = 1205;

/// A session record holding nothing but `fields`, as a forger writes it.
WireValue forged(const char* fields)
{
    // The prefix opens both the record object and its "fields" object, and the suffix closes both,
    // so `fields` must be comma-separated "name":value pairs without braces, as in
    // R"("FCARINO":1205)".
    return WireValue::record(QByteArray(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{)") +
                             fields + "}}");
}

/// The demo user of `who` ("BAYI", "MEHMET", …), "BAYI?" for the dealer with a wrong
/// password, or nobody.
Credentials credentialsOf(const QString& who)
{
    // Maps each demo user name to his workstation, because DemoUsers::of looks credentials up by
    // workstation.
    static const std::pair<const char*, const char*> workstations[] = {{"BAYI", "DEMO-BAYI"},
                                                                       {"USTA", "DEMO-USTA"},
                                                                       {"MEHMET", "DEMO-SATICI"},
                                                                       {"AYSE", "DEMO-YONETICI"},
                                                                       {"PASIF", "DEMO-PASIF"}};
    // Keeps the dealer's workstation and name but pairs them with a different password, so the
    // login fails only on the password.
    if (who == u"BAYI?")
        return {QStringLiteral("DEMO-BAYI"), QStringLiteral("BAYI"), QStringLiteral("9999")};
    for (const auto& [user, workstation] : workstations) {
        if (who == QLatin1String(user))
            return DemoUsers::of(QLatin1String(workstation));
    }
    // An empty name, or any name not in the table, gives default Credentials, which the tests use
    // to stand for "nobody".
    return {};
}

QString passwordIn(const WireValue& v)
{
    // Parses the record of a BuyukGetir answer as a TSonucBilgisi and returns only its SIFRE
    // field.
    return JsonRecordReader::read<TSonucBilgisi>(v.recordJson())->SIFRE();
}

/// Runs openssl; false when it is missing or fails.
bool openssl(const QString& dir, const QStringList& args)
{
    // The working directory matters because the key and certificate names passed in args are
    // relative.
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QStringLiteral("openssl"), args);
    // A missing program makes start fail, so waitForFinished returns false; a timeout after 30 s,
    // a crash or a non-zero exit code also give false.
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

/// A self-signed authority with the two files `name`.pem and `name`.key.
bool makeAuthority(const QString& dir, const QString& name)
{
    // Makes an unencrypted (-nodes) P-256 key and a self-signed certificate valid for 2 days, with
    // subject CN=name.
    return openssl(dir, {"req", "-x509", "-newkey", "ec", "-pkeyopt",
                         "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", name + ".key",
                         "-out", name + ".pem", "-days", "2", "-subj", "/CN=" + name});
}

} // namespace

/// Who a connection speaks for, and what he may do, is the server's to decide: forged
/// records and numbers are refused and change nothing, the password goes back only to who
/// proved it, passwords are kept as hashes, and the protocol port speaks TLS.
class tst_ServerTrust : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and shared by every test that uses f, so rows and changes
    // written by one test remain visible to the tests after it.
    std::unique_ptr<ServerFixture> f;
    // Documents of account Other.
    int cartLine = 0, order = 0, invoice = 0, collection = 0, payment = 0;
    // balanceLine is an order line of Other with quantity still undelivered; balanceMove and
    // balanceStock are read from that same line so the balance calls name a consistent triple.
    int balanceLine = 0, balanceMove = 0, balanceStock = 0;

    // Runs a query directly on the server's database and returns its first value, bypassing the
    // protocol.
    QVariant value(const QString& sql) { return DatabaseProbe::value(f->server(), sql); }
    // Substitutes Other for %1, so every lookup in initTestCase is scoped to account Other.
    int number(const QString& sql) { return value(sql.arg(Other)).toInt(); }

    Inputs cartArgs(const WireValue& record, int carino, int stokno, int line)
    {
        return {record, i32(carino), i32(stokno), str("X"),  str("Y"), dbl(1),   dbl(20),
                dbl(0), dbl(100),    i32(2),      i32(line), dbl(100), dbl(100), dbl(100)};
    }
    // The quantity fills two slots; rows pass 1 for a deletion and 99999 to try to set a large
    // balance.
    Inputs balanceArgs(const WireValue& record, double quantity)
    {
        return {record,        i32(balanceStock), i32(balanceLine), i32(balanceMove),
                dbl(quantity), dbl(quantity),     str("X")};
    }
    // BakiyeFiyatDegistir takes the balance inputs with quantity 1, followed by two extra numbers,
    // 9 inputs in all.
    Inputs priceArgs(const WireValue& record)
    {
        Inputs in = balanceArgs(record, 1);
        in.push_back(dbl(0));
        in.push_back(dbl(100));
        return in;
    }
    // The report number goes in twice, and today's day number is both ends of the date range; an
    // account of 0 is used for the report over all accounts.
    Inputs report(int number, int carino, const QString& salesman)
    {
        const double today = DayNumber::fromDate(QDate::currentDate());
        return {i32(number),   i32(number), i32(2),    i32(carino),
                str(salesman), dbl(today),  dbl(today)};
    }

private slots:
    // Fails the whole run if the server does not start, since every later test calls through f.
    void initTestCase()
    {
        f = std::make_unique<ServerFixture>();
        QVERIFY2(f->started(), qPrintable(f->error()));
        cartLine = number("SELECT MIN(SIRANO) FROM SEPET WHERE CARINO = %1");
        order = number("SELECT MIN(IDNO) FROM SIPARIS WHERE CARINO = %1");
        invoice = number("SELECT MIN(IDNO) FROM FATURA WHERE CARINO = %1");
        collection = number("SELECT MIN(IDNO) FROM TAHSILAT WHERE CARINO = %1 AND SANALPOSNO > 0");
        payment = number("SELECT MIN(SIRANO) FROM SANALPOS WHERE CARINO = %1");
        balanceLine = number("SELECT MIN(l.SIRANO) FROM SIPARIS_SATIR l JOIN SIPARIS o ON "
                             "o.IDNO = l.IDNO WHERE o.CARINO = %1 AND l.MIKTAR > l.TESLIMEDILEN");
        balanceMove = value(QStringLiteral("SELECT STOKHAR_NO FROM SIPARIS_SATIR WHERE "
                                           "SIRANO = %1")
                                .arg(balanceLine))
                          .toInt();
        balanceStock = value(QStringLiteral("SELECT STOKNO FROM SIPARIS_SATIR WHERE "
                                            "SIRANO = %1")
                                 .arg(balanceLine))
                           .toInt();
        // A zero here means the seed data lacks one kind of document for Other, and the refusal
        // rows would then name id 0 instead of a real document. balanceMove and balanceStock are
        // not checked.
        for (int n : {cartLine, order, invoice, collection, payment, balanceLine})
            QVERIFY(n > 0);
    }

    // Each row gives a user, a method name and its raw inputs; the row passes only if the server
    // refuses the call and writes nothing.
    void forgedCallsAreRefused_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("method");
        QTest::addColumn<Inputs>("inputs");
        // `other` is a session record forged to name account 1205; `manager` is a record carrying
        // only FSirano 2.
        const WireValue other = forged(R"("FCARINO":1205)");
        const WireValue manager = forged(R"("FSirano":2)");

        // Without logging in: every method but the login is refused.
        QTest::newRow("nobody empties a cart") << ""
                                               << "SepetHepsiniSil" << Inputs{other};
        QTest::newRow("nobody deletes a line")
            << ""
            << "SepetSatirSil" << Inputs{other, i32(cartLine), str("x")};
        // SepetSecimGuncelle takes no session record at all, so its refusal can come only from the
        // connection's own login.
        QTest::newRow("nobody unmarks a line")
            << ""
            << "SepetSecimGuncelle" << Inputs{i32(cartLine), i32(0)};
        QTest::newRow("nobody deletes a balance") << ""
                                                  << "BakiyeDuzenle" << balanceArgs(other, 1);
        QTest::newRow("nobody sets a balance") << ""
                                               << "BakiyeDegistir" << balanceArgs(other, 99999);
        QTest::newRow("nobody lists accounts") << ""
                                               << "CariAra" << Inputs{manager, str("")};
        QTest::newRow("nobody adds at price 0") << ""
                                                << "SepetEkle2" << cartArgs(manager, Other, 7, 0);
        QTest::newRow("nobody reprices")
            << ""
            << "SepetGuncelle2" << cartArgs(manager, Other, 0, cartLine);
        QTest::newRow("nobody orders")
            << ""
            << "SiparisKaydet"
            << Inputs{manager, i32(Other), i32(1), i32(1), str(""), i32(2), i32(1)};
        QTest::newRow("nobody reads a cart") << ""
                                             << "SepetVer2" << Inputs{i32(Other)};
        QTest::newRow("nobody reads a statement") << ""
                                                  << "CariEkstreVer" << Inputs{i32(Other)};
        QTest::newRow("nobody reads orders") << ""
                                             << "OncekiSiparisler" << Inputs{i32(Other)};
        QTest::newRow("nobody reads an order")
            << ""
            << "SiparisAyrintisi2" << Inputs{i32(Other), i32(order)};
        QTest::newRow("nobody reads an invoice")
            << ""
            << "FaturaGetir" << Inputs{i32(Other), i32(invoice)};
        QTest::newRow("nobody reads a collection") << ""
                                                   << "Tahsilat" << Inputs{i32(collection)};
        QTest::newRow("nobody reads a receipt") << ""
                                                << "SAnalPosPdfVer" << Inputs{i32(payment)};
        QTest::newRow("nobody reads balances") << ""
                                               << "BakiyelerVer2" << Inputs{i32(Other)};
        QTest::newRow("nobody reads a report") << ""
                                               << "RaporGetir" << report(6, Other, ".");
        QTest::newRow("nobody reads a card")
            << ""
            << "MobilCariBilgisiGetir" << Inputs{i32(0), str("DEMO-USTA")};
        // The dealer asks for account 1200 with a wrong password; the call must be refused
        // although he names the account from his own block.
        QTest::newRow("wrong password") << "BAYI?"
                                        << "SepetVer2" << Inputs{i32(1200)};
        // A known user whose account is inactive is refused even with his demo credentials.
        QTest::newRow("inactive user") << "PASIF"
                                       << "SepetVer2" << Inputs{i32(1202)};

        // The dealer of account 1200 names another account.
        QTest::newRow("dealer empties a cart") << "BAYI"
                                               << "SepetHepsiniSil" << Inputs{other};
        QTest::newRow("dealer deletes a line")
            << "BAYI"
            << "SepetSatirSil" << Inputs{other, i32(cartLine), str("x")};
        QTest::newRow("dealer unmarks a line")
            << "BAYI"
            << "SepetSecimGuncelle" << Inputs{i32(cartLine), i32(0)};
        QTest::newRow("dealer sets a balance") << "BAYI"
                                               << "BakiyeDegistir" << balanceArgs(other, 99999);
        QTest::newRow("dealer adds to a cart") << "BAYI"
                                               << "SepetEkle2" << cartArgs(other, Other, 7, 0);
        QTest::newRow("dealer reprices")
            << "BAYI"
            << "SepetGuncelle2" << cartArgs(other, Other, 0, cartLine);
        QTest::newRow("dealer orders")
            << "BAYI"
            << "SiparisKaydet"
            << Inputs{other, i32(Other), i32(1), i32(1), str(""), i32(3), i32(1)};
        // StokAraGetir takes a record as its second input; a record naming Other must be refused
        // for the dealer, not used as a price context.
        QTest::newRow("dealer with another CARINO searches")
            << "BAYI"
            << "StokAraGetir" << Inputs{str("FREN"), other};
        QTest::newRow("dealer reads a cart") << "BAYI"
                                             << "SepetVer2" << Inputs{i32(Other)};
        QTest::newRow("dealer reads a statement") << "BAYI"
                                                  << "CariEkstreVer" << Inputs{i32(Other)};
        QTest::newRow("dealer reads balances") << "BAYI"
                                               << "BakiyelerVer2" << Inputs{i32(Other)};
        QTest::newRow("dealer reads a balance total") << "BAYI"
                                                      << "CariDurumVer" << Inputs{i32(Other)};
        QTest::newRow("dealer reads an overdue warning")
            << "BAYI"
            << "CariVadeGunGecmismiBul" << Inputs{i32(Other)};
        QTest::newRow("dealer reads new products") << "BAYI"
                                                   << "YenilerVer2" << Inputs{i32(Other)};
        QTest::newRow("dealer reads campaign prices")
            << "BAYI"
            << "KampanyaliVer2" << Inputs{i32(Other), i32(1)};
        QTest::newRow("dealer reads order lines")
            << "BAYI"
            << "TumSiparislerVer" << Inputs{i32(Other), i32(0)};
        QTest::newRow("dealer reads stock movements")
            << "BAYI"
            << "StokHareketVer" << Inputs{i32(Other), i32(0)};
        // The method name is the server's own spelling. The account input is 0 and only the order
        // id points at Other.
        QTest::newRow("dealer reads an order footer")
            << "BAYI"
            << "SiparisAytintisiDip" << Inputs{i32(0), i32(order)};
        QTest::newRow("dealer reads invoice totals") << "BAYI"
                                                     << "FaturaAltGetir" << Inputs{i32(invoice)};
        QTest::newRow("dealer reads a collection") << "BAYI"
                                                   << "Tahsilat" << Inputs{i32(collection)};
        // Passes a collection id of Other to ask for its card-payment number.
        QTest::newRow("dealer reads a payment number")
            << "BAYI"
            << "SanalposSiranoVer" << Inputs{i32(collection)};
        QTest::newRow("dealer reads a receipt") << "BAYI"
                                                << "SAnalPosPdfVer" << Inputs{i32(payment)};
        // The card is asked for by another user's workstation here and by Other's account number
        // in the next row; both must be refused.
        QTest::newRow("dealer reads another workstation's card")
            << "BAYI"
            << "MobilCariBilgisiGetir" << Inputs{i32(0), str("DEMO-USTA")};
        QTest::newRow("dealer reads another account's card")
            << "BAYI"
            << "MobilCariBilgisiGetir" << Inputs{i32(Other), str("DEMO-BAYI")};
        QTest::newRow("dealer lists accounts") << "BAYI"
                                               << "CariAra" << Inputs{manager, str("")};
        // Account 0 in report 6 asks for all receivables, which a dealer may not see.
        QTest::newRow("dealer reads all receivables") << "BAYI"
                                                      << "RaporGetir" << report(6, 0, ".");
        QTest::newRow("dealer reads another account's report")
            << "BAYI"
            << "RaporGetir" << report(7, Other, ".");
        // A price change is refused for the dealer here and for the salesman further down,
        // whatever record either sends.
        QTest::newRow("dealer changes a price") << "BAYI"
                                                << "BakiyeFiyatDegistir" << priceArgs(other);

        // The salesman of salesman number 1 names an account of salesman 3.
        QTest::newRow("salesman adds to a cart outside his accounts")
            << "MEHMET"
            << "SepetEkle2" << cartArgs(other, Other, 7, 0);
        QTest::newRow("salesman empties a cart outside his accounts")
            << "MEHMET"
            << "SepetHepsiniSil" << Inputs{other};
        QTest::newRow("salesman orders outside his accounts")
            << "MEHMET"
            << "SiparisKaydet"
            << Inputs{other, i32(Other), i32(1), i32(1), str(""), i32(1), i32(1)};
        QTest::newRow("salesman reads a cart outside his accounts")
            << "MEHMET"
            << "SepetVer2" << Inputs{i32(Other)};
        QTest::newRow("salesman reads a statement outside his accounts")
            << "MEHMET"
            << "CariEkstreVer" << Inputs{i32(Other)};
        QTest::newRow("salesman reads a report outside his accounts")
            << "MEHMET"
            << "RaporGetir" << report(7, Other, ".");
        QTest::newRow("salesman changes a price") << "MEHMET"
                                                  << "BakiyeFiyatDegistir" << priceArgs(other);
    }
    // The digest is taken before logging in and compared after the call, so any write the refused
    // call makes to the written tables fails the row.
    void forgedCallsAreRefused()
    {
        QFETCH(QString, who);
        QFETCH(QString, method);
        QFETCH(Inputs, inputs);
        const QByteArray before =
            DatabaseProbe::digest(f->server(), DatabaseProbe::writtenTables());
        f->as(credentialsOf(who));
        try {
            f->call(method, inputs);
            // Reached only if the call returned normally, which means the server answered a call
            // it should have refused.
            QFAIL("the call was answered");
        } catch (const RemoteError& e) {
            // Kind Server means the server itself refused with a message, as opposed to a broken
            // connection.
            QCOMPARE(e.kind(), RemoteError::Kind::Server);
            QVERIFY(!e.text().isEmpty());
        }
        QCOMPARE(DatabaseProbe::digest(f->server(), DatabaseProbe::writtenTables()), before);
    }

    // BAYI sends a record claiming account 1200 and FMusteriTipi 1, and the server must still
    // apply the dealer's own rights.
    void rightsDoNotComeFromTheRecord()
    {
        // A dealer who says he is a salesman still sees no quantities, and his own prices.
        f->as(credentialsOf("BAYI"));
        const DataTable t =
            f->table("StokAraGetir", {str("BOSCH"), forged(R"("FCARINO":1200,"FMusteriTipi":1)")});
        QVERIFY(t.rowCount() > 0);
        for (int r = 0; r < t.rowCount(); ++r) {
            // Every row must show a KALAN of 0 whatever type the record claims, and rows whose K
            // is 0 must carry the dealer's discount text "30+10".
            QCOMPARE(F::number(t, "KALAN", r), 0.0);
            if (F::number(t, "K", r) == 0)
                QCOMPARE(F::text(t, "INDIRIMYAZI", r), QStringLiteral("30+10"));
        }
        // A line the dealer adds carries his own number as its giver, whatever he sends.
        f->result("SepetHepsiniSil", {forged(R"("FCARINO":1200)")});
        // The record claims FSirano 2, but the added line must still list BAYI as its VEREN.
        // SepetEkle2 returns 1 when the line is added.
        QCOMPARE(f->result("SepetEkle2", cartArgs(forged(R"("FSirano":2)"), 1200, 7, 0)).toInt32(),
                 1);
        QCOMPARE(F::text(f->table("SepetVer2", {i32(1200)}), "VEREN", 0), QStringLiteral("BAYI"));
        // Empties the cart again so later tests that share f find it as it was.
        f->result("SepetHepsiniSil", {forged(R"("FCARINO":1200)")});
    }

    void salesmanWorksOnHisOwnAccounts()
    {
        // 1200 and 1201 are accounts of salesman MEHMET.
        f->as(credentialsOf("MEHMET"));
        QVERIFY(f->table("CariEkstreVer", {i32(1201)}).rowCount() > 0);
        // The result must be non-empty and under 200 rows, so the search is limited to his own
        // accounts rather than every account. Each row must name the same SATICISI.
        const DataTable mine = f->table("CariAra", {forged(R"("FSirano":2)"), str("")});
        QVERIFY(mine.rowCount() > 0 && mine.rowCount() < 200);
        for (int r = 0; r < mine.rowCount(); ++r)
            QCOMPARE(F::text(mine, "SATICISI", r), QStringLiteral("MEHMET YILMAZ"));
    }

    // Each row gives the caller, the workstation passed to BuyukGetir and the password expected
    // back.
    void passwordGoesOnlyToWhoProvedIt_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("workstation");
        QTest::addColumn<QString>("password"); // empty: a text that matches nothing typed
        QTest::newRow("nobody") << ""
                                << "DEMO-YONETICI"
                                << "";
        QTest::newRow("another user") << "BAYI"
                                      << "DEMO-YONETICI"
                                      << "";
        QTest::newRow("wrong password") << "BAYI?"
                                        << "DEMO-BAYI"
                                        << "";
        QTest::newRow("the user") << "AYSE"
                                  << "DEMO-YONETICI"
                                  << "2222";
        // BuyukGetir must still return the inactive user's password after he proves it, leaving
        // the refusal to the login step.
        QTest::newRow("inactive user, for the login's own refusal") << "PASIF"
                                                                    << "DEMO-PASIF"
                                                                    << "5555";
    }
    // Returns early when a real password is expected; otherwise the answer must be a placeholder.
    void passwordGoesOnlyToWhoProvedIt()
    {
        QFETCH(QString, who);
        QFETCH(QString, workstation);
        QFETCH(QString, password);
        f->as(credentialsOf(who));
        const QString given = passwordIn(f->result("BuyukGetir", {str(workstation)}));
        if (!password.isEmpty()) {
            QCOMPARE(given, password);
            return;
        }
        // Not empty (an empty password box would match it) and nothing a box can hold.
        QVERIFY(!given.isEmpty());
        // A control character in the first place cannot be typed into a text box, so no typed
        // password can equal the placeholder.
        QCOMPARE(given.at(0).category(), QChar::Other_Control);
    }

    // The card for USTA's own workstation must be account 1201 and must have an empty SIFRE.
    void cardCarriesNoPassword()
    {
        f->as(credentialsOf("USTA"));
        const auto card = JsonRecordReader::read<TMobilCariBilgisi>(
            f->result("MobilCariBilgisiGetir", {i32(0), str("DEMO-USTA")}).recordJson());
        QCOMPARE(card->CARINO(), 1201);
        QCOMPARE(card->SIFRE(), QString());
    }

    // An empty refusal means KayanYaziGetir is answered; otherwise the error text must equal the
    // refusal exactly.
    void handshakeDecidesWhoCalls_data()
    {
        QTest::addColumn<Credentials>("credentials");
        QTest::addColumn<QString>("refusal"); // empty: the call is answered
        const auto with = [](const char* ws, const char* user, const char* password) {
            return Credentials{ws, user, password};
        };
        QTest::newRow("no credentials") << Credentials{} << "Bu işlem için giriş yapılmalı";
        QTest::newRow("wrong password") << with("DEMO-BAYI", "BAYI", "333")
                                        << "Kullanıcı adı, şifre veya bilgisayar "
                                           "kimliği hatalı";
        QTest::newRow("unknown workstation")
            << with("PC-X", "BAYI", "3333")
            << "Kullanıcı adı, şifre veya bilgisayar kimliği hatalı";
        QTest::newRow("workstation of another user") << with("DEMO-USTA", "BAYI", "3333")
                                                     << "Kullanıcı adı, şifre veya bilgisayar "
                                                        "kimliği hatalı";
        // A lower-case name is refused, so user names are matched case-sensitively.
        QTest::newRow("name in other letter case") << with("DEMO-BAYI", "bayi", "3333")
                                                   << "Kullanıcı adı, şifre veya bilgisayar "
                                                      "kimliği hatalı";
        QTest::newRow("inactive user")
            << with("DEMO-PASIF", "PASIF", "5555") << "Kullanıcı hesabı etkin değil";
        QTest::newRow("the user") << with("DEMO-BAYI", "BAYI", "3333") << "";
    }
    // Uses a raw WireClient so that the handshake and the first call can be checked separately. If
    // the refusal is empty but the call throws, the QCOMPARE against the empty text fails.
    void handshakeDecidesWhoCalls()
    {
        QFETCH(Credentials, credentials);
        QFETCH(QString, refusal);
        // The handshake itself is welcomed either way: the login needs BuyukGetir.
        WireClient c(f->server().port());
        QVERIFY(c.open(credentials));
        try {
            c.call("KayanYaziGetir", {});
            QVERIFY2(refusal.isEmpty(), "the call was answered");
        } catch (const RemoteError& e) {
            QCOMPARE(e.kind(), RemoteError::Kind::Server);
            QCOMPARE(e.text(), refusal);
        }
    }

    void passwordGuessingIsSlowedPerAddress()
    {
        // Starts a separate fixture, so the guess counter starts from zero and throttling cannot
        // spill over onto f.
        ServerFixture g({"--seed-stock", "50"});
        QVERIFY2(g.started(), qPrintable(g.error()));
        const int port = g.server().port();
        // Wrong passwords from one address: a burst is checked, then the handshake is
        // refused.
        int welcomed = 0;
        std::optional<WireClient::Message> refusal;
        while (!refusal && welcomed < 40) {
            WireClient guesser(port, "127.0.0.5");
            if (guesser.open(credentialsOf("BAYI?")))
                ++welcomed;
            else
                refusal = guesser.lastMessage();
        }
        QVERIFY2(refusal, "every guess was checked");
        // At least 20 wrong guesses must be checked before the refusal, and the loop above caps it
        // at 40, so the limit lies in that range.
        QVERIFY(welcomed >= 20);
        QCOMPARE(refusal->kind, WireCodec::Kind::Refused);
        QCOMPARE(WireCodec::decodeText(refusal->body),
                 QStringLiteral("Sunucu meşgul, lütfen biraz sonra tekrar deneyiniz"));
        // The server log must name the throttled address.
        QVERIFY(g.server().log().contains("too many password checks from 127.0.0.5"));
        // Another address logs in meanwhile.
        WireClient user(port, "127.0.0.6");
        QVERIFY(user.open(credentialsOf("BAYI")));
        QVERIFY(user.call("KayanYaziGetir", {}).values.size() > 0);
    }

    void passwordsAreKeptAsHashes()
    {
        // The stored value of BAYI's password must be an argon2id hash and must not contain the
        // clear password 3333.
        const QString stored = value("SELECT SIFRE FROM KULLANICI WHERE ADI = 'BAYI'").toString();
        QVERIFY(stored.startsWith("$argon2id$"));
        QVERIFY(!stored.contains("3333"));
        // A database that still holds a password in clear has it hashed at the next start.
        f->server().sql("UPDATE KULLANICI SET SIFRE = '4444' WHERE ADI = 'USTA'");
        QCOMPARE(value("SELECT SIFRE FROM KULLANICI WHERE ADI = 'USTA'").toString(),
                 QStringLiteral("4444"));
        // Running the bind-workstation tool starts the server's code on the database, and that
        // start must replace the clear text with a hash. The tool must exit with 0.
        QCOMPARE(f->server().runTool({"bind-workstation", "NEW-PC", "USTA"}), 0);
        QVERIFY(value("SELECT SIFRE FROM KULLANICI WHERE ADI = 'USTA'")
                    .toString()
                    .startsWith("$argon2id$"));
        f->as(credentialsOf("USTA"));
        // Logging in as USTA and calling BuyukGetir must give back 4444, so the hash was made from
        // the old clear text. USTA keeps this password in f for any later test.
        QCOMPARE(passwordIn(f->result("BuyukGetir", {str("DEMO-USTA")})), QStringLiteral("4444"));
    }

    void tlsConnection()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        if (!makeAuthority(d, "ca") || !makeAuthority(d, "other"))
            QSKIP("openssl is not installed (scripts/setup installs it)");
        QVERIFY(openssl(d, {"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                            "-nodes", "-keyout", "server.key", "-out", "server.csr", "-subj",
                            "/CN=127.0.0.1"}));
        QFile ext(dir.filePath("ext"));
        QVERIFY(ext.open(QIODevice::WriteOnly));
        ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n");
        ext.close();
        // -CAcreateserial writes a serial file into the temporary directory, which signing
        // requires when no serial file exists yet.
        QVERIFY(openssl(d, {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey",
                            "ca.key", "-CAcreateserial", "-out", "server.pem", "-days", "2",
                            "-extfile", "ext"}));

        ServerFixture tls({"--seed-stock", "50", "--tls-cert", dir.filePath("server.pem"),
                           "--tls-key", dir.filePath("server.key")});
        QVERIFY2(tls.started(), qPrintable(tls.error()));
        // Tls and TlsCaFile are set before Open, so the handshake checks the server's certificate
        // against the chosen authority file only.
        const auto connect = [&](const QString& authority) {
            auto c = tls.connectionAs(credentialsOf("BAYI"));
            c->Tls = true;
            c->TlsCaFile = dir.filePath(authority);
            c->Open();
            return c;
        };
        const auto trusted = connect("ca.pem");
        TServerMethods1Client proxy(*trusted);
        // Trusting the signing CA, a real call is answered and the server logs the connection as
        // TLS.
        QVERIFY(proxy.KayanYaziGetir().contains("<b>"));
        QVERIFY(tls.server().log().contains("(TLS)"));
        try {
            // Trusting the unrelated authority must fail the certificate check inside Open, which
            // surfaces as a Connection error.
            connect("other.pem");
            QFAIL("a certificate of another authority was accepted");
        } catch (const RemoteError& e) {
            QCOMPARE(e.kind(), RemoteError::Kind::Connection);
        }
    }
};

QTEST_MAIN(tst_ServerTrust)
#include "tst_ServerTrust.moc"
