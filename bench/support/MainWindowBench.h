#pragma once

#include "Credentials.h"

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

class TForm1;

/// What the benchmarks on the real main window share: the login as a demo workstation's
/// user, the GUI thread's longest stall, and the process's peak memory.
namespace mainwindowbench {

/// The window as the login leaves it for the user of `user.workstation`, who proves himself
/// with `user` on every connection, shown 1350 pixels wide; false when the server does not
/// know the workstation.
bool login(TForm1& w, const QString& host, const QString& port, const remote::Credentials& user);

/// The demo dealer the benchmarks work as: workstation DEMO-BAYI, user BAYI.
inline remote::Credentials demoDealer()
{
    return {QStringLiteral("DEMO-BAYI"), QStringLiteral("BAYI"), QStringLiteral("3333")};
}

/// The process's peak resident size in kilobytes.
long peakKilobytes();

/// Measures how long the GUI thread goes without running its event loop: a 5 ms timer
/// ticks from `start` on, and the longest gap between ticks is the longest stall.
class StallMeter
{
public:
    StallMeter();
    /// Starts the clock and the ticks.
    void start();
    /// Milliseconds since `start`.
    double elapsedMs() const;
    /// The longest gap so far, the time since the last tick included.
    double longestStallMs() const;

private:
    QElapsedTimer m_clock;
    QTimer m_ticker;
    qint64 m_lastTick = 0;
    qint64 m_longest = 0;
};

} // namespace mainwindowbench
