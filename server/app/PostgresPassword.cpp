/*
 * Picks the PostgreSQL password: with no file it returns the given setting, possibly empty.
 * Otherwise it checks the opened file's owner and mode through fstat on its handle and returns the
 * first line.
 */
#include "PostgresPassword.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace server::app {

std::optional<QString> PostgresPassword::find(const QString& file, const QString& given,
                                              QString& error)
{
    if (file.isEmpty())
        return given;
    QFile f(file);
    struct stat info = {};
    if (!f.open(QIODevice::ReadOnly) || ::fstat(f.handle(), &info) != 0) {
        error = QStringLiteral("--pg-password-file %1: %2").arg(file, f.errorString());
        return std::nullopt;
    }
    // The owner must be the effective user and every group and other bit must be clear: mode 0600
    // passes, 0640 fails on the group read bit.
    if (info.st_uid != ::geteuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        error = QStringLiteral("--pg-password-file %1: other users may read it; it must belong "
                               "to the server's user with no rights for others (chmod 600)")
                    .arg(file);
        return std::nullopt;
    }
    // The first line is the password; a line break at its end is not part of it.
    return QString::fromUtf8(f.readLine()).remove(u'\n').remove(u'\r');
}

} // namespace server::app
