/*
 * Accepts TCP connections from one listening descriptor when the event loop reports it readable,
 * takes a few per turn and gives each one to the connection limits and then to the serve callback.
 * An admitted connection keeps its count until the object serving it is destroyed. A hard accept
 * error turns the notifier off, and a single-shot timer turns it back on.
 */
#include "Acceptor.h"

#include "CallLog.h"
#include "ConnectionLimits.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {

namespace {

// Connections taken per turn of the event loop; the others stay queued.
constexpr int AcceptBatch = 4;
// How long the notifier stays off after a hard accept error before accepting resumes.
constexpr int ResumeAfterMs = 100;

// Any family other than AF_INET6 is read as IPv4. The buffer is zero-filled and sized for the
// longer IPv6 form, so a failed inet_ntop gives an empty string.
QString addressText(const sockaddr_storage& peer)
{
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw =
        peer.ss_family == AF_INET6
            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr)
            : &reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
    ::inet_ntop(peer.ss_family, raw, text, sizeof text);
    return QString::fromLatin1(text);
}

} // namespace

Acceptor::Acceptor(int listenDescriptor, QString name, ConnectionLimits& limits, Serve serve,
                   QObject* parent)
    : QObject(parent), m_listenDescriptor(listenDescriptor), m_name(std::move(name)),
      m_limits(limits), m_serve(std::move(serve)),
      m_notifier(listenDescriptor, QSocketNotifier::Read)
{
    // Single-shot, so every pause re-enables the notifier exactly once.
    m_resume.setSingleShot(true);
    m_resume.setInterval(ResumeAfterMs);
    connect(&m_notifier, &QSocketNotifier::activated, this, &Acceptor::acceptSome);
    connect(&m_resume, &QTimer::timeout, this, [this] { m_notifier.setEnabled(true); });
}

Acceptor::~Acceptor()
{
    // The notifier stops watching the descriptor before it is closed.
    m_notifier.setEnabled(false);
    ::close(m_listenDescriptor);
}

void Acceptor::acceptSome()
{
    // Connections left in the queue keep the descriptor readable, so the notifier fires again on a
    // later turn for the rest.
    for (int i = 0; i < AcceptBatch; ++i) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        // accept4 makes the new descriptor non-blocking and close-on-exec in one step.
        const int fd = ::accept4(m_listenDescriptor, reinterpret_cast<sockaddr*>(&peer), &length,
                                 SOCK_NONBLOCK | SOCK_CLOEXEC);
        // Transient errors end this turn. Any other error, such as running out of descriptors or
        // memory, pauses accepting instead of spinning on a descriptor that stays readable.
        if (fd < 0) {
            // Nothing waiting (another thread was quicker), or the client gave up already.
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != ECONNABORTED && errno != EINTR)
                pauseAccepting(errno);
            return;
        }
        const QString address = addressText(peer);
        // A refused connection is closed at once and the loop goes on to the next one.
        if (!m_limits.admit(address)) {
            ::close(fd);
            continue;
        }
        QObject* served = m_serve(fd, address);
        // Under the Serve contract, a null result means serve has already closed the descriptor,
        // so only the admitted count is handed back.
        if (!served) {
            m_limits.release(address);
            continue;
        }
        // The address is captured by value, so the release still has it when the serving object is
        // destroyed.
        connect(served, &QObject::destroyed, this, [this, address] { m_limits.release(address); });
    }
}

// Logs once per pause; the notifier stays off until m_resume fires ResumeAfterMs later.
void Acceptor::pauseAccepting(int error)
{
    CallLog::note(QStringLiteral("%1: accept failed, paused for %2 ms: %3")
                      .arg(m_name)
                      .arg(ResumeAfterMs)
                      .arg(QString::fromLocal8Bit(std::strerror(error))));
    m_notifier.setEnabled(false);
    m_resume.start();
}

} // namespace server
