#include "Database.h"
#include "DemoUsers.h"
#include "PgCluster.h"
#include "RemoteConnection.h"
#include "RemoteError.h"
#include "RequestMemory.h"
#include "ServerFixture.h"

#include <QTemporaryDir>
#include <QtTest>
#include <thread>

using namespace remote;
using server::store::Database;
using server::store::DatabaseSettings;
using server::store::RequestMemory;

using F = ServerFixture;

/// Writing calls run at most once however often their request arrives: a repeated request
/// id is answered from what the server kept, for the same user only, also when repeats
/// arrive at once; the client's own repeat after a broken connection makes one order.
/// Every case with a server runs on SQLite and on PostgreSQL.
class tst_ServerRepeats : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PgCluster> m_cluster;
    std::unique_ptr<ServerFixture> m_sqlite;
    std::unique_ptr<ServerFixture> m_pg;

    /// Both servers cut the first answer of SiparisKaydet they give, for the client's
    /// repeat; the case that shows it runs first.
    static QStringList faults() { return {"--fault", "drop:SiparisKaydet:1"}; }

    ServerFixture& server()
    {
        QFETCH(QString, store);
        return store == u"sqlite" ? *m_sqlite : *m_pg;
    }

    static void stores()
    {
        QTest::addColumn<QString>("store");
        QTest::newRow("sqlite") << "sqlite";
        QTest::newRow("postgresql") << "postgresql";
    }

    QTemporaryDir m_dir;

    std::unique_ptr<Database> memoryDatabase()
    {
        QFile::remove(m_dir.filePath("m.db"));
        auto db = std::make_unique<Database>(DatabaseSettings{m_dir.filePath("m.db"), {}},
                                             QStringLiteral("memory"));
        RequestMemory::createTable(*db);
        db->execDirect(QStringLiteral("CREATE TABLE T (X INTEGER)"));
        return db;
    }

    static int count(Database& db, const QString& table)
    {
        auto s = db.query(QStringLiteral("SELECT COUNT(*) AS N FROM ") + table);
        s.next();
        return s.toInt(u"N");
    }

    static QByteArray id(char fill) { return QByteArray(WireCodec::RequestIdSize, fill); }

    static std::vector<WireValue> addItem(const TSonucBilgisi& s, int stokno)
    {
        return {F::record(s),
                WireValue::int32(s.CARINO()),
                WireValue::int32(stokno),
                WireValue::string(""),
                WireValue::string(""),
                WireValue::real(2),
                WireValue::real(20),
                WireValue::real(0),
                WireValue::real(0),
                WireValue::int32(0),
                WireValue::int32(0),
                WireValue::real(0),
                WireValue::real(0),
                WireValue::real(0)};
    }

    static std::vector<WireValue> sendOrder(const TSonucBilgisi& s)
    {
        return {F::record(s),        WireValue::int32(s.CARINO()), WireValue::int32(1),
                WireValue::int32(1), WireValue::string("tekrar"),  WireValue::int32(s.Sirano()),
                WireValue::int32(1)};
    }

    /// Logs in as the demo user of `workstation` on a connection of its own.
    static std::unique_ptr<WireClient> client(ServerFixture& f, const QString& workstation)
    {
        auto c = std::make_unique<WireClient>(f.server().port());
        if (!c->open(DemoUsers::of(workstation)))
            throw RemoteError(RemoteError::Kind::Connection, QStringLiteral("login failed"));
        return c;
    }

    static bool order(ServerFixture& f, const QString& workstation, const QByteArray& requestId)
    {
        const TSonucBilgisi s = f.session(workstation);
        return WireClient::at(
                   client(f, workstation)->call("SiparisKaydet", sendOrder(s), requestId), 7)
            .toBoolean();
    }

    static int orders(ServerFixture& f, const QString& workstation)
    {
        f.as(workstation);
        return f.table("OncekiSiparisler", {WireValue::int32(f.session(workstation).CARINO())})
            .rowCount();
    }

    static int cartLines(ServerFixture& f, const QString& workstation)
    {
        f.as(workstation);
        return f.table("SepetVer2", {WireValue::int32(f.session(workstation).CARINO())})
            .rowCount();
    }

    /// Puts one item into the cart of the demo user of `workstation`.
    static void fillCart(ServerFixture& f, const QString& workstation, int stokno)
    {
        f.as(workstation);
        QCOMPARE(f.result("SepetEkle2", addItem(f.session(workstation), stokno)).toInt32(), 1);
    }

    static void emptyCart(ServerFixture& f, const QString& workstation)
    {
        f.as(workstation);
        f.call("SepetHepsiniSil", {F::record(f.session(workstation))});
    }

    /// Leaves one line of item `stokno` in the user's cart; the number of his orders.
    static int oneLineInCart(ServerFixture& f, const QString& workstation, int stokno)
    {
        emptyCart(f, workstation);
        fillCart(f, workstation, stokno);
        return orders(f, workstation);
    }

