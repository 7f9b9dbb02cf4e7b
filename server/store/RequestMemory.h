#pragma once

#include <QByteArray>
#include <optional>

namespace server::store {

class Database;

/// The answers of writing calls, by principal and request id, kept in the database for a
/// few minutes: a request repeated after a broken connection is answered from here, by
/// whichever server on the database it reaches, instead of running twice.
class RequestMemory
{
public:
    /// How long an answer is kept.
    static constexpr int KeepSeconds = 600;

    /// Creates the table (a step of the schema's migrations).
    static void createTable(Database& db);
    /// Inside the caller's write transaction: claims the request for the user, or, when it
    /// is claimed already, gives the answer kept for it. A claim of the same request by
    /// another connection waits until that transaction ends.
    static std::optional<QByteArray> claim(Database& db, int userNo, const QByteArray& id);
    /// Keeps the answer of a request claimed in the same transaction.
    static void keep(Database& db, int userNo, const QByteArray& id, const QByteArray& answer);
    /// Forgets the answers older than KeepSeconds.
    static void expire(Database& db);
};

} // namespace server::store
