#pragma once

#include <QString>

namespace platform {

/// The addresses the client works with. Each is fixed when the program is built and may be
/// overridden by an environment variable of the same name (for demos and tests); an empty
/// variable counts as unset. The environment is read on every call.
class AppConfig
{
public:
    /// Host of the application server (OTOKORVEL_SERVER_HOST).
    static QString serverHost();
    /// Port of the application server, "9090" unless configured (OTOKORVEL_SERVER_PORT).
    static QString serverPort();
    /// Whether the connection to the application server is encrypted with TLS: "1" or "0"
    /// (OTOKORVEL_SERVER_TLS). Plain TCP is for a server on the same machine.
    static bool serverTls();
    /// PEM file of the authorities the server's certificate is checked against; empty: the
    /// system's authorities (OTOKORVEL_SERVER_CA).
    static QString serverCaFile();
    /// Base address of the wholesaler's web site, ending in "/" (OTOKORVEL_WEB_BASE).
    static QString webBase();
    /// Base address of the download server, ending in "/" (OTOKORVEL_DOWNLOAD_BASE).
    static QString downloadBase();
};

} // namespace platform
