#pragma once

#include "FakeWorkstationSources.h"
#include "MainWindowFixture.h"
#include "TMobilCariBilgisi.h"

#include <QList>
#include <QString>
#include <QStringList>

/// A dealer's logged-in main window against a real server, on a machine whose workstation
/// identity is the dealer's demo workstation "DEMO-BAYI", with the server's outbox at hand.
class ServiceSession
{
public:
    /// One mail of the outbox table, as an operator reads it.
    struct Mail
    {
        QString idsi;
        QString alici;
        QString konu;
        QString govde;
    };

    static constexpr const char* Workstation = "DEMO-BAYI";

    /// `serverArgs` are added to the server's (e.g. "--fault").
    explicit ServiceSession(const QStringList& serverArgs = {});

    /// Logs in; false (see `s.error()`) when that failed.
    bool login();
    /// The mails of the outbox, oldest first, read from the server's database.
    QList<Mail> outbox();
    /// The account card the server gives for the workstation.
    TMobilCariBilgisi kart();

    FakeWorkstationSources kaynaklar;
    MainWindowFixture s;
};
