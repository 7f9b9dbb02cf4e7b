#include "Database.h"
#include "Migrations.h"
#include "Schema.h"
#include "ServerError.h"
#include "TestServer.h"
#include "TestStore.h"

#include <QProcess>
#include <QtTest>

using server::store::Database;
using server::store::Migrations;
using server::store::Schema;

namespace {

/// One run of the server program on the store's database.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run runServer(const TestStore& store, const QStringList& args)
{
    QProcess p;
    p.start(TestServer::binary(),
            store.serverArguments() + QStringList{"--port", "0", "--http-port", "0"} + args);
    // A server that starts instead of refusing is stopped after a while.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

Database open(const TestStore& store)
{
    return Database({store.sqlitePath(), store.conninfo(), {}}, QStringLiteral("probe"));
}

/// The first value of the first row of `sql`.
QVariant value(Database& db, const QString& sql)
{
    server::store::SqlStatement s = db.query(sql);
    return s.next() ? s.value(0) : QVariant();
}

} // namespace

/// The schema's versions on both stores: a new database made empty, a database of the first
/// version brought up to date, and databases the program must not touch.
class tst_ServerSchema : public QObject
{
    Q_OBJECT

private slots:
    void initMakesTablesWithoutUsers()
    {
        TestStore store;
        QVERIFY2(store.ready(), qPrintable(store.error()));
        for (int i = 0; i < 2; ++i) { // a second init changes nothing
            const Run init = runServer(store, {"init"});
            QVERIFY2(init.exitCode == 0, qPrintable(init.err));
            QVERIFY(init.out.contains(QString::number(Migrations::latest())));
        }
        Database db = open(store);
        QCOMPARE(Migrations::version(db), Migrations::latest());
        for (const char* table : {"KULLANICI", "ISTASYON", "CARI", "STOK", "SEPET"})
            QCOMPARE(value(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(), 0);
    }

    void emptyDatabaseIsNotServed()
    {
        // Without init or --demo a new database is refused, so that a mistyped name does not
        // become an empty store.
        TestStore store;
        QVERIFY2(store.ready(), qPrintable(store.error()));
        const Run serve = runServer(store, {});
        QCOMPARE(serve.exitCode, 1);
        QVERIFY2(serve.err.contains("init"), qPrintable(serve.err));
        Database db = open(store);
        QCOMPARE(Migrations::version(db), 0);
    }

    void newerDatabaseIsRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("serve") << QStringList{};
        QTest::newRow("init") << QStringList{"init"};
        QTest::newRow("with demo data") << QStringList{"--demo"};
    }
    void newerDatabaseIsRefused()
    {
        QFETCH(QStringList, args);
        TestStore store;
        QVERIFY2(store.ready(), qPrintable(store.error()));
        QCOMPARE(runServer(store, {"init"}).exitCode, 0);
        {
            Database db = open(store);
            db.exec(QStringLiteral("UPDATE SEMA_SURUMU SET SURUM = ?"),
                    {Migrations::latest() + 1});
        }
        const Run run = runServer(store, args);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("newer"), qPrintable(run.err));
        Database db = open(store);
        QCOMPARE(Migrations::version(db), Migrations::latest() + 1);
    }

