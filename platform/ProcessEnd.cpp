/*
 * Ends the process through the installed ProcessEnd, or through one that calls std::_Exit when
 * none is installed.
 */
#include "ProcessEnd.h"

#include <atomic>
#include <cstdlib>

namespace platform {

namespace {

class ImmediateEnd : public ProcessEnd
{
public:
    // _Exit skips atexit handlers, static destructors and stream flushing.
    void end(int exitCode) override { std::_Exit(exitCode); }
};

std::atomic<ProcessEnd*> installed{nullptr};

} // namespace

void ProcessEnd::install(ProcessEnd* processEnd)
{
    installed = processEnd;
}

void ProcessEnd::now(int exitCode)
{
    static ImmediateEnd immediate;
    ProcessEnd* p = installed;
    (p ? *p : immediate).end(exitCode);
}

} // namespace platform
