#include "RemoteServer.h"

#include "CallLog.h"
#include "ConnectionFaults.h"
#include "ConnectionLimits.h"

#include <QHostAddress>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace server::net {

namespace {

// Connections taken per turn of the event loop; the others stay queued for any worker.
constexpr int AcceptBatch = 4;
constexpr int ResumeAfterMs = 100;

} // namespace

RemoteServer::RemoteServer(int listenDescriptor,
                           const protocol::ProtocolConnection::Setup& connections,
                           ConnectionLimits& limits)
    : m_listenDescriptor(listenDescriptor), m_notifier(listenDescriptor, QSocketNotifier::Read),
      m_connections(connections), m_limits(limits)
{
    m_resume.setSingleShot(true);
    m_resume.setInterval(ResumeAfterMs);
    connect(&m_notifier, &QSocketNotifier::activated, this, &RemoteServer::acceptSome);
    connect(&m_resume, &QTimer::timeout, this, [this] { m_notifier.setEnabled(true); });
}

RemoteServer::~RemoteServer()
{
    m_notifier.setEnabled(false);
    ::close(m_listenDescriptor);
}

void RemoteServer::acceptSome()
{
    for (int i = 0; i < AcceptBatch; ++i) {
        sockaddr_storage peer{};
        socklen_t peerLength = sizeof peer;
        const int fd = ::accept4(m_listenDescriptor, reinterpret_cast<sockaddr*>(&peer),
                                 &peerLength, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            // Nothing waiting (another worker was quicker), or the client gave up already.
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != ECONNABORTED && errno != EINTR)
                pauseAccepting(errno);
            return;
        }
        if (m_connections.faults && m_connections.faults->refuseConnection()) {
            ::close(fd);
            CallLog::note(QStringLiteral("connection refused (fault)"));
            continue;
        }
        const QString address = QHostAddress(reinterpret_cast<const sockaddr*>(&peer)).toString();
        if (!m_limits.admit(address)) {
            ::close(fd);
            continue;
        }
        auto* connection = new protocol::ProtocolConnection(fd, m_connections, this);
        connect(connection, &QObject::destroyed, this,
                [this, address] { m_limits.release(address); });
    }
}

void RemoteServer::pauseAccepting(int error)
{
    CallLog::note(QStringLiteral("accept failed, paused for %1 ms: %2")
                      .arg(ResumeAfterMs)
                      .arg(QString::fromLocal8Bit(std::strerror(error))));
    m_notifier.setEnabled(false);
    m_resume.start();
}

} // namespace server::net
