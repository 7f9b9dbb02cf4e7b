/*
 * Generates connect–handshake–call–close load from one epoll thread against a server at a
 * configurable host. The host is resolved once to an IPv4 address and the Hello frame is encoded
 * once. callMessage builds framed Call messages for options.calls, and each new connection takes
 * the next one in turn. A slot moves from connecting to awaiting Welcome to awaiting Result. Every
 * path ends in finish, which closes the socket, marks the slot idle and records the call as
 * answered, error, abandoned or failed, but only inside the measured window after the warm-up.
 */
#include "ConnectCallLoad.h"

#include "MethodCatalogue.h"
#include "RemoteError.h"

#include <QHostAddress>
#include <QHostInfo>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdexcept>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace remote;

namespace {

// One frame with more set to false; the header's length comes from the body size.
QByteArray framed(WireCodec::Kind kind, const QByteArray& body)
{
    const auto header = WireCodec::frameHeader(kind, std::uint32_t(body.size()), false);
    return QByteArray(header.data(), header.size()) + body;
}

/// The IPv4 address of `host` in host byte order.
quint32 addressOf(const QString& host)
{
    // A literal IPv4 address is used as it is. Anything else, whether a host name or an IPv6
    // literal, is looked up and the first IPv4 result taken; if there is none, the constructor
    // throws.
    QHostAddress address(host);
    if (address.protocol() != QAbstractSocket::IPv4Protocol) {
        address.clear();
        for (const QHostAddress& a : QHostInfo::fromName(host).addresses()) {
            if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                address = a;
                break;
            }
        }
    }
    if (address.isNull())
        throw std::runtime_error("no IPv4 address for " + host.toStdString());
    // Returned in host byte order; start converts it with htonl.
    return address.toIPv4Address();
}

} // namespace

// Inputs are matched in order to the non-out parameters, and out parameters get typed
// placeholders. Example: parameters (in, out, in) with inputs {a, b} give [a, Out, b]; one input
// throws "too few", three throw "too many".
QByteArray ConnectCallLoad::callMessage(const QString& method, std::vector<WireValue> inputs)
{
    const MethodSignature* sig = MethodCatalogue::find(method);
    if (!sig)
        throw std::runtime_error("unknown method " + method.toStdString());
    WireCodec::Call call{sig->commandText(), {}};
    size_t next = 0;
    for (const auto& p : sig->params) {
        if (p.out)
            call.params.push_back(WireValue::out(p.type));
        else if (next < inputs.size())
            call.params.push_back(std::move(inputs[next++]));
        else
            throw std::runtime_error("too few inputs for " + method.toStdString());
    }
    if (next != inputs.size())
        throw std::runtime_error("too many inputs for " + method.toStdString());
    return framed(WireCodec::Kind::Call, WireCodec::encodeCall(call));
}

ConnectCallLoad::ConnectCallLoad(const Options& options)
    : m_options(options), m_address(addressOf(options.host)),
      m_hello(framed(WireCodec::Kind::Hello,
                     WireCodec::encodeHello({WireCodec::ProtocolVersion,
                                             QStringLiteral("datasnap/"), options.credentials}))),
      m_epoll(::epoll_create1(EPOLL_CLOEXEC)), m_slots(size_t(options.connections))
{
    if (m_epoll < 0)
        throw std::runtime_error(std::strerror(errno));
    // An empty list is rejected because start picks a call by index modulo the list's size.
    if (m_options.calls.empty())
        throw std::runtime_error("no calls to make");
}

ConnectCallLoad::~ConnectCallLoad()
{
    for (Slot& s : m_slots) {
        if (s.fd >= 0)
            ::close(s.fd);
    }
    ::close(m_epoll);
}

ConnectCallLoad::Outcome ConnectCallLoad::run()
{
    using std::chrono::duration;
    const auto now = Clock::now();
    m_windowStart = now + std::chrono::duration_cast<Clock::duration>(
                              duration<double>(m_options.warmupSeconds));
    m_windowEnd = m_windowStart +
                  std::chrono::duration_cast<Clock::duration>(duration<double>(m_options.seconds));
    std::vector<epoll_event> events(m_slots.size());
    while (Clock::now() < m_windowEnd) {
        startIdleSlots();
        // The 100 ms timeout makes the window end and the abandon check run even while no socket
        // is ready.
        const int n = ::epoll_wait(m_epoll, events.data(), int(events.size()), 100);
        for (int i = 0; i < n; ++i)
            onEvent(m_slots[events[i].data.u32], events[i].events);
        abandonStalled(Clock::now());
    }
    m_outcome.seconds = m_options.seconds;
    return m_outcome;
}

void ConnectCallLoad::startIdleSlots()
{
    for (Slot& s : m_slots) {
        if (s.fd < 0)
            start(s);
    }
}

