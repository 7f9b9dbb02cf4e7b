#include "Migrations.h"

#include "Database.h"
#include "RequestMemory.h"
#include "Schema.h"
#include "ServerError.h"

#include <QDateTime>

namespace server::store {

namespace {

const QString versionTable = QStringLiteral("SEMA_SURUMU");

/// Version 1: the tables and indexes of the first release.
void firstVersion(Database& db)
{
    Schema::create(db);
    Schema::createIndexes(db);
}

/// Version 2: one cart line per account and item, so that adding an item twice at the same
/// moment raises one line instead of making two. Lines made twice before are merged into the
/// first one, their quantities summed, and the merged ones noted in the deletion log.
void uniqueCartLines(Database& db)
{
    const QString firstLines =
        QStringLiteral("SELECT MIN(SIRANO) FROM SEPET GROUP BY CARINO, STOKNO");
    db.exec(QStringLiteral("UPDATE SEPET SET MIKTAR = (SELECT SUM(x.MIKTAR) FROM SEPET x "
                           "WHERE x.CARINO = SEPET.CARINO AND x.STOKNO = SEPET.STOKNO) "
                           "WHERE SIRANO IN (%1 HAVING COUNT(*) > 1)")
                .arg(firstLines));
    db.exec(QStringLiteral("INSERT INTO SEPET_SILINEN (CARINO, SEPETSIRANO, ACIKLAMA, TARIH) "
                           "SELECT CARINO, SIRANO, ?, ? FROM SEPET WHERE SIRANO NOT IN (%1)")
                .arg(firstLines),
            {QStringLiteral("Aynı ürünün ilk satırına eklendi"),
             SqlDialect::dateTimeText(QDateTime::currentDateTime())});
    db.exec(QStringLiteral("DELETE FROM SEPET WHERE SIRANO NOT IN (%1)").arg(firstLines));
    db.execDirect(QStringLiteral("DROP INDEX IF EXISTS SEPET_CARI_IX"));
    db.execDirect(
        QStringLiteral("CREATE UNIQUE INDEX SEPET_CARI_STOK_UX ON SEPET (CARINO, STOKNO)"));
}

/// Version 3: the amounts the server works out (rounded to kuruş, as the client rounds) and
/// the account's money kept as exact decimals where the store has them (PostgreSQL). Unit
/// prices stay as the wire carries them, a binary number, however many decimals it has.
void exactAmounts(Database& db)
{
    const QStringList lineAmounts{"TUTAR", "INDIRIMTUTAR", "NETTUTAR", "VERGITUTARI"};
    const std::pair<const char*, QStringList> amounts[] = {
        {"SIPARIS_SATIR", lineAmounts},
        {"FATURA_SATIR", lineAmounts},
        {"SANALPOS", {"TUTAR"}},
        {"TAHSILAT_SATIR", {"TUTAR"}},
        {"CARIHAREKET", {"BORC", "ALACAK"}},
    };
    for (const auto& [table, columns] : amounts) {
        const QString sql = db.dialect().changeColumnTypes(
            QString::fromLatin1(table), {{columns, QStringLiteral("NUMERIC(15,2)")}});
        if (!sql.isEmpty())
            db.execDirect(sql);
    }
}

struct Step
{
    int version;
    const char* what;
    void (*apply)(Database&);
};

/// Every step, in order; step n takes a database from version n - 1 to n.
const Step steps[] = {
    {1, "tables of the first version", &firstVersion},
    {2, "one cart line per account and item", &uniqueCartLines},
    {3, "amounts as exact decimals", &exactAmounts},
    {4, "kept answers of writing calls", &RequestMemory::createTable},
};

void setVersion(Database& db, int version)
{
    if (!db.hasTable(versionTable))
        db.execDirect(
            QStringLiteral("CREATE TABLE %1 (SURUM INTEGER NOT NULL)").arg(versionTable));
    db.exec(QStringLiteral("DELETE FROM SEMA_SURUMU"));
    db.exec(QStringLiteral("INSERT INTO SEMA_SURUMU (SURUM) VALUES (?)"), {version});
}

} // namespace

int Migrations::latest()
{
    return steps[std::size(steps) - 1].version;
}

int Migrations::version(Database& db)
{
    if (!db.hasTable(versionTable))
        return db.hasTable(QStringLiteral("KULLANICI")) ? 1 : 0;
    SqlStatement s = db.query(QStringLiteral("SELECT MAX(SURUM) AS SURUM FROM SEMA_SURUMU"));
    return s.next() ? s.toInt(u"SURUM") : 0;
}

QString Migrations::tooNew(int found)
{
    return QStringLiteral("the database has schema version %1, newer than this program's %2: "
                          "run a newer otokorvel-server")
        .arg(found)
        .arg(latest());
}

QStringList Migrations::run(Database& db, const std::function<void()>& createFirst)
{
    QStringList applied;
    for (bool done = false; !done;) {
        db.writeTransaction([&] {
            // Instances starting together on one database take the steps one at a time.
            const QString lock = db.dialect().lockSchema();
            if (!lock.isEmpty())
                db.execDirect(lock);
            const int current = version(db);
            if (current > latest())
                throw ServerError(tooNew(current));
            done = current == latest();
            if (done)
                return;
            const Step& step = steps[current];
            if (current == 0 && createFirst)
                createFirst();
            else
                step.apply(db);
            setVersion(db, step.version);
            applied << QStringLiteral("%1 (%2)").arg(step.version).arg(QLatin1String(step.what));
        });
    }
    return applied;
}

} // namespace server::store
