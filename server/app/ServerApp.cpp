/*
 * Drives the server process: run prepares the database, then either executes the bind-workstation
 * tool or calls serve. serve loads optional TLS and opens the remote-method sockets, one per
 * worker, plus a web socket. It then starts the workers with a shared Setup, builds the web site
 * and HTTP server, and blocks in the Qt event loop until SIGTERM or SIGINT. stop runs after the
 * loop and again from the destructor, tearing things down so that nothing outlives what it refers
 * to.
 */
#include "ServerApp.h"

#include "CallLog.h"
#include "DemoSeeder.h"
#include "HttpServer.h"
#include "ListenSockets.h"
#include "Passwords.h"
#include "RequestMemory.h"
#include "ServerError.h"
#include "WebSite.h"
#include "WorkerThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QSslKey>
#include <QSslSocket>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server::app {

namespace {

// A connected pair: the handler writes into end 1, and a notifier on end 0 wakes the event loop.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    // Only a write, which is async-signal-safe; the byte's value does not matter, since the
    // notifier reacts to any data arriving.
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &byte, 1);
}

/// SIGTERM and SIGINT end the event loop through a pipe, which is safe in a handler.
void quitOnSignals()
{
    // If the pair cannot be made, no handler is installed and both signals keep their default
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, QCoreApplication::instance(),
                     &QCoreApplication::quit);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void fail(const QString& text)
{
    std::fprintf(stderr, "otokorvel-server: %s\n", qPrintable(text));
}

