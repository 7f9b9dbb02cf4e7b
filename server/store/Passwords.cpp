/*
 * Turns passwords into salted Argon2id strings with libsodium and checks passwords against them;
 * hashClearTexts rewrites clear-text passwords still in KULLANICI with the same hash, in one write
 * transaction.
 */
#include "Passwords.h"

#include "Database.h"
#include "InternalError.h"

#include <sodium.h>

namespace server::store {

namespace {

// The smallest Argon2id cost recommended for password storage: 19 MiB, two passes.
constexpr unsigned long long OpsLimit = 2;
constexpr size_t MemLimit = 19 * 1024 * 1024;

void initialise()
{
    // The static runs sodium_init once, even across threads; sodium_init returns 1 when already
    // initialised and -1 on failure, and a failure stays remembered, so every later call throws.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw InternalError(QStringLiteral("libsodium could not be initialised"));
}

} // namespace

QString Passwords::hash(const QString& password)
{
    initialise();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // Naming the algorithm fixes the $argon2id$ prefix that isHash checks for.
    if (crypto_pwhash_str_alg(out, utf8.constData(), size_t(utf8.size()), OpsLimit, MemLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw InternalError(QStringLiteral("password hashing ran out of memory"));
    return QString::fromLatin1(out);
}

bool Passwords::verify(const QString& stored, const QString& password)
{
    // Anything else, clear text included, is refused before it reaches libsodium.
    if (!isHash(stored))
        return false;
    initialise();
    const QByteArray hashText = stored.toLatin1();
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(hashText.constData(), utf8.constData(), size_t(utf8.size())) ==
           0;
}

bool Passwords::isHash(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2id$")) &&
           stored.size() < int(crypto_pwhash_STRBYTES);
}

int Passwords::hashClearTexts(Database& db)
{
    QList<std::pair<int, QString>> clear;
    {
        // Rows are gathered, and this statement is finished by the scope's end, before the write
        // transaction begins.
        SqlStatement s = db.query(QStringLiteral("SELECT SIRANO, SIFRE FROM KULLANICI"));
        while (s.next()) {
            if (!isHash(s.toString(u"SIFRE")))
                clear.append({s.toInt(u"SIRANO"), s.toString(u"SIFRE")});
        }
    }
    if (clear.isEmpty())
        return 0;
    db.writeTransaction([&] {
        // Widened first so that the hash text fits; the statement is empty on SQLite.
        const QString widen = db.dialect().widenColumn(
            QStringLiteral("KULLANICI"), QStringLiteral("SIFRE"), QStringLiteral("VARCHAR(128)"));
        if (!widen.isEmpty())
            db.execDirect(widen);
        for (const auto& [user, password] : clear)
            db.exec(QStringLiteral("UPDATE KULLANICI SET SIFRE = ? WHERE SIRANO = ?"),
                    {hash(password), user});
    });
    return int(clear.size());
}

} // namespace server::store
