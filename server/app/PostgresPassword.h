#pragma once

#include <QString>
#include <optional>

namespace server::app {

/// Where the PostgreSQL password comes from, never the command line (where `ps` shows it to
/// every user): a file only the server's own user may read (--pg-password-file), else the
/// environment variable OTOKORVEL_PG_PASSWORD, else libpq's own ways (PGPASSWORD, ~/.pgpass).
class PostgresPassword
{
public:
    /// The password, empty to leave it to libpq; nothing, with `error` set, when the file
    /// cannot be read or other users may read it.
    static std::optional<QString> find(const QString& file, QString& error);
};

} // namespace server::app
