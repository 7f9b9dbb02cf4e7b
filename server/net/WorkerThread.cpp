/*
 * Runs one worker. run opens the thread's own CallExecutor, builds the connection setup around it,
 * and serves connections in the thread's event loop. startServing waits on a semaphore until run
 * reports success or failure.
 */
#include "WorkerThread.h"

#include "CallExecutor.h"
#include "RemoteServer.h"
#include "ServerError.h"

#include <unistd.h>

namespace server::net {

WorkerThread::WorkerThread(const Setup& setup, int index, int listenDescriptor)
    : m_setup(setup), m_index(index), m_listenDescriptor(listenDescriptor)
{
}

bool WorkerThread::startServing()
{
    start();
    // Waits for run's single release, which comes on both the failure path and the success path.
    m_ready.acquire();
    if (!m_error.isEmpty()) {
        // The thread has already returned from run, so wait only joins it before false is
        // reported.
        wait();
        return false;
    }
    return true;
}

void WorkerThread::run()
{
    std::unique_ptr<protocol::CallExecutor> executor;
    try {
        executor = std::make_unique<protocol::CallExecutor>(
            m_setup.database, QStringLiteral("worker%1").arg(m_index), m_setup.methodTable,
            m_setup.clientVersion);
    } catch (const ServerError& e) {
        ::close(m_listenDescriptor);
        m_error = e.text();
        m_ready.release();
        return;
    }
    // The server and its connections live on this thread and go with it.
    const protocol::ProtocolConnection::Setup connections{*executor,
                                                          m_setup.authenticator,
                                                          m_setup.faults,
                                                          m_setup.tls ? &*m_setup.tls : nullptr,
                                                          m_setup.idleTimeoutMs,
                                                          m_setup.requestTimeoutMs};
    RemoteServer server(m_listenDescriptor, connections, m_setup.limits);
    // Released only after the server exists, so startServing returns once this worker can accept.
    m_ready.release();
    exec();
}

} // namespace server::net
