/*
 * Opens one IPv4 TCP listening socket and adds duplicate descriptors of it until there are count
 * of them. Each worker receives one through take; the destructor closes any that were never taken.
 */
#include "ListenSockets.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {

namespace {

// Connections waiting for a worker; bursts of many clients connecting at once fit.
constexpr int Backlog = 4096;

} // namespace

ListenSockets::~ListenSockets()
{
    for (int fd : m_fds) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool ListenSockets::open(const QString& address, int port, int count, QString& error)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // Listens on every interface unless inet_pton replaces the address with the given one.
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
    addr.sin_port = htons(quint16(port));
    if (!address.isEmpty() && ::inet_pton(AF_INET, qPrintable(address), &addr.sin_addr) != 1) {
        error = QStringLiteral("not an IPv4 address: %1").arg(address);
        return false;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int one = 1;
    // The chain stops at the first failing call, so errno still belongs to that call when it is
    // turned into the error text. SO_REUSEADDR lets the port be bound again while earlier
    // connections on it are in TIME_WAIT.
    if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(fd, Backlog) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    // Reads back the port actually bound, which matters for port 0, where the kernel picks a free
    // one.
    socklen_t length = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
    m_port = ntohs(addr.sin_port);
    m_fds.push_back(fd);
    // The first descriptor is always kept, so a count of 1 or less gives exactly one descriptor.
    while (int(m_fds.size()) < count) {
        // The duplicate refers to the same socket and its single queue, and is close-on-exec like
        // the original.
        const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (copy < 0) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        m_fds.push_back(copy);
    }
    return true;
}

int ListenSockets::take(int i)
{
    // The slot becomes -1, so the destructor skips a descriptor its worker now owns; i must be
    // below the number of descriptors opened.
    const int fd = m_fds[i];
    m_fds[i] = -1;
    return fd;
}

} // namespace server
