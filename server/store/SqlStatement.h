#pragma once

#include "Metrics.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringView>
#include <QVariant>

namespace server::store {

/// A prepared statement of a connection's cache, executed and being read. Finishing it when
/// it goes out of scope releases the database's read snapshot, so a cached statement never
/// keeps the connection looking at old data.
///
/// Columns are read by their result name (`toInt(u"CARINO")`); only code that walks every
/// column, or a fixed select list through named positions, reads them by position.
class SqlStatement
{
public:
    explicit SqlStatement(QSqlQuery& query) : m_query(&query) {}
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    ~SqlStatement() { m_query->finish(); }

    bool next()
    {
        const Metrics::DatabaseTimer timer;
        return m_query->next();
    }

    QVariant value(QStringView name) const { return m_query->value(column(name)); }
    int toInt(QStringView name) const { return value(name).toInt(); }
    double toDouble(QStringView name) const { return value(name).toDouble(); }
    QString toString(QStringView name) const { return value(name).toString(); }

    QVariant value(int i) const { return m_query->value(i); }
    int toInt(int i) const { return m_query->value(i).toInt(); }
    double toDouble(int i) const { return m_query->value(i).toDouble(); }
    bool isNull(int i) const { return m_query->isNull(i); }
    QByteArray utf8(int i) const { return m_query->value(i).toString().toUtf8(); }
    QByteArray bytes(int i) const { return m_query->value(i).toByteArray(); }

    QSqlQuery& query() { return *m_query; }
    int rowsAffected() const { return m_query->numRowsAffected(); }

private:
    /// The position of the result column `name`, letter case ignored (PostgreSQL hands the
    /// names back in lower case). A name the result lacks is a programming error.
    int column(QStringView name) const;

    QSqlQuery* m_query;
    mutable QSqlRecord m_columns; // the result's columns, looked up once
};

} // namespace server::store
