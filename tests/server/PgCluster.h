#pragma once

#include <QString>
#include <QTemporaryDir>

/// A throw-away PostgreSQL cluster (scripts/pg-cluster) in a temporary folder, for as long as
/// the object lives, so that server tests run on PostgreSQL as well as on SQLite.
class PgCluster
{
public:
    PgCluster();
    ~PgCluster();
    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;

    bool started() const { return !m_conninfo.isEmpty(); }
    QString error() const { return m_error; }
    /// Creates database `name` afresh; its connection info ("host=… port=… dbname=…"), or
    /// an empty text with `error()` set.
    QString createDatabase(const QString& name);

private:
    QString run(const QStringList& args);

    QTemporaryDir m_dir;
    QString m_conninfo;
    QString m_error;
};
