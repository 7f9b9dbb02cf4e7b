/*
 * Implements the desktop's open for each platform. On Windows it calls ShellExecuteW with the open
 * verb. Elsewhere it starts an executable file directly or passes the target to xdg-open.
 */
#include "SystemShell.h"

#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#endif

namespace platform {

#ifdef Q_OS_WIN

bool SystemShell::openTarget(const QString& target, const QStringList& parameters)
{
    // An empty list passes no parameter string to the shell at all.
    const QString params = parameters.join(QLatin1Char(' '));
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", reinterpret_cast<LPCWSTR>(target.utf16()),
                      params.isEmpty() ? nullptr : reinterpret_cast<LPCWSTR>(params.utf16()),
                      nullptr, SW_SHOWNORMAL));
    return result > 32; // values up to 32 are the shell's error codes
}

#else

bool SystemShell::openTarget(const QString& target, const QStringList& parameters)
{
    const QFileInfo file(target);
    // Only a regular executable file is started directly; directories and documents go to
    // xdg-open, which receives the target alone.
    if (file.isFile() && file.isExecutable())
        return QProcess::startDetached(file.absoluteFilePath(), parameters);
    return QProcess::startDetached(QStringLiteral("xdg-open"), {target});
}

#endif

} // namespace platform
