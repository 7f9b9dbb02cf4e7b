// Benchmark (d): unread pipelined calls. A few clients log in, send many heavy calls at once
// and never read an answer; meanwhile the server's memory is sampled and a normal client
// calls now and then and is timed. Prints the server's memory before, at its peak and after
// the clients left, and the normal client's latencies.
//   bench_pipeline --port P --server-pid PID [--connections 4] [--calls 250] [--text A]
//                  [--seconds 10] [--workstation DEMO-BAYI --user BAYI --password 3333]
#include "JsonRecordWriter.h"
#include "MethodCatalogue.h"
#include "RemoteConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <arpa/inet.h>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace remote;

namespace {

struct Options
{
    quint16 port = 0;
    qint64 serverPid = 0;
    int connections = 4;
    int calls = 250;
    QString text = QStringLiteral("A");
    double seconds = 10;
    Credentials credentials{QStringLiteral("DEMO-BAYI"), QStringLiteral("BAYI"),
                            QStringLiteral("3333")};
};

QString option(const QStringList& args, const char* name, const QString& fallback)
{
    const int i = int(args.indexOf(QString::fromLatin1(name)));
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
}

/// Resident memory of the process in MB: now (VmRSS) or its peak so far (VmHWM).
double memoryMb(qint64 pid, const char* field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

QByteArray framed(WireCodec::Kind kind, const QByteArray& body)
{
    const auto header = WireCodec::frameHeader(kind, quint32(body.size()), false);
    return QByteArray(header.data(), header.size()) + body;
}

/// The handshake and `calls` searches for `text`, as one client would send them at once.
QByteArray greedyRequests(const Options& o)
{
    TSonucBilgisi session;
    session.SetCARINO(1200);
    session.SetMusteriTipi(3);
    const WireCodec::Call call{
        MethodCatalogue::find(QStringLiteral("StokAraGetir"))->commandText(),
        {WireValue::string(o.text), WireValue::record(JsonRecordWriter::write(session))}};
    QByteArray all = framed(WireCodec::Kind::Hello,
                            WireCodec::encodeHello({WireCodec::ProtocolVersion,
                                                    QStringLiteral("datasnap/"), o.credentials}));
    const QByteArray one = framed(WireCodec::Kind::Call, WireCodec::encodeCall(call));
    for (int i = 0; i < o.calls; ++i)
        all += one;
    return all;
}

/// Connects and sends everything; blocks while the server reads nothing, until the socket is
/// shut down. Never reads.
void sendWithoutReading(int fd, quint16 port, const QByteArray& bytes)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        return;
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), 0);
        if (n <= 0)
            return;
        sent += n;
    }
}

/// One connect – call – close of a small method as the normal client; its time in ms, or a
/// negative number when it failed.
double normalCall(const Options& o)
{
    QElapsedTimer timer;
    timer.start();
    try {
        RemoteConnection c;
        c.HostName = QStringLiteral("127.0.0.1");
        c.Port = QString::number(o.port);
        c.Auth = o.credentials;
        c.Open();
        TServerMethods1Client proxy(c);
        proxy.AcilisReklamAdet();
    } catch (const std::exception&) {
        return -1;
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    Options o;
    o.port = quint16(option(args, "--port", QStringLiteral("0")).toUInt());
    o.serverPid = option(args, "--server-pid", QStringLiteral("0")).toLongLong();
    o.connections = option(args, "--connections", QStringLiteral("4")).toInt();
    o.calls = option(args, "--calls", QStringLiteral("250")).toInt();
    o.text = option(args, "--text", o.text);
    o.seconds = option(args, "--seconds", QStringLiteral("10")).toDouble();
    o.credentials.workstation = option(args, "--workstation", o.credentials.workstation);
    o.credentials.user = option(args, "--user", o.credentials.user);
    o.credentials.password = option(args, "--password", o.credentials.password);
    if (o.port == 0 || o.serverPid <= 0 || o.connections < 1 || o.calls < 1) {
        std::fprintf(stderr, "usage: bench_pipeline --port P --server-pid PID [--connections N] "
                             "[--calls N] [--text T] [--seconds S]\n"
                             "       [--workstation ID --user NAME --password PASS]\n");
        return 3;
    }

    const double before = memoryMb(o.serverPid, "VmRSS:");
    const QByteArray requests = greedyRequests(o);
    std::vector<int> sockets;
    std::vector<std::thread> greedy;
    for (int i = 0; i < o.connections; ++i) {
        sockets.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        greedy.emplace_back(sendWithoutReading, sockets.back(), o.port, requests);
    }

    std::vector<double> latencies;
    int failures = 0;
    double peak = before;
    QElapsedTimer clock;
    clock.start();
    qint64 nextCall = 0;
    while (clock.elapsed() < qint64(o.seconds * 1000)) {
        peak = std::max(peak, memoryMb(o.serverPid, "VmRSS:"));
        if (clock.elapsed() >= nextCall) {
            const double ms = normalCall(o);
            if (ms < 0)
                ++failures;
            else
                latencies.push_back(ms);
            nextCall = clock.elapsed() + 500;
        }
        QThread::msleep(20);
    }
    const double highWater = memoryMb(o.serverPid, "VmHWM:");
    for (int fd : sockets)
        ::shutdown(fd, SHUT_RDWR);
    for (auto& t : greedy)
        t.join();
    for (int fd : sockets)
        ::close(fd);
    QThread::msleep(2000);
    const double after = memoryMb(o.serverPid, "VmRSS:");

    std::sort(latencies.begin(), latencies.end());
    const double median = latencies.empty() ? 0 : latencies[latencies.size() / 2];
    const double worst = latencies.empty() ? 0 : latencies.back();
    std::printf("%d connections x %d unread StokAraGetir '%s' (%.0f KB sent), %.0f s:\n"
                "server memory %.0f MB before, peak %.0f MB (high-water mark %.0f MB), "
                "%.0f MB 2 s after the clients left\n"
                "normal client meanwhile: %zu calls, median %.1f ms, worst %.1f ms, "
                "failures %d\n",
                o.connections, o.calls, qPrintable(o.text),
                double(requests.size()) * o.connections / 1024, o.seconds, before, peak, highWater,
                after, latencies.size(), median, worst, failures);
    return failures == 0 ? 0 : 1;
}
