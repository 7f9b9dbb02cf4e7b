/*
 * Forwards Shell::open to the installed shell, or to a SystemShell built on first use when none is
 * installed; the installed pointer is read once per call.
 */
#include "Shell.h"

#include "SystemShell.h"

#include <atomic>

namespace platform {

namespace {

std::atomic<Shell*> installed{nullptr};

} // namespace

void Shell::install(Shell* shell)
{
    installed = shell;
}

bool Shell::open(const QString& target, const QStringList& parameters)
{
    static SystemShell system;
    Shell* shell = installed;
    return (shell ? *shell : system).openTarget(target, parameters);
}

} // namespace platform
