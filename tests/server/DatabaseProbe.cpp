#include "DatabaseProbe.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

DatabaseProbe::DatabaseProbe(const QString& path)
    : m_name(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=20000"));
    db.open();
}

DatabaseProbe::~DatabaseProbe()
{
    QSqlDatabase::database(m_name).close();
    QSqlDatabase::removeDatabase(m_name);
}

QVariant DatabaseProbe::value(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(m_name));
    return q.exec(sql) && q.next() ? q.value(0) : QVariant();
}

bool DatabaseProbe::exec(const QString& sql)
{
    return QSqlQuery(QSqlDatabase::database(m_name)).exec(sql);
}

QByteArray DatabaseProbe::digest(const QStringList& tables)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& table : tables) {
        QSqlQuery q(QSqlDatabase::database(m_name));
        q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
        hash.addData(table.toUtf8());
        while (q.next()) {
            for (int i = 0; i < q.record().count(); ++i)
                hash.addData(q.value(i).toString().toUtf8() + '\x1f');
            hash.addData("\n");
        }
    }
    return hash.result();
}

QStringList DatabaseProbe::writtenTables()
{
    return {"SEPET",        "SEPET_SILINEN", "SIPARIS", "SIPARIS_SATIR",
            "BAKIYE_ISLEM", "POSTA",         "CARI",    "KULLANICI"};
}