    void connectionOptionsReachPostgres()
    {
        if (!TestStore::postgres())
            QSKIP("libpq's connection options are a matter of the PostgreSQL half");
        TestStore store;
        QVERIFY2(store.ready(), qPrintable(store.error()));
        QCOMPARE(runServer(store, {"init"}).exitCode, 0);
        // Options the driver has no setter for go through to libpq: every connection of
        // the server carries the name it was given.
        QProcess server;
        server.start(TestServer::binary(),
                     {"--pg",
                      store.conninfo() + " application_name=otokorvel_probe connect_timeout=5",
                      "--threads", "2", "--port", "0", "--http-port", "0"});
        QVERIFY(server.waitForReadyRead(30000));
        QVERIFY(server.readLine().startsWith("port="));
        Database db = open(store);
        QCOMPARE(value(db, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity "
                                          "WHERE application_name = 'otokorvel_probe'"))
                     .toInt(),
                 3); // the main connection and one per worker
        server.terminate();
        QVERIFY(server.waitForFinished(10000));
    }

    void firstVersionIsBroughtUpToDate()
    {
        // A database of the first release: no version table, an item added twice to one cart
        // (as concurrent adds could make), and money with all its digits.
        TestStore store;
        QVERIFY2(store.ready(), qPrintable(store.error()));
        {
            Database db = open(store);
            db.writeTransaction([&] {
                Schema::create(db);
                Schema::createIndexes(db);
                for (const int carino : {1200, 1201})
                    db.exec(QStringLiteral("INSERT INTO CARI (CARINO, CARIKOD, CARIADI, IND1, "
                                           "IND2, IND3, IND4, VADE, ARAMA) "
                                           "VALUES (?, ?, 'C', 0, 0, 0, 0, 30, '')"),
                            {carino, QString::number(carino)});
                for (const int stokno : {1, 2})
                    db.exec(QStringLiteral(
                                "INSERT INTO STOK (STOKNO, BARKOD, BARKODNO, FINISHKOD, ADI, "
                                "BIRIM, KDV, LISTEFIYAT, KAMPFIYAT, YENI, KAMPANYA, DURUM, KALAN, "
                                "ALINANSIPARIS, VERILENSIPARIS) VALUES (?, 'B', ?, 'F', 'A', "
                                "'ADET', 20, 1234567.8912, 0, 0, 0, 0, 0, 0, 0)"),
                            {stokno, stokno});
                const auto line = [&](int sirano, int carino, int stokno, double qty, int sec) {
                    db.exec(QStringLiteral(
                                "INSERT INTO SEPET (SIRANO, CARINO, STOKNO, MIKTAR, KDV, "
                                "BIRIMFIYAT, IND1, IND2, IND3, IND4, VERENID, KAMPANYA, SEC, "
                                "TARIH) VALUES (?, ?, ?, ?, 20, 10.25, 0, 0, 0, 0, 1, 0, ?, "
                                "'2026-01-02 10:00:00')"),
                            {sirano, carino, stokno, qty, sec});
                };
                line(1, 1200, 1, 2, 1);
                line(2, 1200, 1, 3, 0);
                line(3, 1200, 2, 1, 1);
                line(4, 1201, 1, 4, 1);
                db.exec(QStringLiteral("INSERT INTO CARIHAREKET (SIRANO, CARINO, TARIH, TURADI, "
                                       "EVRAK, BORC, ALACAK, KUR, IDNO, VADE) VALUES (1, 1200, "
                                       "'2026-01-02', 'FATURA', 'F1', 9876543.21, 0.1, 'TL', 1, "
                                       "'2026-02-02')"));
            });
            QCOMPARE(Migrations::version(db), 1);
        }
        const Run init = runServer(store, {"init"});
        QVERIFY2(init.exitCode == 0, qPrintable(init.err));
        Database db = open(store);
        QCOMPARE(Migrations::version(db), Migrations::latest());
        // The item's two lines are one, in the place of the first, with both quantities.
        QList<QVariantList> cart;
        {
            server::store::SqlStatement s = db.query(QStringLiteral(
                "SELECT SIRANO, CARINO, STOKNO, MIKTAR, SEC FROM SEPET ORDER BY 1"));
            while (s.next())
                cart << QVariantList{s.toInt(u"SIRANO"), s.toInt(u"CARINO"), s.toInt(u"STOKNO"),
                                     s.toDouble(u"MIKTAR"), s.toInt(u"SEC")};
        }
        const QList<QVariantList> expected{
            {1, 1200, 1, 5.0, 1}, {3, 1200, 2, 1.0, 1}, {4, 1201, 1, 4.0, 1}};
        QCOMPARE(cart, expected);
        QCOMPARE(value(db, QStringLiteral("SELECT SEPETSIRANO FROM SEPET_SILINEN")).toInt(), 2);
        // From now on the store itself keeps one line per account and item.
        QVERIFY_THROWS_EXCEPTION(
            server::ServerError,
            db.exec(QStringLiteral("INSERT INTO SEPET (SIRANO, CARINO, STOKNO, MIKTAR, KDV, "
                                   "BIRIMFIYAT, IND1, IND2, IND3, IND4, VERENID, KAMPANYA, SEC, "
                                   "TARIH) VALUES (99, 1200, 2, 1, 20, 1, 0, 0, 0, 0, 1, 0, 1, "
                                   "'2026-01-02 10:00:00')")));
        // Money keeps every digit it had.
        QCOMPARE(
            value(db, QStringLiteral("SELECT LISTEFIYAT FROM STOK WHERE STOKNO = 1")).toString(),
            QStringLiteral("1234567.8912"));
        QCOMPARE(value(db, QStringLiteral("SELECT BORC FROM CARIHAREKET")).toString(),
                 QStringLiteral("9876543.21"));
        QCOMPARE(value(db, QStringLiteral("SELECT ALACAK FROM CARIHAREKET")).toDouble(), 0.1);
        if (TestStore::postgres())
            QCOMPARE(value(db, QStringLiteral("SELECT data_type FROM information_schema.columns "
                                              "WHERE table_name = 'carihareket' "
                                              "AND column_name = 'borc'"))
                         .toString(),
                     QStringLiteral("numeric"));
    }
};

QTEST_MAIN(tst_ServerSchema)
#include "tst_ServerSchema.moc"
