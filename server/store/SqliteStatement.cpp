/*
 * Wraps one prepared SQLite statement for repeated runs: bind resets it and binds positional
 * values, step moves to the next row, and the column readers see the current row in place until
 * the next step. Every failing call throws InternalError naming the stage, the first 60 characters
 * of the SQL and SQLite's message.
 */
#include "SqliteStatement.h"

#include "InternalError.h"
#include "Metrics.h"

#include <sqlite3.h>

namespace server::store {

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) : m_db(db), m_sql(sql)
{
    const QByteArray text = sql.toUtf8();
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept and reused; the SQL goes
    // in as UTF-8 with its byte length, so no terminating zero is needed.
    if (sqlite3_prepare_v3(m_db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                           &m_stmt, nullptr) != SQLITE_OK)
        fail(QStringLiteral("hazırlık"));
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

void SqliteStatement::fail(const QString& what) const
{
    throw InternalError(QStringLiteral("Veritabanı hatası (%1, %2): %3")
                            .arg(what, m_sql.left(60), QString::fromUtf8(sqlite3_errmsg(m_db))));
}

void SqliteStatement::bind(const QVariantList& binds)
{
    // Resetting first lets bind reuse a statement that ran before: any position not covered by
    // `binds` is NULL rather than keeping the last run's value.
    reset();
    for (int i = 0; i < binds.size(); ++i)
        bindOne(i + 1, binds[i]);
}

void SqliteStatement::bindOne(int position, const QVariant& value)
{
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, position);
    } else {
        switch (value.metaType().id()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            // Booleans and all integer types are stored as 64-bit integers, so true is stored as
            // 1.
            rc = sqlite3_bind_int64(m_stmt, position, value.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(m_stmt, position, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because `bytes` is a
            // local that dies at the end of this case.
            rc = sqlite3_bind_blob64(m_stmt, position, bytes.constData(),
                                     sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            // Any other type, dates among them, is bound as its QVariant text in UTF-8.
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(m_stmt, position, text.constData(),
                                     sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        fail(QStringLiteral("bağlama"));
}

bool SqliteStatement::step()
{
    const Metrics::DatabaseTimer timer;
    switch (sqlite3_step(m_stmt)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        return false;
    default:
        fail(QStringLiteral("okuma"));
    }
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

int SqliteStatement::toInt(int column) const
{
    return sqlite3_column_int(m_stmt, column);
}

double SqliteStatement::toDouble(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

QByteArrayView SqliteStatement::utf8(int column) const
{
    // The text is fetched before its byte count, so the count is that of the UTF-8 form; a NULL
    // column gives an empty view.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return QByteArrayView(text, sqlite3_column_bytes(m_stmt, column));
}

QByteArrayView SqliteStatement::bytes(int column) const
{
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_stmt, column));
    return QByteArrayView(data, sqlite3_column_bytes(m_stmt, column));
}

} // namespace server::store
