#pragma once

#include <QString>
#include <optional>

namespace server::app {

/// Where the PostgreSQL password comes from, never the command line (where `ps` shows it to
/// every user): a file only the server's own user may read (--pg-password-file), else the
/// password the settings gave (OTOKORVEL_PG_PASSWORD or the configuration file), else libpq's
/// own ways (PGPASSWORD, ~/.pgpass).
class PostgresPassword
{
public:
    /// The password, empty to leave it to libpq; nothing, with `error` set, when the file
    /// cannot be read or other users may read it. `given` counts when there is no file.
    static std::optional<QString> find(const QString& file, const QString& given, QString& error);
};

} // namespace server::app
