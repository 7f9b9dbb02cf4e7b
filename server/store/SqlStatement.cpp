/*
 * Finds a result column's position by name, reading the result's record on first use and reusing
 * it after; an unknown name throws.
 */
#include "SqlStatement.h"

#include "InternalError.h"

namespace server::store {

int SqlStatement::column(QStringView name) const
{
    if (m_columns.isEmpty())
        m_columns = m_query->record();
    const int i = m_columns.indexOf(name.toString());
    if (i < 0)
        throw InternalError(QStringLiteral("Veritabanı hatası: sonuçta %1 sütunu yok").arg(name));
    return i;
}

} // namespace server::store