/// Every connection holds a descriptor: allow as many as the system lets this process have.
void raiseDescriptorLimit()
{
    rlimit limit{};
    // Raises only the soft limit, up to the hard one; if setrlimit fails, the old limit simply
    // stays.
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

ServerApp::ServerApp(ServerOptions options, std::unique_ptr<faults::FaultPlan> faults)
    : m_options(std::move(options)), m_faults(std::move(faults)),
      m_remoteLimits(m_options.maxConnections, m_options.maxConnectionsPerAddress),
      m_webLimits(m_options.maxConnections, m_options.maxConnectionsPerAddress)
{
    // This runs before serve hands m_methods to the workers, so they get the decorated table.
    if (m_faults)
        m_faults->decorate(m_methods);
}

ServerApp::~ServerApp()
{
    // stop is harmless to repeat: after serve has stopped, every pointer is null and the worker
    // list is empty.
    stop();
}

store::DatabaseSettings ServerApp::databaseSettings() const
{
    return {m_options.databasePath, m_options.postgres};
}

bool ServerApp::prepareDatabase()
{
    try {
        m_db = std::make_unique<store::Database>(databaseSettings(), QStringLiteral("main"));
        // A missing KULLANICI table marks a new database: only then is it seeded with
        // m_options.seedStock stock items and the dialect's after-load statement run.
        if (!m_db->hasTable(QStringLiteral("KULLANICI"))) {
            QElapsedTimer timer;
            timer.start();
            demo::DemoSeeder(*m_db, m_options.seedStock).run();
            m_db->execDirect(m_db->dialect().afterLoadStatement());
            CallLog::note(QStringLiteral("seeded demo data: %1 stock items in %2 ms")
                              .arg(m_options.seedStock)
                              .arg(timer.elapsed()));
        }
        // These two run on every start, after any seeding; hashClearTexts returns how many users
        // it changed, and zero logs nothing.
        store::RequestMemory::createTable(*m_db);
        if (const int hashed = store::Passwords::hashClearTexts(*m_db))
            CallLog::note(
                QStringLiteral("passwords of %1 users kept in clear are now hashed").arg(hashed));
        return true;
    } catch (const ServerError& e) {
        fail(e.text());
        return false;
    }
}

int ServerApp::run()
{
    if (!prepareDatabase())
        return 1;
    const QStringList& cmd = m_options.command;
    if (cmd.isEmpty())
        return serve();
    // Exactly three words are required ("bind-workstation ID USERNAME"); anything else prints the
    // usage and exits with 2.
    if (cmd.first() == u"bind-workstation" && cmd.size() == 3)
        return bindWorkstation(cmd[1], cmd[2]);
    fail(QStringLiteral("unknown command '%1'\n%2").arg(cmd.join(u' '), ServerOptions::usage()));
    return 2;
}

int ServerApp::bindWorkstation(const QString& id, const QString& userName)
{
    try {
        store::SqlStatement user =
            m_db->query(QStringLiteral("SELECT SIRANO FROM KULLANICI WHERE ADI = ?"), {userName});
        if (!user.next()) {
            fail(QStringLiteral("no user named '%1'").arg(userName));
            return 1;
        }
        const int userNo = user.toInt(u"SIRANO");
        // Delete and insert share one write transaction, so rebinding an identity replaces its
        // earlier rows with one row for the new user.
        m_db->writeTransaction([&] {
            m_db->exec(QStringLiteral("DELETE FROM ISTASYON WHERE BILGISAYARID = ?"), {id});
            m_db->exec(
                QStringLiteral("INSERT INTO ISTASYON (BILGISAYARID, KULLANICINO) VALUES (?, ?)"),
                {id, userNo});
        });
        std::printf("workstation %s bound to %s\n", qPrintable(id), qPrintable(userName));
        return 0;
    } catch (const ServerError& e) {
        fail(e.text());
        return 1;
    }
}

bool ServerApp::loadTls(std::optional<QSslConfiguration>& tls) const
{
    // Without a certificate the port stays plain: tls is left empty, and that is not an error.
    if (m_options.tlsCertificate.isEmpty())
        return true;
    if (!QSslSocket::supportsSsl()) {
        fail(QStringLiteral("TLS is not available (no TLS back end for Qt)"));
        return false;
    }
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(m_options.tlsCertificate);
    QFile keyFile(m_options.tlsKey);
    const QByteArray keyText =
        keyFile.open(QIODevice::ReadOnly) ? keyFile.readAll() : QByteArray();
    // The key's algorithm is not configured, so RSA is tried first and EC second; an unreadable
    // key file gives empty text and a null key, which the check below reports.
    QSslKey key(keyText, QSsl::Rsa);
    if (key.isNull())
        key = QSslKey(keyText, QSsl::Ec);
    if (chain.isEmpty() || key.isNull()) {
        fail(QStringLiteral("cannot read the TLS certificate %1 or its key %2")
                 .arg(m_options.tlsCertificate, m_options.tlsKey));
        return false;
    }
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificateChain(chain);
    config.setPrivateKey(key);
    config.setPeerVerifyMode(QSslSocket::VerifyNone); // clients prove themselves in the handshake
    config.setProtocol(QSsl::TlsV1_2OrLater);
    tls = config;
    return true;
}

int ServerApp::serve()
{
    std::optional<QSslConfiguration> tls;
    if (!loadTls(tls))
        return 1;
    raiseDescriptorLimit();
    ListenSockets sockets;
    ListenSockets webSocket;
    QString error;
    // One listening socket per worker, each handed over by index in the loop below.
    if (!sockets.open(m_options.listenAddress, m_options.port, m_options.workerThreads, error)) {
        fail(QStringLiteral("port %1: %2").arg(m_options.port).arg(error));
        return 1;
    }
    if (!webSocket.open(m_options.listenAddress, m_options.httpPort, 1, error)) {
        fail(QStringLiteral("http port %1: %2").arg(m_options.httpPort).arg(error));
        return 1;
    }
    const net::WorkerThread::Setup setup{databaseSettings(),
                                         m_methods,
                                         m_authenticator,
                                         m_remoteLimits,
                                         m_faults.get(),
                                         tls,
                                         m_options.clientVersion,
                                         m_options.idleTimeoutMs,
                                         m_options.requestTimeoutMs};
    for (int i = 0; i < m_options.workerThreads; ++i) {
        auto worker = std::make_unique<net::WorkerThread>(setup, i, sockets.take(i));
        // A failing worker makes serve return 1; the workers already started are stopped by the
        // destructor's call to stop.
        if (!worker->startServing()) {
            fail(worker->error());
            return 1;
        }
        m_workers.push_back(std::move(worker));
    }
    m_site = std::make_unique<web::WebSite>(*m_db, m_options.installerPath);
    m_http = std::make_unique<web::HttpServer>(webSocket.take(0), *m_site, m_webLimits);
    quitOnSignals();
    // Printed and flushed on stdout, so a caller that asked for port 0 learns the ports actually
    // bound.
    std::printf("port=%d http-port=%d\n", sockets.port(), webSocket.port());
    std::fflush(stdout);
    CallLog::note(QStringLiteral("listening: remote methods on %1%2, web on %3, %4 workers, "
                                 "idle time-out %5 ms, request time-out %6 ms, at most %7 "
                                 "connections (%8 from one address)")
                      .arg(sockets.port())
                      .arg(tls ? QStringLiteral(" (TLS)") : QString())
                      .arg(webSocket.port())
                      .arg(m_workers.size())
                      .arg(m_options.idleTimeoutMs)
                      .arg(m_options.requestTimeoutMs)
                      .arg(m_options.maxConnections)
                      .arg(m_options.maxConnectionsPerAddress));
    const int code = QCoreApplication::exec();
    stop();
    CallLog::note(QStringLiteral("stopped"));
    return code;
}

void ServerApp::stop()
{
    // The HTTP server goes before the site it was given, and the workers are quit and joined
    // before the vector that owns them is cleared.
    m_http.reset();
    for (auto& w : m_workers) {
        w->quit();
        w->wait();
    }
    m_workers.clear();
    m_site.reset();
}

} // namespace server::app
