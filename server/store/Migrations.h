#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace server::store {

class Database;

/// The versions of the database's schema and the steps between them. The version is kept in
/// table SEMA_SURUMU; a database without it is empty (version 0) or was made before versions
/// were kept (version 1). At start the server takes the database to the latest version, one
/// step after the other, each in a transaction of its own, and refuses a database newer than
/// itself.
///
/// A change of the schema is a new step at the end of the list in Migrations.cpp: a function
/// that takes a database of the version before to the next one (tables, columns and indexes,
/// and the rows they need), for both stores. Steps never change once released.
class Migrations
{
public:
    /// The version this program works with.
    static int latest();
    /// The database's version: 0 when empty, 1 when made before versions were kept.
    static int version(Database& db);
    /// Brings the database to the latest version and returns what each step applied did.
    /// `createFirst`, when given, makes version 1 of an empty database in place of the empty
    /// tables (the demo load). Throws a ServerError for a database newer than this program.
    static QStringList run(Database& db, const std::function<void()>& createFirst = {});
    /// The text of the error for a database of version `found`, newer than this program.
    static QString tooNew(int found);
};

} // namespace server::store
