/*
 * Checks that the two ways of reading stock rows, the generic SqlStatement and the SQLite-specific
 * SqliteRows, fill a StockTable identically, and that a finished SQLite read lets later reads see
 * new writes. All slots share m_db, a temporary SQLite database filled with demo data plus one
 * edge-case item. A second connection on the same file acts as the writer.
 */
#include "Database.h"
#include "DemoSeeder.h"
#include "ServerError.h"
#include "StockSearch.h"
#include "StockTable.h"
#include "TableDifference.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace remote;

using money::PriceMath;
using server::ServerError;
using server::demo::DemoSeeder;
using server::methods::StockTable;
using server::store::Database;
using server::store::DatabaseSettings;
using server::store::SqliteRows;
using server::store::SqlStatement;
using server::store::StockSearch;

namespace {

QString stockSql(const QString& condition)
{
    // Ordering by STOKNO gives both read paths the same row order, so their tables can be compared
    // row for row.
    return QStringLiteral("SELECT %1 FROM STOK s %2 ORDER BY s.STOKNO")
        .arg(StockTable::selectList(), condition);
}

} // namespace

/// The stock lists are read through SQLite's own interface on SQLite and through QSqlQuery
/// on other databases; both must give the same table.
class tst_ServerReadPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_settings.sqlitePath = m_dir.filePath(QStringLiteral("paths.db"));
        m_db = std::make_unique<Database>(m_settings, QStringLiteral("reader"));
        DemoSeeder(*m_db, 3000).run();
        // An item with every optional column empty, Turkish letters and a campaign flag
        // without a campaign price.
        m_db->exec(QStringLiteral(
            "INSERT INTO STOK (STOKNO, BARKOD, BARKODNO, FINISHKOD, ADI, BIRIM, KDV, LISTEFIYAT,"
            " KAMPFIYAT, YENI, KAMPANYA, DURUM, KALAN, ALINANSIPARIS, VERILENSIPARIS)"
            " VALUES (900001, '8690000999999', 900001, 'ÖZEL-1', 'ŞANZIMAN YAĞI çğıöşü', 'LT',"
            " 20, 0, 0, 1, 1, 0, 2.5, 0, 1)"));
    }

    void bothPathsGiveTheSameTable_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("binds");
        QTest::newRow("whole catalogue") << stockSql({}) << QVariantList{};
        QTest::newRow("search by word prefix")
            << StockSearch::rowsSql(*m_db, StockTable::selectList())
            << StockSearch::numbersBind(*m_db, StockSearch::find(*m_db, QStringLiteral("BOSCH")));
        QTest::newRow("campaign") << stockSql(QStringLiteral("WHERE s.KAMPANYA = 1"))
                                  << QVariantList{};
        QTest::newRow("nothing found")
            << stockSql(QStringLiteral("WHERE s.STOKNO < ?")) << QVariantList{0};
    }
    void bothPathsGiveTheSameTable()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, binds);
        // Each query is compared under two sets of customer settings: one with rates and
        // quantities, one with zero rates and no quantities.
        const struct
        {
            PriceMath::Rates rates;
            bool quantities;
        } customers[] = {{{30, 10, 5, 2}, true}, {{0, 0, 0, 0}, false}};
        for (const auto& customer : customers) {
            StockTable generic(customer.rates, customer.quantities);
            StockTable fast(customer.rates, customer.quantities);
            {
                SqlStatement rows = m_db->query(sql, binds);
                generic.read(rows);
            }
            {
                SqliteRows rows = m_db->sqliteQuery(sql, binds);
                fast.read(rows);
            }
            const DataTable a = generic.take();
            const DataTable b = fast.take();
            const QString diff = TableDifference::first(a, b);
            QVERIFY2(diff.isEmpty(), qPrintable(diff));
            // This holds for the "nothing found" row too: with 0 bound to STOKNO < ? no row
            // matches, yet both tables still have 39 columns.
            QCOMPARE(a.columnCount(), 39);
        }
    }

    void finishedReadLeavesNoOldSnapshot()
    {
        // Uses the same m_settings, so it opens the same file as the reader.
        Database writer(m_settings, QStringLiteral("writer"));
        const QString price = QStringLiteral("SELECT LISTEFIYAT FROM STOK WHERE STOKNO = ?");
        {
            // The block ends after one row; ending the read here is what lets the query below see
            // the price written by the update.
            SqliteRows rows = m_db->sqliteQuery(price, {1});
            QVERIFY(rows.next());
        }
        writer.exec(QStringLiteral("UPDATE STOK SET LISTEFIYAT = 4321.5 WHERE STOKNO = 1"));
        SqlStatement after = m_db->query(price, {1});
        QVERIFY(after.next());
        QCOMPARE(after.toDouble(0), 4321.5);
    }

    void badStatementRaisesServerError()
    {
        QVERIFY_THROWS_EXCEPTION(ServerError,
                                 m_db->sqliteQuery(QStringLiteral("SELECT X FROM YOK")));
    }

    // Closes the database before the test run ends.
    void cleanupTestCase() { m_db.reset(); }

private:
    // Holds paths.db for the whole run.
    QTemporaryDir m_dir;
    DatabaseSettings m_settings;
    std::unique_ptr<Database> m_db;
};

QTEST_MAIN(tst_ServerReadPaths)
#include "tst_ServerReadPaths.moc"
