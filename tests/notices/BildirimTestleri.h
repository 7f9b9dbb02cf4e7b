#pragma once

#include "MainWindowFixture.h"
#include "MainWindowParts.h"
#include "TForm1.h"
#include "WorkTabs.h"

#include <QtTest>

/// Steps the tests of the notices share: changing what the server publishes, running the
/// main window's start-up batch, and reading the server's calls and the tab captions.
namespace BildirimTestleri {

/// The server publishes no opening advertisement (its screens stay announcements).
inline void reklamYok(TestServer& server)
{
    server.sql(QStringLiteral("UPDATE DUYURU SET ACILIS = 0"));
}

/// Starts the window's start-up batch and waits until it and what follows it have ended.
inline bool acilisiCalistir(MainWindowFixture& f, int timeoutMs = 20000)
{
    f.w().acilisBaslat();
    return f.bosta(timeoutMs);
}

/// The remote methods the server has run so far, in order.
inline QStringList cagrilar(TestServer& server)
{
    return server.calledMethods();
}

/// The work tabs' captions, in their order.
inline QStringList sekmeBasliklari(const TForm1& w)
{
    const WorkTabs& tabs = *MainWindowParts(w).sPageControl1;
    QStringList captions;
    for (int i = 0; i < tabs.count(); ++i)
        captions << tabs.tabText(i);
    return captions;
}

} // namespace BildirimTestleri
