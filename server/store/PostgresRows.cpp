/*
 * Runs one parameterised query through libpq and reads cells in place from its result in text
 * form. The constructor converts the binds to text, numbers the placeholders and executes; next()
 * moves the row on from -1; the destructor clears the result.
 */
#include "PostgresRows.h"

#include "InternalError.h"

#include <libpq-fe.h>
#include <vector>

namespace server::store {

namespace {

/// The text form of a bound value; nothing for null.
QByteArray textOf(const QVariant& value)
{
    // Booleans become true/false, byte arrays take bytea's \x hex input form, and everything else
    // becomes its UTF-8 string.
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    case QMetaType::QByteArray:
        return QByteArrayLiteral("\\x") + value.toByteArray().toHex();
    default:
        return value.toString().toUtf8();
    }
}

} // namespace

PostgresRows::PostgresRows(pg_conn* connection, const QString& sql, const QVariantList& binds)
{
    std::vector<QByteArray> texts;
    std::vector<const char*> values;
    // Reserving keeps texts from reallocating while values holds pointers into its elements.
    texts.reserve(size_t(binds.size()));
    for (const QVariant& b : binds) {
        texts.push_back(b.isNull() ? QByteArray() : textOf(b));
        values.push_back(b.isNull() ? nullptr : texts.back().constData());
    }
    // Null binds go as null pointers and no type oids are given, so the server infers each type;
    // the result is cleared before throwing because a throwing constructor gets no destructor
    // call.
    m_result = PQexecParams(connection, numbered(sql).constData(), int(values.size()), nullptr,
                            values.data(), nullptr, nullptr, 0);
    if (PQresultStatus(m_result) != PGRES_TUPLES_OK) {
        const QString error = QString::fromUtf8(PQerrorMessage(connection)).trimmed();
        PQclear(m_result);
        throw InternalError(QStringLiteral("Veritabanı hatası (%1): %2").arg(sql.left(60), error));
    }
    m_rows = PQntuples(m_result);
}

PostgresRows::~PostgresRows()
{
    PQclear(m_result);
}

bool PostgresRows::isNull(int column) const
{
    return PQgetisnull(m_result, m_row, column) != 0;
}

QByteArrayView PostgresRows::text(int column) const
{
    return QByteArrayView(PQgetvalue(m_result, m_row, column),
                          PQgetlength(m_result, m_row, column));
}

QByteArray PostgresRows::bytes(int column) const
{
    // Hex or escaped, as the session's bytea_output says (Qt's driver asks for escaped).
    size_t length = 0;
    // PQunescapeBytea reads both the hex and the escape output form; its buffer is copied, then
    // freed.
    unsigned char* raw = PQunescapeBytea(
        reinterpret_cast<const unsigned char*>(PQgetvalue(m_result, m_row, column)), &length);
    if (!raw)
        throw InternalError(QStringLiteral("Veritabanı hatası: bytea değeri okunamadı"));
    QByteArray out(reinterpret_cast<const char*>(raw), qsizetype(length));
    PQfreemem(raw);
    return out;
}

QByteArray PostgresRows::numbered(const QString& sql)
{
    QByteArray out;
    out.reserve(sql.size() + 16);
    bool quoted = false;
    int n = 0;
    for (const char c : sql.toUtf8()) {
        // A doubled quote inside a literal toggles twice, so the text stays quoted; e.g. A = ? AND
        // B = '?' becomes A = $1 AND B = '?'.
        if (c == '\'')
            quoted = !quoted;
        if (c == '?' && !quoted)
            out += '$' + QByteArray::number(++n);
        else
            out += c;
    }
    return out;
}

} // namespace server::store
