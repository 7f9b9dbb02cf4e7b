/*
 * Reads the server's database through TestServer::sql, either as one cell or as a SHA-256 digest
 * over whole tables.
 */
#include "DatabaseProbe.h"

#include "TestServer.h"

#include <QCryptographicHash>

namespace DatabaseProbe {

QVariant value(const TestServer& server, const QString& sql)
{
    return server.sql(sql).value(0).value(0);
}

QByteArray digest(const TestServer& server, const QStringList& tables)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& table : tables) {
        hash.addData(table.toUtf8());
        for (const QVariantList& row :
             server.sql(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table))) {
            for (const QVariant& v : row)
                hash.addData(v.toString().toUtf8() + '\x1f');
            hash.addData("\n");
        }
    }
    return hash.result();
}

QStringList writtenTables()
{
    return {"SEPET",        "SEPET_SILINEN", "SIPARIS", "SIPARIS_SATIR",
            "BAKIYE_ISLEM", "POSTA",         "CARI",    "KULLANICI"};
}

} // namespace DatabaseProbe
