/*
 * Gives each test its own database: a SQLite path in a temporary folder, or on PostgreSQL runs a
 * database created on the shared cluster and dropped by the destructor. Failures land in m_error,
 * which ready() tests. serverArguments, open and connect turn the store into server options or Qt
 * SQL connections.
 */
#include "TestStore.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Counts stores made in this process, so each PostgreSQL database gets a distinct suffix, even
// across threads.
QAtomicInt databaseCount;

/// The cluster of the run: "host=127.0.0.1 port=N user=postgres", or an empty text and
/// `error` set when it is not running.
QString clusterConnInfo(QString& error)
{
    const QString dir = qEnvironmentVariable("OTOKORVEL_TEST_PG_CLUSTER");
    QFile port(dir + QStringLiteral("/port"));
    if (dir.isEmpty() || !port.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("no PostgreSQL test cluster in '%1': the PostgreSQL half of the "
                               "suite needs Debian's postgresql (scripts/setup) and the cluster "
                               "the test pg_cluster_start starts (see its output)")
                    .arg(dir);
        return {};
    }
    return QStringLiteral("host=127.0.0.1 port=%1 user=postgres")
        .arg(QString::fromLatin1(port.readAll().trimmed()));
}

/// Runs `statement` on the cluster's maintenance database; false with `error` set.
bool onCluster(const QString& cluster, const QString& statement, QString& error)
{
    const QString name = QStringLiteral("teststore-admin");
    bool ok = false;
    {
        QSqlDatabase db =
            TestStore::connect(name, cluster + QStringLiteral(" dbname=postgres"), {});
        QSqlQuery q(db);
        // When the connection did not open, ok stays false and the error text comes from the
        // connection.
        ok = db.isOpen() && q.exec(statement);
        if (!ok)
            error = QStringLiteral("%1: %2").arg(statement, db.isOpen() ? q.lastError().text()
                                                                        : db.lastError().text());
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

bool TestStore::postgres()
{
    return qEnvironmentVariable("OTOKORVEL_TEST_STORE") == u"postgresql";
}

TestStore::TestStore()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    if (!postgres())
        return;
    const QString cluster = clusterConnInfo(m_error);
    if (cluster.isEmpty())
        return;
    // Test programs run side by side on the one cluster: the process number keeps the
    // names apart.
    m_name = QStringLiteral("t%1_%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(databaseCount.fetchAndAddRelaxed(1));
    // Names look like t4321_2 for process 4321's third store. On failure m_conninfo stays empty,
    // so ready() is false and nothing is dropped later.
    if (onCluster(cluster, QStringLiteral("CREATE DATABASE %1").arg(m_name), m_error))
        m_conninfo = cluster + QStringLiteral(" dbname=") + m_name;
}

TestStore::~TestStore()
{
    if (m_conninfo.isEmpty())
        return;
    QString error;
    const QString cluster = clusterConnInfo(error);
    // WITH (FORCE) ends sessions still connected; a failed drop only warns.
    if (!cluster.isEmpty() &&
        !onCluster(cluster, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name),
                   error))
        qWarning("%s", qPrintable(error));
}

QStringList TestStore::serverArguments() const
{
    if (postgres())
        return {QStringLiteral("--pg"), m_conninfo};
    return {QStringLiteral("--db"), sqlitePath()};
}

QString TestStore::sqlitePath() const
{
    return postgres() ? QString() : m_dir.filePath(QStringLiteral("test.db"));
}

QSqlDatabase TestStore::open(const QString& connectionName) const
{
    return connect(connectionName, m_conninfo, sqlitePath());
}

QSqlDatabase TestStore::connect(const QString& connectionName, const QString& conninfo,
                                const QString& sqlitePath)
{
    QSqlDatabase db;
    // An empty conninfo selects SQLite; the busy timeout is in milliseconds, 20 s here.
    if (conninfo.isEmpty()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(sqlitePath);
        // The server may be writing; wait for it rather than fail.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=20000"));
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
        // Each space-separated option splits at its first '='; "port=5433" sets port 5433, and
        // unknown keys are ignored.
        for (const QString& option : conninfo.split(u' ', Qt::SkipEmptyParts)) {
            const QString key = option.section(u'=', 0, 0);
            const QString value = option.section(u'=', 1);
            if (key == u"host")
                db.setHostName(value);
            else if (key == u"port")
                db.setPort(value.toInt());
            else if (key == u"user")
                db.setUserName(value);
            else if (key == u"dbname")
                db.setDatabaseName(value);
        }
    }
    // The result is not returned; callers check isOpen() or lastError().
    db.open();
    return db;
}
