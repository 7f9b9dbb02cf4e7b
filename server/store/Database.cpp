/*
 * Wraps one Qt SQL connection to SQLite or PostgreSQL, chosen by whether a PostgreSQL connection
 * text is given. Statements are prepared once and cached by their exact SQL text: QSqlQuery
 * objects for query and exec, and SqliteStatement objects for sqliteQuery. Driver errors become
 * thrown InternalErrors. writeTransaction nests through a depth counter, using savepoints below
 * the outermost level. The destructor empties both caches before it closes the connection.
 */
#include "Database.h"

#include "InternalError.h"
#include "Metrics.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <libpq-fe.h>
#include <memory>

namespace server::store {

namespace {

// The driver's error text goes into the thrown message together with a short label of what failed.
[[noreturn]] void fail(const QString& what, const QSqlError& error)
{
    throw InternalError(QStringLiteral("Veritabanı hatası (%1): %2").arg(what, error.text()));
}

/// A connection option's value as libpq reads it: quoted, with quotes and backslashes escaped.
QString quoted(QString value)
{
    // Backslashes are escaped before quotes, so the backslash added in front of a quote is not
    // doubled. For example, a'b becomes 'a\'b'.
    value.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + value + u'\'';
}

/// Hands the options of libpq's connection text to the driver: the five it has setters
/// for, the rest (sslmode, connect_timeout, application_name …) as connect options, which
/// the driver passes to libpq unchanged. Options libpq does not know, and text it cannot
/// read, are refused here; values it does not accept are refused when connecting.
void applyConnInfo(QSqlDatabase& db, const QString& conninfo)
{
    char* error = nullptr;
    const std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption*)> options(
        PQconninfoParse(conninfo.toUtf8().constData(), &error), &PQconninfoFree);
    if (!options) {
        const QString text = error ? QString::fromUtf8(error).trimmed() : QStringLiteral("?");
        // The error text is allocated by libpq and must be released with PQfreemem.
        PQfreemem(error);
        throw ServerError(QStringLiteral("--pg: %1").arg(text));
    }
    QStringList passed;
    for (const PQconninfoOption* o = options.get(); o->keyword; ++o) {
        // Options the text did not set have no value and are skipped.
        if (!o->val)
            continue;
        const QString key = QString::fromUtf8(o->keyword);
        const QString value = QString::fromUtf8(o->val);
        if (key == u"host")
            db.setHostName(value);
        else if (key == u"port")
            db.setPort(value.toInt());
        else if (key == u"dbname")
            db.setDatabaseName(value);
        else if (key == u"user")
            db.setUserName(value);
        else if (key == u"password")
            db.setPassword(value);
        else if (value.contains(u';'))
            // The driver separates its options with semicolons.
            throw ServerError(QStringLiteral("--pg: the value of %1 may not hold ';'").arg(key));
        else
            passed << key + u'=' + quoted(value);
    }
    db.setConnectOptions(passed.join(u';'));
}

} // namespace

Database::Database(const DatabaseSettings& settings, const QString& connectionName)
    : m_name(connectionName), m_dialect(settings.postgres.isEmpty())
{
    if (m_dialect.isSqlite()) {
        // The dialect is SQLite exactly when no PostgreSQL text is given.
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        m_db.setDatabaseName(settings.sqlitePath);
        // While another connection holds the file's lock, SQLite waits up to 20000 ms before it
        // reports that the database is busy.
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=20000"));
    } else {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
        applyConnInfo(m_db, settings.postgres);
        // This is applied after the connection text, so a non-empty separate password wins over
        // one written in the text.
        if (!settings.postgresPassword.isEmpty())
            m_db.setPassword(settings.postgresPassword);
    }
    if (!m_db.open())
        fail(QStringLiteral("açılış"), m_db.lastError());
    // The dialect's session statements run on every new connection, right after it opens.
    for (const QString& s : m_dialect.sessionStatements())
        execDirect(s);
}

Database::~Database()
{
    // SQLite refuses to close a connection with statements still prepared on it.
    m_statements.clear();
    m_sqliteStatements.clear();
    m_db.close();
    // The handle is released before removeDatabase, because Qt expects no QSqlDatabase to still
    // refer to a connection when it is removed.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

QSqlQuery& Database::prepared(const QString& sql)
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        auto q = std::make_shared<QSqlQuery>(m_db);
        q->setForwardOnly(true);
        // A statement that fails to prepare throws before it is cached, so the next call tries to
        // prepare it again.
        if (!q->prepare(sql))
            fail(sql.left(60), q->lastError());
        it = m_statements.insert(sql, q);
    }
    // The same QSqlQuery object is returned on every call with the same text. Running that text
    // again reuses the object the previous result came from.
    return **it;
}