void ConnectCallLoad::start(Slot& slot)
{
    slot.started = Clock::now();
    slot.input.clear();
    slot.stage = Stage::Connecting;
    // Calls rotate over connection starts, not over slots: with three calls, successive starts use
    // 0, 1, 2, 0, … The pointer refers into m_options.calls.
    slot.call = &m_options.calls[m_nextCall++ % m_options.calls.size()];
    slot.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(m_options.port);
    addr.sin_addr.s_addr = htonl(m_address);
    const int one = 1;
    ::setsockopt(slot.fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (!m_options.singleSource && (m_address >> 24) == 127)
        bindSource(slot);
    // EINPROGRESS is the normal non-blocking result; any other error ends the call as Failed at
    // once.
    if (::connect(slot.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 &&
        errno != EINPROGRESS)
        return finish(slot, End::Failed);
    epoll_event ev{};
    ev.events = EPOLLOUT | EPOLLIN;
    ev.data.u32 = std::uint32_t(&slot - m_slots.data());
    ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, slot.fd, &ev);
}

void ConnectCallLoad::bindSource(const Slot& slot)
{
    // Each slot stands for a client machine of its own: 127.0.0.2, 127.0.0.3, ... The
    // closing side keeps its port in TIME_WAIT for a minute, so tens of thousands of
    // connections a second from one address would soon leave connect() hunting for a free
    // port; the port is picked at connect time, for the whole address pair.
    const int one = 1;
    ::setsockopt(slot.fd, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &one, sizeof one);
    sockaddr_in source{};
    source.sin_family = AF_INET;
    const auto index = std::uint32_t(&slot - m_slots.data());
    source.sin_addr.s_addr = htonl((127u << 24) + 2 + index % 250000);
    ::bind(slot.fd, reinterpret_cast<sockaddr*>(&source), sizeof source);
}

void ConnectCallLoad::onEvent(Slot& slot, unsigned events)
{
    // While connecting, writability, error or hangup means the attempt has ended; onConnected
    // reads SO_ERROR to decide.
    if (slot.stage == Stage::Connecting && (events & (EPOLLOUT | EPOLLERR | EPOLLHUP)))
        return onConnected(slot);
    if (events & (EPOLLIN | EPOLLERR | EPOLLHUP))
        onReadable(slot);
}

void ConnectCallLoad::onConnected(Slot& slot)
{
    int error = 0;
    socklen_t length = sizeof error;
    ::getsockopt(slot.fd, SOL_SOCKET, SO_ERROR, &error, &length);
    if (error != 0 || !sendAll(slot.fd, m_hello))
        return finish(slot, End::Failed);
    slot.stage = Stage::AwaitWelcome;
    epoll_event ev{};
    // Read-only interest from here on, so a socket that stays writable does not wake the loop.
    ev.events = EPOLLIN;
    ev.data.u32 = std::uint32_t(&slot - m_slots.data());
    ::epoll_ctl(m_epoll, EPOLL_CTL_MOD, slot.fd, &ev);
}

void ConnectCallLoad::onReadable(Slot& slot)
{
    // Drains the socket into slot.input until it would block; a zero read or a hard error ends the
    // call as Failed.
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::recv(slot.fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            slot.input.append(buffer, n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        return finish(slot, End::Failed); // closed or failed before the answer was complete
    }
    WireCodec::Kind kind;
    try {
        if (!takeMessage(slot, kind))
            return;
    } catch (const RemoteError&) {
        return finish(slot, End::Failed); // not a frame of the protocol
    }
    // A Welcome during the handshake sends this slot's call. The stage moves first, so the next
    // message is judged as a result.
    if (slot.stage == Stage::AwaitWelcome && kind == WireCodec::Kind::Welcome) {
        slot.stage = Stage::AwaitResult;
        if (!sendAll(slot.fd, *slot.call))
            finish(slot, End::Failed);
        return;
    }
    // Any message other than Welcome while still awaiting Welcome ends the call as Failed.
    if (slot.stage != Stage::AwaitResult)
        return finish(slot, End::Failed);
    // A Result is answered and its latency recorded; an Error message counts as a server error,
    // anything else as failed.
    finish(slot, kind == WireCodec::Kind::Result  ? End::Answered
                 : kind == WireCodec::Kind::Error ? End::Error
                                                  : End::Failed);
}

bool ConnectCallLoad::takeMessage(Slot& slot, WireCodec::Kind& kind)
{
    // Walks frames until one without the more flag. Only then are all those frames removed and the
    // last one's kind returned; later bytes stay buffered.
    qsizetype at = 0;
    for (;;) {
        if (slot.input.size() - at < WireCodec::FrameHeaderSize)
            return false;
        const auto header = WireCodec::parseFrameHeader(slot.input.constData() + at);
        at += WireCodec::FrameHeaderSize + header.length;
        if (slot.input.size() < at)
            return false;
        if (!header.more) {
            kind = header.kind;
            slot.input.remove(0, at);
            return true;
        }
    }
}

bool ConnectCallLoad::sendAll(int fd, const QByteArray& bytes)
{
    // The requests are a few dozen bytes; a fresh connection takes them whole.
    return ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
}

void ConnectCallLoad::finish(Slot& slot, End end)
{
    ::close(slot.fd);
    // fd = −1 marks the slot idle so that startIdleSlots reconnects it on the next pass.
    slot.fd = -1;
    const auto now = Clock::now();
    // Ends before the warm-up is over, or at or after the window end, are dropped uncounted.
    if (now < m_windowStart || now >= m_windowEnd)
        return;
    switch (end) {
    case End::Answered:
        m_outcome.latenciesMs.push_back(
            std::chrono::duration<double, std::milli>(now - slot.started).count());
        break;
    case End::Error:
        ++m_outcome.errors;
        break;
    case End::Abandoned:
        ++m_outcome.abandoned;
        break;
    case End::Failed:
        ++m_outcome.failures;
        break;
    }
}

void ConnectCallLoad::abandonStalled(Clock::time_point now)
{
    // A call older than abandonSeconds, counted from before its connect, ends as Abandoned.
    const auto limit = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(m_options.abandonSeconds));
    for (Slot& s : m_slots) {
        if (s.fd >= 0 && now - s.started > limit)
            finish(s, End::Abandoned);
    }
}
