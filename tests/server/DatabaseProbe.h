#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

/// A test's own look into the server's SQLite database, beside the running server: single
/// values, a digest of whole tables to show that nothing changed, and statements that
/// prepare a case (a password kept in clear, a missing table).
class DatabaseProbe
{
public:
    explicit DatabaseProbe(const QString& path);
    ~DatabaseProbe();
    DatabaseProbe(const DatabaseProbe&) = delete;
    DatabaseProbe& operator=(const DatabaseProbe&) = delete;

    /// The first column of the first row of `sql`; invalid without rows.
    QVariant value(const QString& sql);
    /// Runs a statement; false when it fails.
    bool exec(const QString& sql);
    /// A digest of every row of `tables`, in key order.
    QByteArray digest(const QStringList& tables);
    /// The tables the remote methods write.
    static QStringList writtenTables();

private:
    QString m_name;
};
