// Many dealers searching at once: N clients each doing connect – handshake – StokAraGetir –
// close for S seconds against a running server, the texts taken in turn from a file (one
// search text a line). Prints calls per second, the p50, p99 and worst latency of a whole
// connect-to-close, and the calls abandoned because no answer came within 10 s.
//   bench_search_load [--host H] [--port P] --clients N --seconds S TEXTFILE
#include "ConnectCallLoad.h"
#include "JsonRecordWriter.h"
#include "TSonucBilgisi.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <exception>

using namespace remote;

namespace {

struct Options
{
    ConnectCallLoad::Options load;
    QString textFile;
};

bool parse(QStringList args, Options& o)
{
    o.load.connections = 0;
    o.load.seconds = 0;
    while (args.size() > 1 && args.first().startsWith(QStringLiteral("--"))) {
        const QString option = args.takeFirst();
        const QString value = args.takeFirst();
        if (option == QStringLiteral("--host"))
            o.load.host = value;
        else if (option == QStringLiteral("--port"))
            o.load.port = quint16(value.toUInt());
        else if (option == QStringLiteral("--clients"))
            o.load.connections = value.toInt();
        else if (option == QStringLiteral("--seconds"))
            o.load.seconds = value.toDouble();
        else
            return false;
    }
    if (args.size() != 1)
        return false;
    o.textFile = args.first();
    return o.load.port != 0 && o.load.connections > 0 && o.load.seconds > 0;
}

/// The demo dealer of account 1200: every row gets his discounted prices.
QByteArray dealerSession()
{
    TSonucBilgisi session;
    session.SetCARINO(1200);
    session.SetMusteriTipi(3);
    return JsonRecordWriter::write(session);
}

/// One StokAraGetir call per non-empty line of the file.
std::vector<QByteArray> searchCalls(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray session = dealerSession();
    std::vector<QByteArray> calls;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.trimmed().isEmpty())
            calls.push_back(ConnectCallLoad::callMessage(
                QStringLiteral("StokAraGetir"),
                {WireValue::string(line.trimmed()), WireValue::record(session)}));
    }
    if (calls.empty())
        throw std::runtime_error(path.toStdString() + " holds no search text");
    return calls;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Options o;
    if (!parse(app.arguments().mid(1), o)) {
        std::fprintf(stderr, "usage: bench_search_load [--host H] [--port P] --clients N "
                             "--seconds S TEXTFILE\n");
        return 3;
    }
    ConnectCallLoad::Outcome r;
    size_t texts = 0;
    try {
        o.load.calls = searchCalls(o.textFile);
        texts = o.load.calls.size();
        r = ConnectCallLoad(o.load).run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_search_load: %s\n", e.what());
        return 1;
    }
    std::vector<double>& all = r.latenciesMs;
    std::sort(all.begin(), all.end());
    const auto pct = [&](double p) {
        return all.empty() ? 0.0 : all[std::min(all.size() - 1, size_t(p * double(all.size())))];
    };
    std::printf("search load, %d clients, %zu texts, %.1f s: %zu calls, %.1f calls/s, "
                "p50 %.1f ms, p99 %.1f ms, worst %.1f ms, abandoned %ld, errors %ld, "
                "failures %ld\n",
                o.load.connections, texts, r.seconds, all.size(), double(all.size()) / r.seconds,
                pct(0.50), pct(0.99), all.empty() ? 0.0 : all.back(), r.abandoned, r.errors,
                r.failures);
    return r.failures == 0 ? 0 : 1;
}
