#pragma once

#include "BackgroundFetch.h"

#include <QObject>

class TSonucBilgisi;

namespace remote {
class RemoteConnection;
} // namespace remote

/// The account's overdue warning under the cart: each check asks the server in the
/// background, over its own clone of the main connection, and hands the text over on the
/// GUI thread. Only the latest check's answer is shown.
class OverdueWarning : public QObject
{
    Q_OBJECT

public:
    OverdueWarning(const remote::RemoteConnection& bagc, const TSonucBilgisi& sbilgi,
                   QObject* parent = nullptr);

    /// Starts a check for the session's account; what is shown stays until the answer comes.
    void CariBakiyeUyariBak();

    /// The worker's part: `CariVadeGunGecmismiBul` over `clone` with the silent check. Empty
    /// when the connection cannot be opened or the call fails (no message beyond the check's).
    static QString uyariAl(remote::RemoteConnection& clone, int carino);

signals:
    /// The server's warning for the account, empty when there is none.
    void uyariGeldi(const QString& uyari);

private:
    const remote::RemoteConnection& m_bagc;
    const TSonucBilgisi& m_sbilgi;
    remote::BackgroundFetch m_fetch;
};
