/*
 * Gives the SQL text that differs between SQLite and PostgreSQL, chosen by the flag set at
 * construction; the static helpers produce expressions and bound texts that behave alike on both.
 */
#include "SqlDialect.h"

#include <QStringList>

namespace server::store {

QString SqlDialect::autoKey() const
{
    return m_sqlite ? QStringLiteral("INTEGER PRIMARY KEY") : QStringLiteral("SERIAL PRIMARY KEY");
}

QString SqlDialect::blobType() const
{
    return m_sqlite ? QStringLiteral("BLOB") : QStringLiteral("BYTEA");
}

QString SqlDialect::wordType() const
{
    // Collation C compares bytes on PostgreSQL, as SQLite's default collation does, so
    // SearchIndex's prefix ranges select the same words on both.
    return m_sqlite ? QStringLiteral("TEXT") : QStringLiteral("TEXT COLLATE \"C\"");
}

QString SqlDialect::beginWrite() const
{
    return m_sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
}

QString SqlDialect::lockForWriting(const QString& table) const
{
    return m_sqlite ? QString() : QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(table);
}

// On SQLite there is no ORDER BY, so ascending output relies on numberList being given ascending
// numbers; PostgreSQL casts the bound text to an integer array and sorts.
QString SqlDialect::selectByNumbers(const QString& selectList, const QString& table,
                                    const QString& key) const
{
    // SQLite walks the JSON array in its order, and looks each row up by its key.
    if (m_sqlite)
        return QStringLiteral("SELECT %1 FROM json_each(?) j CROSS JOIN %2 s ON s.%3 = j.value")
            .arg(selectList, table, key);
    return QStringLiteral("SELECT %1 FROM %2 s WHERE s.%3 = ANY(CAST(? AS INTEGER[])) "
                          "ORDER BY s.%3")
        .arg(selectList, table, key);
}

QString SqlDialect::numberList(const std::vector<int>& numbers) const
{
    QString out;
    out.reserve(qsizetype(numbers.size()) * 8 + 2);
    // E.g. 3, 7, 12 give [3,7,12] as JSON for SQLite and the array literal {3,7,12} for
    // PostgreSQL; no numbers give [] or {}.
    out += m_sqlite ? u'[' : u'{';
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            out += u',';
        out += QString::number(numbers[i]);
    }
    out += m_sqlite ? u']' : u'}';
    return out;
}

QStringList SqlDialect::sessionStatements() const
{
    // Prepared statements are kept for the connection's life; a plan made for no values in
    // particular (a sequential scan of STOK) is far slower than one made for the values.
    if (!m_sqlite)
        return {QStringLiteral("SET plan_cache_mode = force_custom_plan")};
    // A negative cache_size counts KiB, here 64 MiB; mmap_size allows 1 GiB.
    return {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=NORMAL"),
            QStringLiteral("PRAGMA foreign_keys=ON"), QStringLiteral("PRAGMA cache_size=-65536"),
            QStringLiteral("PRAGMA mmap_size=1073741824")};
}

QStringList SqlDialect::afterSeedStatements(const QStringList& keyedTables) const
{
    QStringList out;
    if (m_sqlite)
        return out;
    // Keys were given explicitly; move each sequence past the largest key.
    for (const QString& t : keyedTables) {
        // Table and column are lower-cased, as PostgreSQL folds unquoted names; with is_called
        // false, the next key handed out is MAX + 1, or 1 on an empty table.
        out << QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), "
                              "COALESCE((SELECT MAX(%2) FROM %1), 0) + 1, false)")
                   .arg(t.section(u'.', 0, 0).toLower(), t.section(u'.', 1, 1).toLower());
    }
    return out;
}

QString SqlDialect::afterLoadStatement() const
{
    return m_sqlite ? QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")
                    : QStringLiteral("ANALYZE");
}

QString SqlDialect::widenColumn(const QString& table, const QString& column,
                                const QString& type) const
{
    if (m_sqlite)
        return {};
    return QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3").arg(table, column, type);
}

// E.g. 0.1 and 0.2 become 10 and 20, are summed as integers to 30, then come back as 0.3; ROUND
// removes each product's binary error.
QString SqlDialect::sumOfAmounts(const QString& expression)
{
    // Stored amounts have two decimals, so × 100 lies next to a whole number on both back ends.
    return QStringLiteral("(COALESCE(SUM(CAST(ROUND((%1) * 100) AS BIGINT)), 0) / 100.0)")
        .arg(expression);
}

QString SqlDialect::dateText(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString SqlDialect::dateTimeText(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime SqlDialect::toDateTime(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return value.toDate().startOfDay();
    default:
        break;
    }
    const QString text = value.toString();
    // Text of ten characters or fewer is read as a date; longer text is cut to seconds with an ISO
    // T turned into a space, so both separators parse.
    if (text.size() <= 10)
        return QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).startOfDay();
    return QDateTime::fromString(text.left(19).replace(u'T', u' '),
                                 QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace server::store
