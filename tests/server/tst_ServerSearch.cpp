/*
 * Checks the stock search on a SQLite file and a PostgreSQL database, both seeded with the same
 * demo catalogue plus three hand-made items in a block of numbers of their own. After seeding,
 * initTestCase reads every item's search words from the SQLite copy into m_words. byTheRule turns
 * those words into the expected answer for any text, and each store's answer is compared with it.
 * The cases share both databases and m_words. indexFollowsItemChanges removes the items it adds,
 * so the reference stays true for later cases. The last case runs an endless statement under a
 * StatementWatch and checks that it is stopped and that the connection still works afterwards.
 */
#include "Database.h"
#include "DemoSeeder.h"
#include "PgCluster.h"
#include "ServerError.h"
#include "StatementWatch.h"
#include "StockItems.h"
#include "StockSearch.h"
#include "StockTable.h"
#include "TableDifference.h"
#include "TextFold.h"

#include <QTemporaryDir>
#include <QtTest>
#include <atomic>

using server::ServerError;
using server::demo::DemoSeeder;
using server::methods::StockTable;
using server::store::Database;
using server::store::DatabaseSettings;
using server::store::StatementWatch;
using server::store::StockItems;
using server::store::StockSearch;
using server::store::TextFold;

using Numbers = QList<int>;

namespace {

// bothStoresFollowTheRule treats every expected number above this as one of the hand-made items.
constexpr int DemoItems = 3000;

/// An item with the searchable columns given and plain values elsewhere.
QVariantHash item(int stokno, const QString& code, const QString& name, const QString& brand,
                  const QString& model = {}, const QString& oem = {})
{
    // The barcode is "869" followed by the stock number zero-padded to ten digits, so 900001 gives
    // 8690000900001.
    return {{"STOKNO", stokno},
            {"BARKOD", QStringLiteral("869%1").arg(stokno, 10, 10, QLatin1Char('0'))},
            {"BARKODNO", stokno},
            {"FINISHKOD", code},
            {"ADI", name},
            {"MARKA", brand},
            {"MODEL", model},
            {"OEMNO", oem},
            {"BIRIM", "ADET"},
            {"KDV", 20},
            {"LISTEFIYAT", 100.0},
            {"KAMPFIYAT", 0.0},
            {"YENI", 0},
            {"KAMPANYA", 0},
            {"DURUM", 0},
            {"KALAN", 5.0},
            {"ALINANSIPARIS", 0.0},
            {"VERILENSIPARIS", 0.0}};
}

// Turns find's vector into a QList so QCOMPARE can print and compare it.
Numbers numbers(const std::vector<int>& found)
{
    return Numbers(found.begin(), found.end());
}

// Keeps the order of `found` and drops numbers at or below `stokno`; {12, 900001, 900003} above
// 3000 gives {900001, 900003}.
Numbers above(const Numbers& found, int stokno)
{
    Numbers out;
    for (const int n : found) {
        if (n > stokno)
            out << n;
    }
    return out;
}

/// A statement that runs for minutes on either store unless it is stopped.
const QString endless = QStringLiteral(
    "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 1000000000) "
    "SELECT COUNT(*) FROM c");

} // namespace

