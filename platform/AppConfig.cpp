/*
 * Resolves each setting by reading its environment variable and falling back to the value fixed at
 * build time; the two base addresses also get a trailing slash.
 */
#include "AppConfig.h"

#include "BuildConfig.h"

namespace platform {

namespace {

QString setting(const char* name, const char* buildValue)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString::fromUtf8(buildValue) : value;
}

/// Page paths are appended directly to a base address, so it must end with a slash.
QString baseAddress(const char* name, const char* buildValue)
{
    QString base = setting(name, buildValue);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

} // namespace

QString AppConfig::serverHost()
{
    return setting("OTOKORVEL_SERVER_HOST", OTOKORVEL_BUILD_SERVER_HOST);
}

QString AppConfig::serverPort()
{
    return setting("OTOKORVEL_SERVER_PORT", OTOKORVEL_BUILD_SERVER_PORT);
}

bool AppConfig::serverTls()
{
    // Only the exact text "1" turns TLS on; "true", "yes" or " 1" all mean plain TCP.
    return setting("OTOKORVEL_SERVER_TLS", OTOKORVEL_BUILD_SERVER_TLS) == u"1";
}

QString AppConfig::serverCaFile()
{
    return setting("OTOKORVEL_SERVER_CA", OTOKORVEL_BUILD_SERVER_CA);
}

QString AppConfig::webBase()
{
    return baseAddress("OTOKORVEL_WEB_BASE", OTOKORVEL_BUILD_WEB_BASE);
}

QString AppConfig::downloadBase()
{
    return baseAddress("OTOKORVEL_DOWNLOAD_BASE", OTOKORVEL_BUILD_DOWNLOAD_BASE);
}

} // namespace platform
