#include "CallCommand.h"

#include "CallOutput.h"
#include "JsonRecordReader.h"
#include "JsonRecordWriter.h"
#include "MethodCatalogue.h"
#include "RemoteConnection.h"
#include "RemoteError.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"

#include <QJsonDocument>

using namespace platform;
using namespace remote;

namespace {

const char* const Usage =
    "usage: otokorvel-call [--host H] [--port P] [--tls] [--ca PEM]\n"
    "                      [--workstation ID --user NAME --password PASS] METHOD [PARAM ...]\n"
    "Parameters in declared order: numbers, texts, true/false, a record as its JSON form.\n"
    "Without a user the connection is not logged in (only BuyukGetir answers then).\n"
    "OTOKORVEL_WORKSTATION, OTOKORVEL_USER and OTOKORVEL_PASSWORD stand in for the three.\n";

struct Options
{
    QString host = QStringLiteral("localhost");
    QString port = QStringLiteral("9090");
    bool tls = false;
    QString caFile;
    Credentials credentials{qEnvironmentVariable("OTOKORVEL_WORKSTATION"),
                            qEnvironmentVariable("OTOKORVEL_USER"),
                            qEnvironmentVariable("OTOKORVEL_PASSWORD")};
    QString method;
    QStringList params;
};

/// The options that take a value, and where the value goes.
QString* optionValue(Options& o, const QString& name)
{
    const std::pair<const char*, QString*> values[] = {
        {"--host", &o.host},
        {"--port", &o.port},
        {"--ca", &o.caFile},
        {"--workstation", &o.credentials.workstation},
        {"--user", &o.credentials.user},
        {"--password", &o.credentials.password}};
    for (const auto& [option, value] : values) {
        if (name == QLatin1String(option))
            return value;
    }
    return nullptr;
}

bool parseOptions(const QStringList& args, Options& options)
{
    int i = 0;
    while (i < args.size() && args[i].startsWith(QStringLiteral("--"))) {
        if (args[i] == QStringLiteral("--tls")) {
            options.tls = true;
            ++i;
            continue;
        }
        QString* value = optionValue(options, args[i]);
        if (value == nullptr || i + 1 >= args.size())
            return false;
        *value = args[i + 1];
        i += 2;
    }
    options.tls = options.tls || !options.caFile.isEmpty();
    if (i >= args.size())
        return false;
    options.method = args[i];
    options.params = args.mid(i + 1);
    return true;
}

/// Converts one parameter text to the declared type; raises with a clear text otherwise.
WireValue parseParam(const MethodParam& p, const QString& text)
{
    const QString name = QString::fromLatin1(p.name);
    bool ok = true;
    switch (p.type) {
    case WireTag::Int32: {
        const int v = text.toInt(&ok);
        if (ok)
            return WireValue::int32(v);
        break;
    }
    case WireTag::Double: {
        const double v = text.toDouble(&ok);
        if (ok)
            return WireValue::real(v);
        break;
    }
    case WireTag::Boolean:
        if (text == QStringLiteral("true") || text == QStringLiteral("false"))
            return WireValue::boolean(text == QStringLiteral("true"));
        break;
    case WireTag::String:
        return WireValue::string(text);
    case WireTag::Record: {
        // Only the session record travels as a parameter; check it and send it normalised.
        const auto record = JsonRecordReader::read<TSonucBilgisi>(text.toUtf8());
        return record ? WireValue::record(JsonRecordWriter::write(*record)) : WireValue::null();
    }
    default:
        break;
    }
    throw AppError(
        QStringLiteral("%1: '%2' is not a valid %3").arg(name, text, wireTagName(p.type)));
}

std::vector<WireValue> parseParams(const MethodSignature& m, const QStringList& texts)
{
    std::vector<WireValue> inputs;
    int next = 0;
    for (const auto& p : m.params) {
        if (p.out)
            continue;
        if (next >= texts.size())
            throw AppError(
                QStringLiteral("missing parameter %1").arg(QString::fromLatin1(p.name)));
        inputs.push_back(parseParam(p, texts[next++]));
    }
    if (next != texts.size())
        throw AppError(
            QStringLiteral("too many parameters for %1").arg(QString::fromLatin1(m.name)));
    return inputs;
}

} // namespace

int CallCommand::run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    Options options;
    if (!parseOptions(args, options)) {
        err << Usage;
        return UsageError;
    }
    const MethodSignature* method = MethodCatalogue::find(options.method);
    if (method == nullptr) {
        err << "unknown method " << options.method << '\n' << Usage;
        return UsageError;
    }
    std::vector<WireValue> inputs;
    try {
        inputs = parseParams(*method, options.params);
    } catch (const AppError& e) {
        err << e.text() << '\n';
        return UsageError;
    }

    RemoteConnection connection;
    connection.HostName = options.host;
    connection.Port = options.port;
    connection.Tls = options.tls;
    connection.TlsCaFile = options.caFile;
    connection.Auth = options.credentials;
    try {
        connection.Open();
        TServerMethods1Client proxy(connection);
        ServerMethodCommand& command = proxy.Invoke(options.method, std::move(inputs));
        out << QJsonDocument(CallOutput::document(command)).toJson(QJsonDocument::Indented);
        return Success;
    } catch (const RemoteError& e) {
        err << e.text() << '\n';
        return e.kind() == RemoteError::Kind::Server ? ServerError : ConnectionFailure;
    } catch (const AppError& e) {
        err << e.text() << '\n';
        return ServerError;
    }
}
