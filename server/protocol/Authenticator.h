#pragma once

#include "Caller.h"
#include "RateLimiter.h"

#include <QByteArray>
#include <QSet>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <mutex>

class QObject;

namespace server::store {
class Database;
} // namespace server::store

namespace server::protocol {

/// Checks the credentials of a handshake against the server's workstation and user tables:
/// the workstation must be bound to the user of that name, whose password must match its
/// Argon2id hash. A password is checked with Argon2id once; the outcome is remembered in
/// memory under a keyed hash of the stored hash and the password (the key is made at start
/// and never leaves the process), so that the many short connections of a logged-in client
/// cost one indexed lookup and one fast hash each. A check not remembered yet runs on a
/// thread of its own, so the worker goes on serving its other connections meanwhile. One
/// source address gets a burst of checks and then one a second, so that guessing passwords
/// is slow and cannot keep the checking thread from other clients. Shared by the worker
/// threads.
class Authenticator
{
public:
    /// What the lookup found: the caller, final unless a password check is still needed.
    struct Lookup
    {
        methods::Caller caller;
        bool needsCheck = false;
        /// Too many checks are waiting already, or the source address asked for too many;
        /// the handshake is refused for now.
        bool busy = false;
        QString storedHash;
        methods::Principal user;
        bool active = false;
    };

    Authenticator();
    ~Authenticator();
    Authenticator(const Authenticator&) = delete;
    Authenticator& operator=(const Authenticator&) = delete;

    /// Looks the credentials that came from `address` up with the worker's database; decides
    /// at once when there are none, when they name no user of that workstation, or when the
    /// check is remembered.
    Lookup lookup(store::Database& db, const remote::Credentials& credentials,
                  const QString& address);
    /// Runs the password check of `lookup` and then `done` with the caller on the thread of
    /// `context`; not at all when `context` is gone by then.
    void check(Lookup lookup, QObject* context, std::function<void(methods::Caller)> done);

private:
    QByteArray digest(const QString& storedHash, const QString& password) const;
    bool remembered(const QByteArray& digest);
    void remember(const QByteArray& digest);
    static methods::Caller proven(Lookup lookup);

    QByteArray m_key;
    std::mutex m_mutex;
    QSet<QByteArray> m_verified;
    std::atomic<int> m_waiting{0};
    RateLimiter m_checksPerAddress;
    QThreadPool m_checks;
};

} // namespace server::protocol
