/*
 * Collects rows and writes them with multi-row INSERT statements. add stores a row's values and
 * calls flush once m_rowsPerStatement rows are waiting. flush writes whatever rows remain, so
 * callers call it after their last add.
 */
#include "BatchInsert.h"

#include "Database.h"

namespace server::store {

// The column count is the number of commas in columns plus one, so "A,B,C" gives 3 placeholders
// per row.
BatchInsert::BatchInsert(Database& db, QString table, const QString& columns, int rowsPerStatement)
    : m_db(db), m_table(std::move(table)), m_columns(columns),
      m_columnCount(int(columns.count(u',')) + 1), m_rowsPerStatement(rowsPerStatement)
{
}

QString BatchInsert::statement(int rows) const
{
    QString one = QStringLiteral("(?") + QStringLiteral(", ?").repeated(m_columnCount - 1) + u')';
    QStringList all;
    for (int i = 0; i < rows; ++i)
        all << one;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(m_table, m_columns, all.join(u','));
}

void BatchInsert::add(const QVariantList& row)
{
    // Values are stored flat in row order to match the placeholders left to right, so each row
    // must hold one value per column.
    m_values += row;
    if (++m_pending == m_rowsPerStatement)
        flush();
}

void BatchInsert::flush()
{
    if (m_pending == 0)
        return;
    m_db.exec(statement(m_pending), m_values);
    m_values.clear();
    m_pending = 0;
}

} // namespace server::store
