#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariantList>

struct pg_conn;
struct pg_result;

namespace server::store {

/// A statement run on PostgreSQL through libpq itself, for reads too large to go through a
/// QVariant and a UTF-16 copy per cell: the values are read in place from the result, in
/// their text form. `?` placeholders are numbered for the server; every execution is planned
/// for its values.
class PostgresRows
{
public:
    /// Runs `sql` on the connection; raises a ServerError with the server's text on failure.
    PostgresRows(pg_conn* connection, const QString& sql, const QVariantList& binds);
    ~PostgresRows();
    PostgresRows(const PostgresRows&) = delete;
    PostgresRows& operator=(const PostgresRows&) = delete;

    bool next() { return ++m_row < m_rows; }
    bool isNull(int column) const;
    int toInt(int column) const { return text(column).toInt(); }
    double toDouble(int column) const { return text(column).toDouble(); }
    /// Text of the current row as UTF-8, valid while the rows live.
    QByteArrayView utf8(int column) const { return text(column); }
    /// The bytes of a bytea value.
    QByteArray bytes(int column) const;

    /// `sql` with its `?` placeholders (outside quoted text) as $1, $2, …
    static QByteArray numbered(const QString& sql);

private:
    QByteArrayView text(int column) const;

    pg_result* m_result = nullptr;
    int m_rows = 0;
    int m_row = -1;
};

} // namespace server::store
