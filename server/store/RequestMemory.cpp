/*
 * Keeps the answers of writing requests in ISTEK_CEVAP under the user number and the hex text of
 * the request id. claim inserts an answerless row or returns the kept answer, keep fills the
 * answer in, and expire drops rows by the second they were claimed.
 */
#include "RequestMemory.h"

#include "Database.h"

#include <QDateTime>

namespace server::store {

namespace {

qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

QString key(const QByteArray& id)
{
    return QString::fromLatin1(id.toHex());
}

} // namespace

void RequestMemory::createTable(Database& db)
{
    // ZAMAN holds the claim's epoch seconds; its index serves expire's range delete.
    db.execDirect(QStringLiteral("CREATE TABLE IF NOT EXISTS ISTEK_CEVAP (KULLANICINO INTEGER "
                                 "NOT NULL, ISTEKNO VARCHAR(64) NOT NULL, ZAMAN BIGINT NOT NULL, "
                                 "CEVAP %1, PRIMARY KEY (KULLANICINO, ISTEKNO))")
                      .arg(db.dialect().blobType()));
    db.execDirect(
        QStringLiteral("CREATE INDEX IF NOT EXISTS ISTEK_CEVAP_ZAMAN_IX ON ISTEK_CEVAP (ZAMAN)"));
}

std::optional<QByteArray> RequestMemory::claim(Database& db, int userNo, const QByteArray& id)
{
    // The key decides: of two claims at once the second waits for the first transaction and
    // then inserts nothing.
    if (db.exec(QStringLiteral("INSERT INTO ISTEK_CEVAP (KULLANICINO, ISTEKNO, ZAMAN) VALUES "
                               "(?, ?, ?) ON CONFLICT DO NOTHING"),
                {userNo, key(id), now()}) == 1)
        return std::nullopt;
    SqlStatement s = db.query(
        QStringLiteral("SELECT CEVAP FROM ISTEK_CEVAP WHERE KULLANICINO = ? AND ISTEKNO = ?"),
        {userNo, key(id)});
    // The row exists because the insert added none; an answer not yet kept reads as an empty
    // array.
    s.next();
    return s.bytes(0);
}

void RequestMemory::keep(Database& db, int userNo, const QByteArray& id, const QByteArray& answer)
{
    db.exec(
        QStringLiteral("UPDATE ISTEK_CEVAP SET CEVAP = ? WHERE KULLANICINO = ? AND ISTEKNO = ?"),
        {answer, userNo, key(id)});
}

void RequestMemory::expire(Database& db)
{
    // E.g. at second 10000, rows claimed before second 9400 are deleted.
    db.exec(QStringLiteral("DELETE FROM ISTEK_CEVAP WHERE ZAMAN < ?"), {now() - KeepSeconds});
}

} // namespace server::store
