/*
 * Logs the main window in by filling its connection, then copying the workstation's session from
 * BuyukGetir and closing the connection before showing the window. StallMeter ticks every 5 ms on
 * the GUI thread and keeps the longest gap between ticks.
 */
#include "MainWindowBench.h"

#include "TForm1.h"
#include "TServerMethods1Client.h"

#include <algorithm>
#include <sys/resource.h>

namespace mainwindowbench {

bool login(TForm1& w, const QString& host, const QString& port, const remote::Credentials& user)
{
    w.bagc.HostName = host;
    w.bagc.Port = port;
    w.bagc.Auth = user;
    w.bagc.Open();
    {
        TServerMethods1Client proxy(w.bagc);
        w.sbilgi.Kopyala(*proxy.BuyukGetir(user.workstation));
    }
    w.bagc.Close();
    w.sbilgi.SetDisip(QStringLiteral("127.0.0.1"));
    w.KullaniciTipineGoreAyarla();
    w.resize(1350, 700);
    w.show();
    return w.sbilgi.Varmi();
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

StallMeter::StallMeter()
{
    QObject::connect(&m_ticker, &QTimer::timeout, [this] {
        const qint64 now = m_clock.elapsed();
        m_longest = std::max(m_longest, now - m_lastTick);
        m_lastTick = now;
    });
}

void StallMeter::start()
{
    m_lastTick = 0;
    m_longest = 0;
    m_clock.start();
    m_ticker.start(5);
}

double StallMeter::elapsedMs() const
{
    return m_clock.nsecsElapsed() / 1e6;
}

double StallMeter::longestStallMs() const
{
    // Counts the time since the last tick, so a stall still running when the result is read is
    // reported too.
    return double(std::max(m_longest, m_clock.elapsed() - m_lastTick));
}

} // namespace mainwindowbench
