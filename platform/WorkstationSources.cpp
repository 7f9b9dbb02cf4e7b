/*
 * Chooses where workstation identity comes from: an installed object when one is set, otherwise
 * one platform instance built on first use.
 */
#include "WorkstationSources.h"

#ifdef Q_OS_WIN
#include "WindowsWorkstationSources.h"
#else
#include "LinuxWorkstationSources.h"
#endif

#include <atomic>

namespace platform {

#ifdef Q_OS_WIN
using SystemSources = WindowsWorkstationSources;
#else
using SystemSources = LinuxWorkstationSources;
#endif

namespace {

std::atomic<const WorkstationSources*> installed{nullptr};

} // namespace

void WorkstationSources::install(const WorkstationSources* sources)
{
    installed = sources;
}

const WorkstationSources& WorkstationSources::current()
{
    static const SystemSources system;
    // Loaded once into a local, so the null test and the returned reference use the same pointer
    // even if install runs at the same time.
    const WorkstationSources* s = installed;
    return s ? *s : system;
}

} // namespace platform
