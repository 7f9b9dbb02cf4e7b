#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVariant>

class TestServer;

/// A test's own look into the server's database, beside the running server (through
/// TestServer::sql): single values, and a digest of whole tables to show that nothing
/// changed.
namespace DatabaseProbe {

/// The first column of the first row of `sql`; invalid without rows.
QVariant value(const TestServer& server, const QString& sql);
/// A digest of every row of `tables`, in key order.
QByteArray digest(const TestServer& server, const QStringList& tables);
/// The tables the remote methods write.
QStringList writtenTables();

} // namespace DatabaseProbe
