#pragma once

#include "CommandLine.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

namespace server::app {

/// Settings of the application server. Each comes from the command line ("--port 9091"),
/// the environment ("OTOKORVEL_PORT=9091") or the configuration file ("port = 9091"), in
/// that order of precedence, or keeps its default. Secrets (the PostgreSQL password) are
/// taken only from the environment or the file, never from the command line, where any
/// user of the machine could read them in the process list.
struct ServerOptions
{
    /// Read when neither --config nor OTOKORVEL_CONFIG names another; may be absent.
    static constexpr const char* DefaultConfigFile = "/etc/otokorvel/server.conf";

    QString databasePath;     // SQLite file (db)
    QString postgres;         // libpq's "host=… port=… dbname=… user=… sslmode=…" (pg)
    QString postgresPassword; // (pg-password)
    QString pgPasswordFile;   // file holding the PostgreSQL password (pg-password-file)
    bool demo = false;        // an empty database gets the demo data (demo)
    QString listenAddress;    // empty: every interface
    int port = 9090;
    int httpPort = 8080;
    int seedStock = 20000;
    int clientVersion = 9;
    int workerThreads = defaultWorkerThreads();
    int idleTimeoutMs = 30000;
    int requestTimeoutMs = 10000;
    int maxConnections = 1000;
    int maxConnectionsPerAddress = 64;
    QString tlsCertificate; // PEM certificate (chain) of the remote-method port (tls-cert)
    QString tlsKey;         // its PEM private key (tls-key)
    QString installerPath;
    QString clientPackagePath; // the client's .deb, for updates on Linux
    QStringList faults;
    QStringList command; // positional arguments: init, or bind-workstation ID USERNAME

    /// One worker per processor core (at least two): a worker serves many connections
    /// event-driven, and more threads than cores only make them take turns.
    static int defaultWorkerThreads();
    /// The command line with every option declared; its help text is the usage.
    static platform::CommandLine commandLine();
    /// The settings from `line` (already parsed), `environment` and the configuration file
    /// (`defaultConfigFile` unless the line or the environment names one). On error returns
    /// nothing and sets `error`, naming where the bad value came from.
    static std::optional<ServerOptions>
    gather(const QCommandLineParser& line, const QProcessEnvironment& environment, QString& error,
           const QString& defaultConfigFile = QString::fromLatin1(DefaultConfigFile));
};

} // namespace server::app
