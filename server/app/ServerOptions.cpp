/*
 * Collects the server's settings from three sources into one ServerOptions. The Settings table
 * declares each option once: commandLine turns it into parser options, and fromCommandLine,
 * fromEnvironment and fromFile each read it into a map from name to values plus their source.
 * gather reads the command line and environment first, because either may name the configuration
 * file, then lays the environment and then the command line over the file's map. apply copies the
 * last value of each setting into the defaults through member pointers, checking number ranges,
 * and check then rejects combinations that cannot work.
 */
#include "ServerOptions.h"

#include <QFile>
#include <QMap>
#include <QThread>
#include <algorithm>
#include <libpq-fe.h>
#include <memory>

using platform::CommandLine;

namespace server::app {

namespace {

/// One setting, under the same name on the command line and in the file; its environment
/// variable is the name in capitals with "OTOKORVEL_" before it.
struct Setting
{
    const char* name;
    const char* valueName; // nullptr: a switch without a value
    const char* caption;
    // Enforced in two places: commandLine never declares such an option, and fromCommandLine skips
    // it.
    bool secret = false;     // never on the command line
    bool repeatable = false; // every value counts, not only the last
};

// The order here is the order of the options in the help text.
const Setting Settings[] = {
    {"config", "path", "Configuration file (default /etc/otokorvel/server.conf; empty: none)."},
    {"db", "path", "SQLite database file."},
    {"pg", "conninfo", "PostgreSQL instead of SQLite: \"host=… port=… dbname=… user=…\"."},
    {"pg-password", "password", "Password of the PostgreSQL user.", true},
    {"pg-password-file", "path", "File with the PostgreSQL password (mode 600)."},
    {"demo", nullptr, "An empty database gets the demo data (OTOKORVEL_DEMO=1)."},
    {"listen", "address", "Address to listen on (default: every interface)."},
    {"port", "n", "Remote-method port (default 9090; 0: a free port)."},
    {"http-port", "n", "Web port (default 8080; 0: a free port)."},
    {"seed-stock", "n", "Stock items of the demo data (default 20000)."},
    {"client-version", "n", "Client version the server expects (default 9)."},
    {"threads", "n", "Worker threads (default one per processor core, at least 2)."},
    {"idle-timeout", "ms", "Milliseconds an idle connection stays open (default 30000)."},
    {"request-timeout", "ms", "Milliseconds a request may take to arrive whole (default 10000)."},
    {"max-connections", "n", "Open connections per port, in total (default 1000)."},
    {"max-connections-per-address", "n",
     "Open connections per port from one address "
     "(default 64)."},
    {"tls-cert", "path", "PEM certificate: the remote-method port speaks TLS."},
    {"tls-key", "path", "PEM private key of tls-cert."},
    {"installer", "path", "File served as the client's Windows installer."},
    {"client-package", "path", "The client's .deb, served for updates on Linux."},
    {"fault", "spec", "Fault to inject (repeatable; for tests).", false, true},
};

struct TextOption
{
    const char* name;
    // A pointer to member: apply writes through it with o.*field, so adding a text setting needs
    // only a new row.
    QString ServerOptions::*field;
};

const TextOption TextOptions[] = {
    {"db", &ServerOptions::databasePath},
    {"pg", &ServerOptions::postgres},
    {"pg-password", &ServerOptions::postgresPassword},
    {"pg-password-file", &ServerOptions::pgPasswordFile},
    {"listen", &ServerOptions::listenAddress},
    {"tls-cert", &ServerOptions::tlsCertificate},
    {"tls-key", &ServerOptions::tlsKey},
    {"installer", &ServerOptions::installerPath},
    {"client-package", &ServerOptions::clientPackagePath},
};

struct IntOption
{
    const char* name;
    int ServerOptions::*field;
    // Inclusive bounds checked by apply; for example, threads accepts 1 to 64, so 0 or 65 is
    // rejected with a message naming where it came from.
    int minimum;
    int maximum;
};

const IntOption IntOptions[] = {
    {"port", &ServerOptions::port, 0, 65535},
    {"http-port", &ServerOptions::httpPort, 0, 65535},
    {"seed-stock", &ServerOptions::seedStock, 0, 1000000},
    {"client-version", &ServerOptions::clientVersion, 0, 1000000},
    {"threads", &ServerOptions::workerThreads, 1, 64},
    {"idle-timeout", &ServerOptions::idleTimeoutMs, 100, 3600000},
    {"request-timeout", &ServerOptions::requestTimeoutMs, 100, 3600000},
    {"max-connections", &ServerOptions::maxConnections, 1, 1000000},
    {"max-connections-per-address", &ServerOptions::maxConnectionsPerAddress, 1, 1000000},
};

/// The values of one setting and where they were found, for error messages.
struct Found
{
    QStringList values;
    // Holds "--name", the variable name or "path:line"; check also recognises a command-line value
    // by its leading '-'.
    QString source;
};

using Values = QMap<QString, Found>;

QString variableOf(const char* name)
{
    // For example, "max-connections-per-address" becomes OTOKORVEL_MAX_CONNECTIONS_PER_ADDRESS.
    return QStringLiteral("OTOKORVEL_") + QString::fromLatin1(name).toUpper().replace(u'-', u'_');
}

const Setting* settingNamed(const QString& name)
{
    for (const Setting& s : Settings) {
        if (name == QLatin1String(s.name))
            return &s;
    }
    // An unknown name gives nullptr, which fromFile reports as an error.
    return nullptr;
}

Values fromCommandLine(const QCommandLineParser& line)
{
    Values values;
    for (const Setting& s : Settings) {
        const QString name = QString::fromLatin1(s.name);
        // Secret names are skipped because commandLine never declares them to the parser.
        if (s.secret || !line.isSet(name))
            continue;
        const QStringList given =
            s.valueName ? line.values(name) : QStringList{QStringLiteral("1")};
        values.insert(name, {given, QStringLiteral("--") + name});
    }
    return values;
}

Values fromEnvironment(const QProcessEnvironment& environment)
{
    Values values;
    for (const Setting& s : Settings) {
        const QString variable = variableOf(s.name);
        if (!environment.contains(variable))
            continue;
        // Several faults go into one variable a line each.
        const QString value = environment.value(variable);
        values.insert(QString::fromLatin1(s.name),
                      {s.repeatable ? value.split(u'\n', Qt::SkipEmptyParts) : QStringList{value},
                       variable});
    }
    return values;
}

/// "name = value" lines; blank lines and lines starting with '#' or ';' are skipped.
std::optional<Values> fromFile(const QString& path, bool mustExist, QString& error)
{
    QFile file(path);
    // The default file may be absent, which gives no settings; a file named by --config or
    // OTOKORVEL_CONFIG must open.
    if (!file.exists() && !mustExist)
        return Values{};
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    Values values;
    int lineNumber = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        const QString where = QStringLiteral("%1:%2").arg(path).arg(lineNumber);
        // Only the first '=' splits the line, so "pg = host=x dbname=y" gives the name pg and the
        // value "host=x dbname=y".
        const qsizetype equals = line.indexOf(u'=');
        const QString name = line.left(equals).trimmed();
        const Setting* setting = settingNamed(name);
        // config is refused inside the file because gather has already chosen the file before
        // reading it; a line with no '=' or an unknown name also ends reading with an error.
        if (equals < 0 || setting == nullptr || name == u"config") {
            error = QStringLiteral("%1: expected \"name = value\" with a known name").arg(where);
            return std::nullopt;
        }
        Found& found = values[name];
        // A later line for the same non-repeatable name replaces the earlier one, while fault
        // lines accumulate.
        if (!setting->repeatable)
            found.values.clear();
        found.values << line.mid(equals + 1).trimmed();
        found.source = where;
    }
    return values;
}

/// Applies `values` to the defaults; false with `error` for a value out of range.
bool apply(const Values& values, ServerOptions& o, QString& error)
{
    for (const auto& opt : TextOptions) {
        const auto it = values.constFind(QString::fromLatin1(opt.name));
        if (it != values.constEnd())
            o.*opt.field = it->values.constLast();
    }
    for (const auto& opt : IntOptions) {
        const auto it = values.constFind(QString::fromLatin1(opt.name));
        if (it == values.constEnd())
            continue;
        bool ok = false;
        // The value is trimmed before toInt, so " 9091 " passes, while "9091x" fails and is
        // reported with its untrimmed text.
        const int v = it->values.constLast().trimmed().toInt(&ok);
        if (!ok || v < opt.minimum || v > opt.maximum) {
            error = QStringLiteral("%1: expected a number from %2 to %3, not \"%4\"")
                        .arg(it->source)
                        .arg(opt.minimum)
                        .arg(opt.maximum)
                        .arg(it->values.constLast());
            return false;
        }
        o.*opt.field = v;
    }
    // An absent fault or demo setting gives an empty Found, so faults stays empty and demo false.
    o.faults = values.value(QStringLiteral("fault")).values;
    const QStringList demo = values.value(QStringLiteral("demo")).values;
    // The test ignores case after trimming: "Yes" or " ON " enable demo, but "2" does not.
    o.demo = !demo.isEmpty() &&
             QStringList{"1", "true", "yes", "on"}.contains(demo.constLast().trimmed().toLower());
    return true;
}

/// Whether libpq's connection text names a password. Text libpq cannot read is left to the
/// connection, which reports it.
bool hasPassword(const QString& conninfo)
{
    if (conninfo.isEmpty())
        return false;
    // PQconninfoParse returns null for text it cannot parse; the loop's null test then yields
    // false, and unique_ptr calls PQconninfoFree only for a non-null result.
    const std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption*)> options(
        PQconninfoParse(conninfo.toUtf8().constData(), nullptr), &PQconninfoFree);
    // The parsed array ends with an entry whose keyword is null, and val is set only for keywords
    // the text gave.
    for (const PQconninfoOption* o = options.get(); o && o->keyword; ++o) {
        if (o->val && qstrcmp(o->keyword, "password") == 0)
            return true;
    }
    return false;
}

