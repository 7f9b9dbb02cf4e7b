// Many dealers searching at once: N clients each doing connect – handshake – StokAraGetir –
// close for S seconds against a running server, the texts taken in turn from a file (one
// search text a line). Prints calls per second, the p50, p99 and worst latency of a whole
// connect-to-close, and the calls abandoned because no answer came within 10 s.
//   bench_search_load [--host H] [--port P] [--workstation ID --user NAME --password PASS]
//                     --clients N --seconds S TEXTFILE
// With --workstation the searches run in the session the server holds for that workstation
// (BuyukGetir), else in that of the demo dealer of account 1200. The user's name and
// password are for a handshake that carries them; this server's handshake does not, so they
// are only checked for being given together.
#include "ConnectCallLoad.h"
#include "JsonRecordWriter.h"
#include "RemoteConnection.h"
#include "TServerMethods1Client.h"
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
        else if (option == QStringLiteral("--workstation"))
            o.load.credentials.workstation = value;
        else if (option == QStringLiteral("--user"))
            o.load.credentials.user = value;
        else if (option == QStringLiteral("--password"))
            o.load.credentials.password = value;
        else
            return false;
    }
    if (args.size() != 1)
        return false;
    o.textFile = args.first();
    return o.load.port != 0 && o.load.connections > 0 && o.load.seconds > 0;
}

/// The session record the searches are made in: the one the server holds for the
/// workstation the load logs in as (the demo dealer unless told otherwise).
QByteArray session(const Options& o)
{
    const Credentials& user = o.load.credentials;
    RemoteConnection connection;
    connection.HostName = o.load.host;
    connection.Port = QString::number(o.load.port);
    connection.Auth = user;
    connection.Open();
    TServerMethods1Client proxy(connection);
    const TSonucBilgisi* known = proxy.BuyukGetir(user.workstation);
    if (!known || !known->Varmi())
        throw std::runtime_error("the server does not know workstation " +
                                 user.workstation.toStdString());
    return JsonRecordWriter::write(*known);
}

/// One StokAraGetir call per non-empty line of the file.
std::vector<QByteArray> searchCalls(const Options& o)
{
    QFile file(o.textFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + o.textFile.toStdString());
    const QByteArray session = ::session(o);
    std::vector<QByteArray> calls;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.trimmed().isEmpty())
            calls.push_back(ConnectCallLoad::callMessage(
                QStringLiteral("StokAraGetir"),
                {WireValue::string(line.trimmed()), WireValue::record(session)}));
    }
    if (calls.empty())
        throw std::runtime_error(o.textFile.toStdString() + " holds no search text");
    return calls;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Options o;
    if (!parse(app.arguments().mid(1), o)) {
        std::fprintf(stderr, "usage: bench_search_load [--host H] [--port P] [--workstation ID "
                             "--user NAME --password PASS] --clients N --seconds S TEXTFILE\n");
        return 3;
    }
    ConnectCallLoad::Outcome r;
    size_t texts = 0;
    try {
        o.load.calls = searchCalls(o);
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
