#pragma once

#include <QByteArray>
#include <QString>

namespace server::store {

class Database;

/// Passwords as the server keeps them: salted Argon2id hashes in libsodium's text form
/// ("$argon2id$v=19$m=19456,t=2,p=1$salt$hash"), never the password itself. The cost (two
/// passes over 19 MiB) takes a few tens of milliseconds per check, so the server checks a
/// password once and remembers the outcome (protocol::Authenticator).
class Passwords
{
public:
    /// A new salted hash of `password`.
    static QString hash(const QString& password);
    /// Whether `password` is the one `stored` was made from; false for anything that is not
    /// a hash of this kind.
    static bool verify(const QString& stored, const QString& password);
    static bool isHash(const QString& stored);
    /// Replaces passwords kept in clear (by databases made before they were hashed) with
    /// their hashes; returns how many.
    static int hashClearTexts(Database& db);
};

} // namespace server::store