bool check(const ServerOptions& o, const Values& values, QString& error)
{
    const Found pg = values.value(QStringLiteral("pg"));
    // Only a --pg value has a source starting with '-'; the same text from OTOKORVEL_PG or the
    // file may carry a password.
    if (pg.source.startsWith(u'-') && hasPassword(pg.values.constLast())) {
        error = QStringLiteral("--pg: the password is not taken on the command line; give it "
                               "as pg-password in the configuration file or in %1")
                    .arg(variableOf("pg-password"));
        return false;
    }
    // Exactly one of the two being set is an error; neither set means the remote-method port stays
    // plain.
    if (o.tlsCertificate.isEmpty() != o.tlsKey.isEmpty()) {
        error = QStringLiteral("tls-cert and tls-key go together");
        return false;
    }
    if (o.databasePath.isEmpty() && o.postgres.isEmpty()) {
        error = QStringLiteral("a database is required: --db PATH or --pg CONNINFO");
        return false;
    }
    return true;
}

} // namespace

int ServerOptions::defaultWorkerThreads()
{
    // For example, one core gives 2 threads and 128 cores give 64, which stays within the 1 to 64
    // range of threads.
    return std::clamp(QThread::idealThreadCount(), 2, 64);
}

CommandLine ServerOptions::commandLine()
{
    CommandLine line(
        QStringLiteral("otokorvel-server"),
        QStringLiteral(
            "The Oto Korvel B2B application server: remote methods for the client, and a web "
            "port with the installer, /health and /metrics.\n\n"
            "Every option can also be set in the environment, as OTOKORVEL_ and its name in "
            "capitals (OTOKORVEL_HTTP_PORT=8081), or in the configuration file, a line "
            "\"name = value\" each (http-port = 8081). The command line wins over the "
            "environment, the environment over the file. The PostgreSQL password is taken only "
            "from the file (pg-password = …), OTOKORVEL_PG_PASSWORD, --pg-password-file or "
            "libpq's own PGPASSWORD.\n\n"
            "Commands:\n"
            "  init                          Creates the schema, without any data or user.\n"
            "  bind-workstation ID USERNAME  Binds a workstation identity to a user."));
    QCommandLineParser& p = line.parser();
    // A setting without a valueName becomes a switch that takes no value.
    for (const Setting& s : Settings) {
        if (!s.secret)
            p.addOption({QString::fromLatin1(s.name), QString::fromUtf8(s.caption),
                         s.valueName ? QString::fromLatin1(s.valueName) : QString()});
    }
    p.addPositionalArgument(QStringLiteral("command"),
                            QStringLiteral("Runs a command instead of serving."),
                            QStringLiteral("[command ARGUMENTS ...]"));
    return line;
}