/// The stock search on both stores: the same answers as the matching rule worked out here
/// item by item, the index kept right through item changes, and searches nobody waits for
/// stopped.
class tst_ServerSearch : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<PgCluster> m_cluster;
    std::unique_ptr<Database> m_sqlite;
    std::unique_ptr<Database> m_pg;
    /// Every item's search words, by stock number, as the rule reads its columns.
    QMap<int, QStringList> m_words;

    // Any name other than "sqlite" selects the PostgreSQL database.
    Database& store(const QString& name) { return name == u"sqlite" ? *m_sqlite : *m_pg; }

    void addStores()
    {
        QTest::addColumn<QString>("store");
        QTest::newRow("sqlite") << "sqlite";
        QTest::newRow("postgresql") << "postgresql";
    }

    /// The items whose search words are each started by one of the text's first four words.
    Numbers byTheRule(const QString& text) const
    {
        // Only the first four folded words count; "zorba çeki demiri sol qqqq" loses "qqqq" and
        // still finds 900001.
        const QStringList asked = TextFold::searchWords(text).mid(0, 4);
        Numbers out;
        // Without this, all_of over no words would be true and every item would match.
        if (asked.isEmpty())
            return out;
        // QMap iterates its keys in ascending order, so the expected numbers come out sorted, as
        // the stores' answers are compared in order.
        for (auto it = m_words.cbegin(); it != m_words.cend(); ++it) {
            // Every asked word must start at least one of the item's words; "ZORBAL" starts
            // "ZORBALAR" of 900002 but no word of 900001.
            const bool all = std::all_of(asked.begin(), asked.end(), [&](const QString& a) {
                return std::any_of(it->begin(), it->end(),
                                   [&](const QString& w) { return w.startsWith(a); });
            });
            if (all)
                out << it.key();
        }
        return out;
    }

    void readWords()
    {
        // The reference is read from SQLite only and is used for both stores, which were seeded
        // the same way.
        const QString sql = QStringLiteral("SELECT STOKNO, %1 FROM STOK ORDER BY STOKNO")
                                .arg(StockItems::searchColumns().join(u", "));
        server::store::SqlStatement rows = m_sqlite->query(sql);
        while (rows.next()) {
            QStringList texts;
            for (const QString& c : StockItems::searchColumns())
                texts << rows.value(c).toString();
            // The columns are joined with blanks and folded by TextFold::words, the counterpart of
            // the searchWords fold applied to the asked text.
            m_words.insert(rows.toInt(u"STOKNO"), TextFold::words(texts.join(u' ')));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_cluster = std::make_unique<PgCluster>();
        QVERIFY2(m_cluster->started(), qPrintable(m_cluster->error()));
        DatabaseSettings pg;
        pg.postgres = m_cluster->createDatabase(QStringLiteral("search"));
        QVERIFY2(!pg.postgres.isEmpty(), qPrintable(m_cluster->error()));
        DatabaseSettings sqlite;
        sqlite.sqlitePath = m_dir.filePath(QStringLiteral("search.db"));
        m_sqlite = std::make_unique<Database>(sqlite, QStringLiteral("sqlite"));
        m_pg = std::make_unique<Database>(pg, QStringLiteral("postgresql"));
        // Each store gets the same demo items and the same three hand-made items, so one reference
        // fits both.
        for (Database* db : {m_sqlite.get(), m_pg.get()}) {
            DemoSeeder(*db, DemoItems).run();
            // Far from the demo items, in a block of stock numbers of their own.
            StockItems::add(*db, item(900001, "ZK-7.120/3", "ÇEKİ DEMİRİ ÖN SOL", "ZORBA",
                                      "ŞAHİN 1.6", "7700.123-45"));
            StockItems::add(*db, item(900002, "ZK-7.121", "ÇEKİCİ KANCA", "ZORBALAR", "DOĞAN"));
            StockItems::add(*db, item(900003, "ZK-8", "ZİNCİR YAĞI", "ZORBA"));
        }
        // This must come after the adds so that m_words includes the hand-made items.
        readWords();
    }
    void cleanupTestCase()
    {
        m_sqlite.reset();
        m_pg.reset();
    }

    void bothStoresFollowTheRule_data()
    {
        QTest::addColumn<QString>("text");
        // The hand-made items (above the demo catalogue) the text must find.
        QTest::addColumn<Numbers>("ours");
        QTest::newRow("one word") << "zorba" << Numbers{900001, 900002, 900003};
        QTest::newRow("a word that starts another") << "ZORBAL" << Numbers{900002};
        // No item word is as long as this, so no prefix match exists.
        QTest::newRow("a word longer than any") << "ZORBALARI" << Numbers{};
        QTest::newRow("several words") << "zorba çeki" << Numbers{900001, 900002};
        QTest::newRow("every word must match") << "zorba çeki kanca" << Numbers{900002};
        QTest::newRow("one word matches nothing") << "zorba qqqq" << Numbers{};
        QTest::newRow("Turkish letters") << "ÇEKİ demiri şahin" << Numbers{900001};
        QTest::newRow("Turkish letters typed plain") << "ceki DEMIRI sahin" << Numbers{900001};
        QTest::newRow("dotless i") << "zıncır" << Numbers{900003};
        QTest::newRow("code with dash, dot and slash") << "ZK-7.120/3" << Numbers{900001};
        QTest::newRow("start of a code") << "zk-7" << Numbers{900001, 900002};
        QTest::newRow("part of a code") << "zk 120" << Numbers{900001};
        QTest::newRow("OEM number with dot") << "7700.123" << Numbers{900001};
        // Blanks fold to no words, and the rule's empty case returns nothing.
        QTest::newRow("only blanks") << "   " << Numbers{};
        QTest::newRow("more words than the limit")
            << "zorba çeki demiri sol qqqq" << Numbers{900001};
        // These rows expect no hand-made items; whatever demo items match are checked against the
        // rule on the next lines.
        QTest::newRow("brand of a tenth") << "BOSCH" << Numbers{};
        QTest::newRow("brand and part") << "bosch fren" << Numbers{};
        QTest::newRow("single letter") << "f" << Numbers{};
        QTest::newRow("demo code") << "OK-10001" << Numbers{};
        QTest::newRow("brand, model and part") << "mann transit filtre" << Numbers{};
    }
    void bothStoresFollowTheRule()
    {
        QFETCH(QString, text);
        QFETCH(Numbers, ours);
        const Numbers expected = byTheRule(text);
        // This checks the reference itself on the known items before both stores are held to it.
        QCOMPARE(above(expected, DemoItems), ours);
        QCOMPARE(numbers(StockSearch::find(*m_sqlite, text)), expected);
        QCOMPARE(numbers(StockSearch::find(*m_pg, text)), expected);
    }

    void bothStoresGiveTheSameStockTable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a tenth of the items") << "BOSCH";
        QTest::newRow("several words") << "zorba çeki";
        QTest::newRow("nothing") << "qqqq";
    }
    void bothStoresGiveTheSameStockTable()
    {
        // Each store's rows are read through its own interface (SQLite's, libpq's).
        QFETCH(QString, text);
        const auto table = [&text](Database& db) {
            StockTable t({30, 10, 5, 2}, true);
            const std::vector<int> found = StockSearch::find(db, text);
            // With no hits the table is not run, and take() gives it without rows.
            if (!found.empty())
                t.run(db, StockSearch::rowsSql(db, StockTable::selectList()),
                      StockSearch::numbersBind(db, found));
            return t.take();
        };
        const remote::DataTable sqlite = table(*m_sqlite);
        // An empty text means the two tables match; otherwise it describes the first difference
        // found.
        const QString difference = TableDifference::first(sqlite, table(*m_pg));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // The table has exactly one row per item the rule finds.
        QCOMPARE(sqlite.rowCount(), qsizetype(byTheRule(text).size()));
    }

    void indexFollowsItemChanges_data() { addStores(); }
    void indexFollowsItemChanges()
    {
        QFETCH(QString, store);
        Database& db = this->store(store);
        // Inside the demo items' block, whose larger word sets are stored as bitmaps.
        StockItems::add(db, item(5001, "YK-1", "KAPUT MENTEŞESİ", "YELKEN"));
        StockItems::add(db, item(5002, "YK-2", "KAPI KOLU", "RÜZGAR"));
        // "menteşe" is a prefix of "MENTEŞESİ", and both words must match within the one item.
        QCOMPARE(numbers(StockSearch::find(db, "yelken menteşe")), Numbers{5001});

        QVERIFY(StockItems::change(db, 5001, {{"ADI", "BAGAJ MENTEŞESİ"}}));
        // After the rename, the old word must be gone from the index, not only the new one added.
        QCOMPARE(numbers(StockSearch::find(db, "kaput yelken")), Numbers{});
        QCOMPARE(numbers(StockSearch::find(db, "bagaj yelken")), Numbers{5001});

        QVERIFY(StockItems::change(db, 5001, {{"MARKA", "RÜZGAR"}, {"KALAN", 9.0}}));
        QCOMPARE(numbers(StockSearch::find(db, "yelken")), Numbers{});
        // Both items now share the brand, and it is typed without Turkish letters.
        QCOMPARE(numbers(StockSearch::find(db, "ruzgar")), (Numbers{5001, 5002}));
        // Changing a stock number that does not exist reports false.
        QVERIFY(!StockItems::change(db, 5999, {{"ADI", "YOK"}}));

        QVERIFY(StockItems::remove(db, 5001));
        // A second removal of the same item reports false.
        QVERIFY(!StockItems::remove(db, 5001));
        QCOMPARE(numbers(StockSearch::find(db, "ruzgar")), Numbers{5002});
        QCOMPARE(numbers(StockSearch::find(db, "bagaj")), Numbers{});
        QVERIFY(StockItems::remove(db, 5002));
        QCOMPARE(numbers(StockSearch::find(db, "ruzgar")), Numbers{});
        // The demo items under the keys the changes touched are still there.
        QCOMPARE(StockSearch::find(db, "k").size(), StockSearch::find(*m_sqlite, "k").size());
        QVERIFY(StockSearch::find(db, "k").size() > 100);
    }

    void searchNobodyWaitsForIsStopped_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<bool>("clientLeaves");
        QTest::addColumn<QString>("message");
        for (const char* s : {"sqlite", "postgresql"}) {
            QTest::addRow("%s, client leaves", s) << s << true << "Arama iptal edildi";
            QTest::addRow("%s, time limit", s) << s << false << "saniyede bitmediği için";
        }
    }
    void searchNobodyWaitsForIsStopped()
    {
        QFETCH(QString, store);
        QFETCH(bool, clientLeaves);
        QFETCH(QString, message);
        Database& db = this->store(store);
        std::atomic<int> asked = 0;
        // When the client leaves, the check reports gone from its fourth call on; otherwise it
        // never does, and only the time limit can stop the statement.
        const auto gone = [&asked, clientLeaves] { return clientLeaves && ++asked > 3; };
        // The long limit makes sure the leaving client is what stops the search; the 50 ms limit
        // stops it quickly in the other rows.
        const auto limit = std::chrono::milliseconds(clientLeaves ? 60000 : 50);
        QString error;
        try {
            StatementWatch watch(db, StockSearch::stopReason(limit, gone));
            // The recursive statement counts to a billion, so it ends only when the watch
            // interrupts it, which raises the ServerError caught below.
            watch.run([&] { db.readRows(endless, {}, [](auto& rows) { rows.next(); }); });
        } catch (const ServerError& e) {
            error = e.text();
        }
        QVERIFY2(error.contains(message), qPrintable(error));
        // The connection goes on serving.
        QCOMPARE(numbers(StockSearch::find(db, "zorbal")), Numbers{900002});
    }
};

QTEST_MAIN(tst_ServerSearch)
#include "tst_ServerSearch.moc"
