#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

/// The store a test's database lives in: a SQLite file in a temporary folder, or, when CTest
/// runs the PostgreSQL half of the suite (OTOKORVEL_TEST_STORE=postgresql), a database of
/// its own on the throw-away cluster the suite starts (OTOKORVEL_TEST_PG_CLUSTER, the
/// folder of scripts/pg-cluster), dropped again at the end.
class TestStore
{
public:
    TestStore();
    ~TestStore();
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

    /// Whether the tests of this run use PostgreSQL.
    static bool postgres();
    /// False, with `error()` saying why, when the database could not be made.
    bool ready() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    /// The server's options that name this database: "--db PATH" or "--pg CONNINFO".
    QStringList serverArguments() const;
    /// The SQLite file (empty on PostgreSQL).
    QString sqlitePath() const;
    /// libpq's connection text of the database (empty on SQLite).
    QString conninfo() const { return m_conninfo; }
    /// A new connection `connectionName` to the database, opened (see isOpen()).
    QSqlDatabase open(const QString& connectionName) const;
    /// A new connection to a SQLite file, or (with `conninfo`) a PostgreSQL database.
    static QSqlDatabase connect(const QString& connectionName, const QString& conninfo,
                                const QString& sqlitePath);
    /// A folder for the test's other files.
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_name;
    QString m_conninfo;
    QString m_error;
};
