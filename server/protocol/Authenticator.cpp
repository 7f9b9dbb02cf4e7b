#include "Authenticator.h"

#include "CallLog.h"
#include "Database.h"
#include "Passwords.h"

#include <QFuture>
#include <QPromise>
#include <sodium.h>

namespace server::protocol {

namespace {

// Remembered checks; when full the memory starts afresh (each client then checks once more).
constexpr int MaxRemembered = 10000;
// Checks waiting for the checking thread; beyond this a handshake is refused for now.
constexpr int MaxWaiting = 32;
// Checks one source address may ask for at once (a firm's clients behind one address after a
// restart of the server), and then one a second.
constexpr int ChecksPerAddress = 20;
constexpr qint64 CheckIntervalMs = 1000;

const QString userSelect = QStringLiteral(
    "SELECT u.SIRANO, u.ADI, u.SIFRE, u.AKTIF, u.MUSTERITIPI, u.CARINO, u.SATICINO"
    " FROM ISTASYON i JOIN KULLANICI u ON u.SIRANO = i.KULLANICINO WHERE i.BILGISAYARID = ?");

} // namespace

Authenticator::Authenticator()
    : m_key(crypto_generichash_KEYBYTES, '\0'),
      m_checksPerAddress(ChecksPerAddress, CheckIntervalMs)
{
    if (sodium_init() < 0)
        qFatal("libsodium could not be initialised");
    randombytes_buf(m_key.data(), size_t(m_key.size()));
    // One check at a time: Argon2id is meant to be costly, and the workers need the cores.
    m_checks.setMaxThreadCount(1);
}

Authenticator::~Authenticator()
{
    m_checks.waitForDone();
}

Authenticator::Lookup Authenticator::lookup(store::Database& db,
                                            const remote::Credentials& credentials,
                                            const QString& address)
{
    Lookup l;
    l.caller.credentials = credentials;
    if (credentials.isEmpty())
        return l;
    {
        store::SqlStatement s = db.query(userSelect, {credentials.workstation});
        if (!s.next() || s.toString(u"ADI") != credentials.user) {
            CallLog::note(QStringLiteral("login refused: no user %1 at workstation %2")
                              .arg(credentials.user, credentials.workstation));
            return l;
        }
        l.storedHash = s.toString(u"SIFRE");
        l.user = {s.toInt(u"SIRANO"), s.toString(u"ADI"), s.toInt(u"MUSTERITIPI"),
                  s.toInt(u"CARINO"), s.toInt(u"SATICINO")};
        l.active = s.toInt(u"AKTIF") == 1;
    }
    if (remembered(digest(l.storedHash, credentials.password))) {
        l.caller = proven(l);
        return l;
    }
    l.needsCheck = true;
    l.busy = m_waiting.load() >= MaxWaiting;
    if (!l.busy && !m_checksPerAddress.allow(address)) {
        l.busy = true;
        CallLog::note(
            QStringLiteral("login refused: too many password checks from %1").arg(address));
    }
    return l;
}

void Authenticator::check(Lookup lookup, QObject* context,
                          std::function<void(methods::Caller)> done)
{
    auto promise = std::make_shared<QPromise<bool>>();
    QFuture<bool> future = promise->future();
    promise->start();
    ++m_waiting;
    const QString stored = lookup.storedHash;
    const QString password = lookup.caller.credentials.password;
    m_checks.start([this, promise, stored, password] {
        // Many connections of one client may queue checks of the same password before the
        // first is done; those after it need no Argon2id.
        const QByteArray d = digest(stored, password);
        const bool ok = remembered(d) || store::Passwords::verify(stored, password);
        if (ok)
            remember(d);
        --m_waiting;
        promise->addResult(ok);
        promise->finish();
    });
    future.then(context, [lookup = std::move(lookup), done = std::move(done)](bool ok) {
        if (!ok)
            CallLog::note(
                QStringLiteral("login refused: wrong password for %1 at workstation %2")
                    .arg(lookup.caller.credentials.user, lookup.caller.credentials.workstation));
        done(ok ? proven(lookup) : lookup.caller);
    });
}

methods::Caller Authenticator::proven(Lookup lookup)
{
    methods::Caller c = std::move(lookup.caller);
    c.proven = true;
    if (lookup.active)
        c.principal = lookup.user;
    return c;
}

QByteArray Authenticator::digest(const QString& storedHash, const QString& password) const
{
    const QByteArray input = storedHash.toUtf8() + '\0' + password.toUtf8();
    QByteArray out(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(out.data()), size_t(out.size()),
                       reinterpret_cast<const unsigned char*>(input.constData()),
                       size_t(input.size()), reinterpret_cast<const unsigned char*>(m_key.data()),
                       size_t(m_key.size()));
    return out;
}

bool Authenticator::remembered(const QByteArray& digest)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_verified.contains(digest);
}

void Authenticator::remember(const QByteArray& digest)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_verified.size() >= MaxRemembered)
        m_verified.clear();
    m_verified.insert(digest);
}

} // namespace server::protocol
