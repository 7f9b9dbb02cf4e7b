#pragma once

#include "PostgresRows.h"
#include "SqlDialect.h"
#include "SqlStatement.h"
#include "SqliteStatement.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

namespace server::store {

/// Where the data lives: a SQLite file or a PostgreSQL connection string.
struct DatabaseSettings
{
    QString sqlitePath;
    /// libpq's connection text ("host=… port=… dbname=… user=… sslmode=…"); every
    /// option libpq knows is passed on, an unknown one is an error when opening.
    QString postgres;
    /// The PostgreSQL password, kept off the command line; empty: libpq's own ways
    /// (PGPASSWORD, ~/.pgpass).
    QString postgresPassword;
};

/// One database connection, used by exactly one thread, with its own cache of prepared
/// statements. Every failure raises an InternalError with the driver's text, which only
/// the log sees.
class Database
{
public:
    Database(const DatabaseSettings& settings, const QString& connectionName);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const SqlDialect& dialect() const { return m_dialect; }
    QSqlDatabase& handle() { return m_db; }

    /// Prepares (once per connection) and runs `sql` with positional `binds`.
    SqlStatement query(const QString& sql, const QVariantList& binds = {});
    /// SQLite only: prepares (once per connection) and runs `sql` through SQLite's own
    /// interface, for reads too large to go through a QVariant per cell.
    SqliteRows sqliteQuery(const QString& sql, const QVariantList& binds = {});
    /// Runs `sql` and hands its rows to `read`, read in place through the database's own
    /// interface: on SQLite as SqliteRows, on PostgreSQL as PostgresRows. Both offer next(),
    /// isNull(i), toInt(i), toDouble(i), utf8(i) and bytes(i).
    template <class Read> void readRows(const QString& sql, const QVariantList& binds, Read&& read)
    {
        if (m_dialect.isSqlite()) {
            SqliteRows rows = sqliteQuery(sql, binds);
            read(rows);
        } else {
            PostgresRows rows(postgresHandle(), sql, binds);
            read(rows);
        }
    }
    /// Runs a statement without result rows; returns the number of rows it changed.
    int exec(const QString& sql, const QVariantList& binds = {});
    /// Runs a statement that is not cached (schema, pragmas).
    void execDirect(const QString& sql);
    /// Runs `work` inside a write transaction; commits, or rolls back and rethrows. Inside
    /// another one it runs under a savepoint, so that its failure undoes only its own work.
    void writeTransaction(const std::function<void()>& work);
    bool hasTable(const QString& name);
    /// Whether the database answers; false with the reason otherwise. A SQLite file that
    /// has been removed no longer counts, though the open connection would go on reading it.
    bool ping(QString& error);

private:
    friend class StatementWatch;

    QSqlQuery& prepared(const QString& sql);
    sqlite3* sqliteHandle() const;
    pg_conn* postgresHandle() const;

    QString m_name;
    QSqlDatabase m_db;
    SqlDialect m_dialect;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_statements;
    QHash<QString, std::shared_ptr<SqliteStatement>> m_sqliteStatements;
    int m_transactionDepth = 0;
};

} // namespace server::store