SqlStatement Database::query(const QString& sql, const QVariantList& binds)
{
    QSqlQuery& q = prepared(sql);
    // Binds are positional: binds[0] fills the first ?.
    for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, binds[i]);
    const Metrics::DatabaseTimer timer;
    if (!q.exec()) {
        const QSqlError error = q.lastError();
        // finish resets the cached query before the error is thrown, so its next use starts clean.
        q.finish();
        fail(sql.left(60), error);
    }
    return SqlStatement(q);
}

sqlite3* Database::sqliteHandle() const
{
    const QVariant handle = m_db.driver()->handle();
    // The driver's handle is checked by its type name before the cast, so a PostgreSQL connection
    // throws instead of returning a wrong pointer.
    if (!m_dialect.isSqlite() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw InternalError(QStringLiteral("Veritabanı hatası: SQLite bağlantısı yok"));
    return *static_cast<sqlite3* const*>(handle.constData());
}

pg_conn* Database::postgresHandle() const
{
    // PGconn is a typedef of struct pg_conn; the driver registers it under either name.
    const QVariant handle = m_db.driver()->handle();
    if (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0)
        throw ServerError(QStringLiteral("Veritabanı hatası: PostgreSQL bağlantısı yok"));
    return *static_cast<pg_conn* const*>(handle.constData());
}

SqliteRows Database::sqliteQuery(const QString& sql, const QVariantList& binds)
{
    auto it = m_sqliteStatements.find(sql);
    if (it == m_sqliteStatements.end())
        it =
            m_sqliteStatements.insert(sql, std::make_shared<SqliteStatement>(sqliteHandle(), sql));
    SqliteStatement& statement = **it;
    statement.bind(binds);
    return SqliteRows(statement);
}

int Database::exec(const QString& sql, const QVariantList& binds)
{
    SqlStatement s = query(sql, binds);
    return s.rowsAffected();
}

void Database::execDirect(const QString& sql)
{
    // A fresh QSqlQuery is used each time, so these statements never enter the cache.
    QSqlQuery q(m_db);
    const Metrics::DatabaseTimer timer;
    if (!q.exec(sql))
        fail(sql.left(60), q.lastError());
}

bool Database::ping(QString& error)
{
    // An open SQLite connection can keep reading a deleted file, so the file's presence is checked
    // first.
    if (m_dialect.isSqlite() && !QFileInfo::exists(m_db.databaseName())) {
        error = QStringLiteral("%1: file not found").arg(m_db.databaseName());
        return false;
    }
    try {
        execDirect(QStringLiteral("SELECT 1"));
        return true;
    } catch (const InternalError& e) {
        error = e.text();
        return false;
    }
}

void Database::writeTransaction(const std::function<void()>& work)
{
    const bool outer = m_transactionDepth == 0;
    const QString savepoint = QStringLiteral("T%1").arg(m_transactionDepth);
    // The outermost level starts the dialect's write transaction. A nested one starts a savepoint
    // named by the current depth, so the first nested call uses T1.
    execDirect(outer ? m_dialect.beginWrite() : QStringLiteral("SAVEPOINT ") + savepoint);
    ++m_transactionDepth;
    try {
        work();
        // If COMMIT or RELEASE throws, the catch below still lowers the depth and rolls back.
        execDirect(outer ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint);
        --m_transactionDepth;
    } catch (...) {
        --m_transactionDepth;
        // The rollback runs on a plain QSqlQuery so that a failing rollback does not throw and
        // hide the original exception, which is rethrown next.
        QSqlQuery(m_db).exec(outer ? QStringLiteral("ROLLBACK")
                                   : QStringLiteral("ROLLBACK TO ") + savepoint);
        throw;
    }
}

bool Database::hasTable(const QString& name)
{
    const QStringList tables = m_db.tables();
    for (const QString& t : tables) {
        // Table names are compared without regard to case, since drivers may report them in a
        // different case from the one asked for.
        if (t.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace server::store
