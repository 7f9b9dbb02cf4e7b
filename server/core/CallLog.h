#pragma once

#include <QString>

namespace server {

/// The log on stderr (journald's, under systemd). One line per remote call in logfmt
/// ("time=… event=call conn=7 client=10.0.0.5 user=BAYI account=1001 method=… duration_ms=…
/// outcome=ok"), so that it can be searched by field; other events as "TIME text". Lines from
/// several worker threads never interleave.
class CallLog
{
public:
    /// Where a call came from: the connection's number since start and its peer's address.
    struct Origin
    {
        quint64 connection = 0;
        QString client;
    };

    /// One answered call. `user` is empty and `account` 0 when the connection has not logged
    /// in; `account` is the dealer's own account, 0 for salesmen.
    struct Entry
    {
        Origin origin;
        QString user;
        int account = 0;
        QString method;
        double milliseconds = 0;
        QString outcome;
    };

    static void call(const Entry& entry);
    /// `value` as a logfmt value: bare when it can be, else quoted with \ and \" escaped.
    static QString logfmtValue(const QString& value);
    static void note(const QString& text);
    /// Logs the detail of a failure under a new number and returns the number, which the
    /// caller is shown instead of the detail.
    static int incident(const QString& detail);
    /// The short Turkish text a caller is shown for incident `number`.
    static QString incidentText(int number);
};

} // namespace server
