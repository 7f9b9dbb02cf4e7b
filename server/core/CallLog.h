#pragma once

#include <QString>

namespace server {

/// One line per remote call on stderr: time, method, duration, outcome. Lines from
/// several worker threads never interleave.
class CallLog
{
public:
    static void call(const QString& method, double milliseconds, const QString& outcome);
    static void note(const QString& text);
    /// Logs the detail of a failure under a new number and returns the number, which the
    /// caller is shown instead of the detail.
    static int incident(const QString& detail);
    /// The short Turkish text a caller is shown for incident `number`.
    static QString incidentText(int number);
};

} // namespace server
