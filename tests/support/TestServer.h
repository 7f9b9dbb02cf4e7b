#pragma once

#include "TestStore.h"

#include <QProcess>
#include <QStringList>
#include <QVariant>

/// A real application server process on free loopback ports with a temporary database
/// holding the demo data (a SQLite file, or a PostgreSQL database in the PostgreSQL half of
/// the suite: TestStore), for end-to-end tests. The server binary comes from the
/// OTOKORVEL_SERVER_BIN environment variable that CTest sets.
class TestServer
{
public:
    /// Starts the server with `extraArgs` (for example "--fault", "..."); on failure
    /// `error()` says why and `port()` is 0. A `descriptorLimit` above 0 is the most files
    /// and sockets the server process may hold at once.
    explicit TestServer(const QStringList& extraArgs = {}, int descriptorLimit = 0);
    ~TestServer();

    bool started() const { return m_port != 0; }
    int port() const { return m_port; }
    int httpPort() const { return m_httpPort; }
    /// The SQLite file (empty on PostgreSQL).
    QString databasePath() const { return m_store.sqlitePath(); }
    const TestStore& store() const { return m_store; }
    QString error() const { return m_error; }
    /// Everything the server wrote to stderr so far (one log line per call).
    QByteArray log();
    /// The remote methods the server has answered so far, in order, from its log.
    QStringList calledMethods();
    /// How many calls of `method` the server has answered so far.
    int callCount(const QString& method);
    /// Runs the server program once with `args` on the same database (e.g. bind-workstation);
    /// returns its exit code.
    int runTool(const QStringList& args);
    /// Runs a statement on the database beside the running server (which reads it afresh on
    /// every call); the rows it returns.
    QList<QVariantList> sql(const QString& statement, const QVariantList& binds = {}) const;
    static QString binary();
    /// The environment the server runs in: this one without OTOKORVEL_ variables, and no
    /// configuration file.
    static QProcessEnvironment environment();
    /// A loopback port on which nothing listens.
    static QString deadPort();

private:
    TestStore m_store;
    QProcess m_process;
    int m_port = 0;
    int m_httpPort = 0;
    QString m_error;
};
