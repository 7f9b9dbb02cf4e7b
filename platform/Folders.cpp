/*
 * Resolves the user folders the program writes to, asking the platform again on every call and
 * returning native separators. The settings, cache and documents folders are created when missing.
 */
#include "Folders.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString userConfigFolder()
{
#ifdef Q_OS_WIN
    return QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
}

} // namespace

QString AyarKlasoru()
{
    // Without a configuration folder the settings go to the root of the current drive.
    const QString folder = userConfigFolder() + QStringLiteral("/otokorvel");
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder);
}

QString cacheFolder()
{
    // Uses the same scheme as the settings folder, under the generic cache location on every
    // platform.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                           QStringLiteral("/otokorvel");
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder);
}

QString localAppDataFolder()
{
    // Unlike the others, this folder gets no suffix and is not created.
    return QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder);
}
