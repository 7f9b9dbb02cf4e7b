#pragma once

#include "Authenticator.h"
#include "ConnectionLimits.h"
#include "Database.h"
#include "FaultPlan.h"
#include "MethodTable.h"
#include "ServerOptions.h"

#include <QSslConfiguration>
#include <memory>
#include <optional>
#include <vector>

namespace server::net {
class WorkerThread;
} // namespace server::net

namespace server::web {
class HttpServer;
class WebSite;
} // namespace server::web

namespace server::app {

/// The server program: prepares the database (created and seeded on first start), runs the
/// command-line tools, or serves remote methods and web pages until SIGTERM or SIGINT.
class ServerApp
{
public:
    /// `faults` is nullptr unless faults are to be injected (--fault).
    ServerApp(ServerOptions options, std::unique_ptr<faults::FaultPlan> faults);
    ~ServerApp();
    /// Runs what the options ask for and returns the exit code.
    int run();

private:
    store::DatabaseSettings databaseSettings() const;
    bool prepareDatabase();
    /// The TLS settings of the remote-method port from --tls-cert and --tls-key; nothing
    /// without them. False (with a message) when they cannot be used.
    bool loadTls(std::optional<QSslConfiguration>& tls) const;
    int bindWorkstation(const QString& id, const QString& userName);
    int serve();
    void stop();

    ServerOptions m_options;
    std::unique_ptr<faults::FaultPlan> m_faults;
    methods::MethodTable m_methods;
    // Shared by the workers, so they outlive them.
    protocol::Authenticator m_authenticator;
    ConnectionLimits m_remoteLimits;
    ConnectionLimits m_webLimits;
    std::unique_ptr<store::Database> m_db;
    std::vector<std::unique_ptr<net::WorkerThread>> m_workers;
    std::unique_ptr<web::WebSite> m_site;
    std::unique_ptr<web::HttpServer> m_http;
};

} // namespace server::app
