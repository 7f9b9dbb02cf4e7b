#pragma once

#include "Database.h"

#include <QSemaphore>
#include <QSslConfiguration>
#include <QThread>
#include <optional>

namespace server {
class ConnectionLimits;
} // namespace server

namespace server::methods {
class MethodTable;
} // namespace server::methods

namespace server::protocol {
class Authenticator;
class ConnectionFaults;
} // namespace server::protocol

namespace server::net {

/// A thread that accepts connections from the shared listening socket (through its own
/// descriptor of it, which it closes) and serves them, with its own database connection.
class WorkerThread : public QThread
{
public:
    /// What every worker serves with.
    struct Setup
    {
        store::DatabaseSettings database;
        const methods::MethodTable& methodTable;
        protocol::Authenticator& authenticator;
        ConnectionLimits& limits;
        protocol::ConnectionFaults* faults = nullptr; // only when the server injects faults
        std::optional<QSslConfiguration> tls;         // nothing: plain TCP
        int clientVersion = 9;
        int idleTimeoutMs = 30000;
        int requestTimeoutMs = 10000;
    };

    WorkerThread(const Setup& setup, int index, int listenDescriptor);
    /// Starts the thread and waits until it accepts; false (with `error()`) if its database
    /// could not be opened.
    bool startServing();
    QString error() const { return m_error; }

protected:
    void run() override;

private:
    Setup m_setup;
    int m_index;
    int m_listenDescriptor;
    QSemaphore m_ready;
    QString m_error;
};

} // namespace server::net