private slots:
    void initTestCase()
    {
        m_sqlite = std::make_unique<ServerFixture>(faults() + QStringList{"--seed-stock", "500"});
        QVERIFY2(m_sqlite->started(), qPrintable(m_sqlite->error()));
        m_cluster = std::make_unique<PgCluster>();
        QVERIFY2(m_cluster->started(), qPrintable(m_cluster->error()));
        const QString pg = m_cluster->createDatabase(QStringLiteral("repeats"));
        QVERIFY2(!pg.isEmpty(), qPrintable(m_cluster->error()));
        m_pg = std::make_unique<ServerFixture>(faults() +
                                               QStringList{"--pg", pg, "--seed-stock", "500"});
        QVERIFY2(m_pg->started(), qPrintable(m_pg->error()));
    }

    void clientRepeatsAfterBrokenConnection_data() { stores(); }
    void clientRepeatsAfterBrokenConnection()
    {
        // The server saves the order and its answer breaks off halfway; the client's repeat
        // with the same id gets the saved answer instead of a second order.
        ServerFixture& f = server();
        const int before = oneLineInCart(f, "DEMO-BAYI", 31);
        f.as("DEMO-BAYI");
        QVERIFY(f.result("SiparisKaydet", sendOrder(f.session("DEMO-BAYI"))).toBoolean());
        QCOMPARE(orders(f, "DEMO-BAYI"), before + 1);
        QCOMPARE(cartLines(f, "DEMO-BAYI"), 0);
        const QByteArray log = f.server().log();
        QVERIFY(log.contains("connection dropped mid-answer"));
        QVERIFY(log.contains("repeated request, answered as before"));
    }

    void repeatedIdGetsTheFirstAnswer_data() { stores(); }
    void repeatedIdGetsTheFirstAnswer()
    {
        // Between the two requests the cart gets a line again, which a second run would
        // order.
        ServerFixture& f = server();
        const int before = oneLineInCart(f, "DEMO-BAYI", 32);
        QVERIFY(order(f, "DEMO-BAYI", id('a')));
        fillCart(f, "DEMO-BAYI", 33);
        QVERIFY(order(f, "DEMO-BAYI", id('a')));
        QCOMPARE(orders(f, "DEMO-BAYI"), before + 1);
        QCOMPARE(cartLines(f, "DEMO-BAYI"), 1);
        QVERIFY(order(f, "DEMO-BAYI", id('b')));
        QCOMPARE(orders(f, "DEMO-BAYI"), before + 2);
    }

    void sameIdOfAnotherUserRunsForHim_data() { stores(); }
    void sameIdOfAnotherUserRunsForHim()
    {
        // The dealer's order answered true; the other dealer's empty cart answers false
        // when his own call runs, and his line is ordered under the same id.
        ServerFixture& f = server();
        oneLineInCart(f, "DEMO-BAYI", 34);
        QVERIFY(order(f, "DEMO-BAYI", id('c')));
        emptyCart(f, "DEMO-USTA");
        QVERIFY(!order(f, "DEMO-USTA", id('c')));
        const int before = oneLineInCart(f, "DEMO-USTA", 35);
        QVERIFY(order(f, "DEMO-USTA", id('d')));
        QVERIFY(!order(f, "DEMO-BAYI", id('d')));
        QCOMPARE(orders(f, "DEMO-USTA"), before + 1);
    }

    void repeatsAtOnceRunOnce_data() { stores(); }
    void repeatsAtOnceRunOnce()
    {
        // Six connections bring the same request at the same moment: one runs, the others
        // wait for it and get its answer.
        ServerFixture& f = server();
        const int before = oneLineInCart(f, "DEMO-BAYI", 36);
        const TSonucBilgisi s = f.session("DEMO-BAYI");
        std::vector<std::unique_ptr<WireClient>> clients;
        for (int i = 0; i < 6; ++i)
            clients.push_back(client(f, "DEMO-BAYI"));
        for (auto& c : clients)
            c->sendCall("SiparisKaydet", sendOrder(s), id('e'));
        for (auto& c : clients) {
            const auto answer = c->read(30000);
            QVERIFY(answer);
            QCOMPARE(answer->kind, WireCodec::Kind::Result);
            QVERIFY(WireClient::at(WireCodec::decodeResult(answer->body), 7).toBoolean());
        }
        QCOMPARE(orders(f, "DEMO-BAYI"), before + 1);
    }

    void readingCallsAreNotKept_data() { stores(); }
    void readingCallsAreNotKept()
    {
        // A cart read under a used id shows the cart as it is now.
        ServerFixture& f = server();
        emptyCart(f, "DEMO-BAYI");
        auto c = client(f, "DEMO-BAYI");
        const WireValue carino = WireValue::int32(f.session("DEMO-BAYI").CARINO());
        QCOMPARE(WireClient::at(c->call("SepetVer2", {carino}, id('f')), 1).table().rowCount(), 0);
        fillCart(f, "DEMO-BAYI", 37);
        QCOMPARE(WireClient::at(c->call("SepetVer2", {carino}, id('f')), 1).table().rowCount(), 1);
    }
    // The memory itself and the nested transactions it relies on, on a SQLite file.

    void keptAnswerIsGivenUntilItExpires()
    {
        const std::unique_ptr<Database> db = memoryDatabase();
        const QByteArray id(16, 'x');
        db->writeTransaction([&] {
            QVERIFY(!RequestMemory::claim(*db, 7, id));
            RequestMemory::keep(*db, 7, id, "answer");
        });
        db->writeTransaction([&] {
            QCOMPARE(RequestMemory::claim(*db, 7, id).value_or("none"), QByteArray("answer"));
            QVERIFY(!RequestMemory::claim(*db, 8, id));
        });
        RequestMemory::expire(*db);
        QCOMPARE(count(*db, "ISTEK_CEVAP"), 2);
        db->exec(QStringLiteral("UPDATE ISTEK_CEVAP SET ZAMAN = ZAMAN - ? WHERE KULLANICINO = 7"),
                 {RequestMemory::KeepSeconds + 1});
        RequestMemory::expire(*db);
        QCOMPARE(count(*db, "ISTEK_CEVAP"), 1);
        db->writeTransaction([&] { QVERIFY(!RequestMemory::claim(*db, 7, id)); });
    }

    void failedInnerTransactionUndoesOnlyItsOwnWork()
    {
        const std::unique_ptr<Database> db = memoryDatabase();
        db->writeTransaction([&] {
            db->exec(QStringLiteral("INSERT INTO T VALUES (1)"));
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, db->writeTransaction([&] {
                db->exec(QStringLiteral("INSERT INTO T VALUES (2)"));
                throw std::runtime_error("refused");
            }));
            db->writeTransaction([&] { db->exec(QStringLiteral("INSERT INTO T VALUES (3)")); });
        });
        QCOMPARE(count(*db, "T"), 2);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, db->writeTransaction([&] {
            db->exec(QStringLiteral("INSERT INTO T VALUES (4)"));
            throw std::runtime_error("refused");
        }));
        QCOMPARE(count(*db, "T"), 2);
    }
};

QTEST_MAIN(tst_ServerRepeats)
#include "tst_ServerRepeats.moc"