std::optional<ServerOptions> ServerOptions::gather(const QCommandLineParser& line,
                                                   const QProcessEnvironment& environment,
                                                   QString& error,
                                                   const QString& defaultConfigFile)
{
    const Values given = fromCommandLine(line);
    const Values environmentValues = fromEnvironment(environment);
    const QString config = QStringLiteral("config");
    // The config location comes from the command line if given there, else from the environment;
    // it must be known before any file is read.
    const Values& naming = given.contains(config) ? given : environmentValues;
    const bool explicitFile = naming.contains(config);
    const QString path = explicitFile ? naming[config].values.constLast() : defaultConfigFile;
    std::optional<Values> values = Values{};
    // An empty path, as from --config "", reads no file at all.
    if (!path.isEmpty())
        values = fromFile(path, explicitFile, error);
    if (!values)
        return std::nullopt;
    // Later sources win, a whole setting at a time.
    for (const Values* source : {&environmentValues, &given}) {
        // insert replaces the whole entry, so one OTOKORVEL_FAULT line discards every fault line
        // from the file instead of adding to them.
        for (auto it = source->cbegin(); it != source->cend(); ++it)
            values->insert(it.key(), it.value());
    }
    ServerOptions o;
    // Positional arguments are taken as they stand; ServerApp::run checks them.
    o.command = line.positionalArguments();
    // check also needs the merged map, to learn where pg came from.
    if (!apply(*values, o, error) || !check(o, *values, error))
        return std::nullopt;
    return o;
}

} // namespace server::app
