/*
 * Builds the workstation's names, address and identity from WorkstationSources::current(). The
 * computer name is cut to its first dot label. Both names are dropped entirely when longer than 15
 * characters, and the address falls back to 127.0.0.1. The identity is the disk serial, or the
 * adapter address when the serial is empty or its read raises a std::exception. Spaces are removed
 * and the result goes through the build-configured aliases.
 */
#include "WorkstationIdentity.h"

#include "BuildConfig.h"
#include "WorkstationSources.h"

#include <exception>

using namespace platform;

namespace {

/// Longest computer and user name the system hands out (16 characters of room including
/// the terminating zero).
constexpr int MaxNameLength = 15;

QString limited(const QString& name)
{
    // Longer names become empty rather than truncated.
    return name.size() > MaxNameLength ? QString() : name;
}

const QString ZeroAddress = QStringLiteral("00-00-00-00-00-00");

QString addressText(const QByteArray& bytes)
{
    // The bytes 02 fc 00 00 00 01 give "02-FC-00-00-00-01".
    return QString::fromLatin1(bytes.left(6).toHex('-').toUpper());
}

/// The value of `read`, trimmed; empty when it raises.
template <typename Read> QString trimmedOrEmpty(Read read)
{
    try {
        return read().trimmed();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

QString BilgisayarAdiAl()
{
    const QString host = WorkstationSources::current().computerName();
    // "pc01.example.local" gives "PC01".
    return limited(host.section(QLatin1Char('.'), 0, 0).toUpper());
}

QString KullaniciAdiAl()
{
    return limited(WorkstationSources::current().userName());
}

QString YerelIpAl()
{
    const QString address = WorkstationSources::current().localIpv4();
    return address.isEmpty() ? QStringLiteral("127.0.0.1") : address;
}

QString DiskSeriNoAl()
{
    const QStringList rows = WorkstationSources::current().diskSerialRows();
    // The last row, uppercased; no rows give empty.
    return rows.isEmpty() ? QString() : rows.last().toUpper();
}

QString MacAdresiAl()
{
    QString result;
    for (const auto& address : WorkstationSources::current().adapterAddresses()) {
        if (address)
            result = addressText(*address);
        // The loop moves on only after an all-zero address; any other text ends it, even the empty
        // text left when the first adapter gives nothing.
        if (result != ZeroAddress)
            break;
    }
    return result;
}

IdAliases IdAliases::configured()
{
    IdAliases aliases;
    // Each build macro is read as Latin-1 text, and an empty macro gives an empty entry.
    for (const char* serial : {OTOKORVEL_BUILD_ID_ALIAS_SERIAL1, OTOKORVEL_BUILD_ID_ALIAS_SERIAL2})
        aliases.serials << QString::fromLatin1(serial);
    aliases.identifier = QString::fromLatin1(OTOKORVEL_BUILD_ID_ALIAS_ID);
    return aliases;
}

QString IdAliases::apply(const QString& identity) const
{
    // Unset table entries are empty and must never turn an empty identity into the alias.
    if (identity.isEmpty() || identifier.isEmpty() || !serials.contains(identity))
        return identity;
    return identifier;
}

QString BilgisayarIdAl(const IdAliases& aliases)
{
    QString identity = trimmedOrEmpty(DiskSeriNoAl);
    if (identity.isEmpty())
        identity = trimmedOrEmpty(MacAdresiAl);
    // Inner spaces go too: " AB 12 " becomes "AB12" after trimming and removal.
    identity.remove(QLatin1Char(' '));
    return aliases.apply(identity);
}
