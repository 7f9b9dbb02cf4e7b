/*
 * Turns command-line arguments into one remote call and prints its outcome. commandLine() builds
 * the parser from file-level option constants, which optionsFrom() also uses to read values back.
 * The method's signature from MethodCatalogue decides how many parameter texts are needed and of
 * what type, and parseParams converts them to wire values. Only then is a RemoteConnection opened
 * and the method invoked through TServerMethods1Client, and the command is printed as indented
 * JSON by CallOutput. Any fault in the arguments returns UsageError before a connection is tried;
 * after that a RemoteError is split by its kind into ServerError or ConnectionFailure.
 */
#include "CallCommand.h"

#include "CallOutput.h"
#include "CommandLine.h"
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

// Everything the call needs, filled by optionsFrom(); the credentials may come from the
// environment.
struct Options
{
    QString host;
    QString port;
    bool tls = false;
    QString caFile;
    Credentials credentials;
    QString method;
    QStringList params;
};

// When fallback is not empty, it is what p.value() returns for an option not given on the command
// line.
QCommandLineOption valueOption(const char* name, const char* caption, const char* valueName,
                               const QString& fallback = {})
{
    return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(caption),
                              QString::fromLatin1(valueName), fallback);
}

const QCommandLineOption HostOption =
    valueOption("host", "Server host (default localhost).", "host", QStringLiteral("localhost"));
const QCommandLineOption PortOption =
    valueOption("port", "Remote-method port (default 9090).", "port", QStringLiteral("9090"));
const QCommandLineOption TlsOption(QStringLiteral("tls"),
                                   QStringLiteral("Connect over TLS (implied by --ca)."));
const QCommandLineOption CaOption =
    valueOption("ca", "PEM file of the authority that signed the server's certificate.", "pem");
// Without a user the connection is not logged in, and only BuyukGetir answers.
const QCommandLineOption WorkstationOption =
    valueOption("workstation", "Workstation to log in from (or OTOKORVEL_WORKSTATION).", "id");
const QCommandLineOption UserOption =
    valueOption("user", "User to log in as (or OTOKORVEL_USER).", "name");
const QCommandLineOption PasswordOption = valueOption(
    "password", "The user's password (better: OTOKORVEL_PASSWORD, which no process list shows).",
    "password");

CommandLine commandLine()
{
    CommandLine line(QStringLiteral("otokorvel-call"),
                     QStringLiteral("Calls one remote method of the application server and "
                                    "prints the result and the output parameters as JSON.\n"
                                    "Exit codes: 1 server-side error, 2 connection failure, "
                                    "3 bad usage."));
    QCommandLineParser& p = line.parser();
    p.addOptions({HostOption, PortOption, TlsOption, CaOption, WorkstationOption, UserOption,
                  PasswordOption});
    p.addPositionalArgument(QStringLiteral("METHOD"),
                            QStringLiteral("Remote method, named exactly as the server does."));
    p.addPositionalArgument(QStringLiteral("PARAM"),
                            QStringLiteral("Input parameters in declared order: numbers, texts, "
                                           "true/false, a record as its JSON form."),
                            QStringLiteral("[PARAM ...]"));
    // Everything after the method is a parameter, negative numbers included.
    p.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    return line;
}

/// The option's value, or the environment variable that stands in for it.
QString valueOrEnvironment(const QCommandLineParser& p, const QCommandLineOption& option,
                           const char* variable)
{
    // isSet decides, not emptiness: --user with an empty value gives an empty user and
    // OTOKORVEL_USER is ignored.
    return p.isSet(option) ? p.value(option) : qEnvironmentVariable(variable);
}

Options optionsFrom(const QCommandLineParser& p)
{
    const QStringList positional = p.positionalArguments();
    Options o;
    o.host = p.value(HostOption);
    o.port = p.value(PortOption);
    o.caFile = p.value(CaOption);
    // A CA file alone turns TLS on, so --ca x.pem works without --tls.
    o.tls = p.isSet(TlsOption) || !o.caFile.isEmpty();
    o.credentials = {valueOrEnvironment(p, WorkstationOption, "OTOKORVEL_WORKSTATION"),
                     valueOrEnvironment(p, UserOption, "OTOKORVEL_USER"),
                     valueOrEnvironment(p, PasswordOption, "OTOKORVEL_PASSWORD")};
    // first() needs a non-empty list; run() returns UsageError before calling this when no method
    // is given.
    o.method = positional.first();
    o.params = positional.mid(1);
    return o;
}

/// Converts one parameter text to the declared type; raises with a clear text otherwise.
WireValue parseParam(const MethodParam& p, const QString& text)
{
    const QString name = QString::fromLatin1(p.name);
    bool ok = true;
    switch (p.type) {
    case WireTag::Int32: {
        // toInt accepts only whole numbers that fit, so "1.5" or "3000000000" falls through to the
        // error.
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
        // Only these two lowercase words are accepted; "True", "1" or "yes" fall through to the
        // error.
        if (text == QStringLiteral("true") || text == QStringLiteral("false"))
            return WireValue::boolean(text == QStringLiteral("true"));
        break;
    case WireTag::String:
        return WireValue::string(text);
    case WireTag::Record: {
        // Only the session record travels as a parameter; check it and send it normalised.
        const auto record = JsonRecordReader::read<TSonucBilgisi>(text.toUtf8());
        // A text that reads as the record is sent in the writer's JSON form; one that does not is
        // sent as null rather than raising.
        return record ? WireValue::record(JsonRecordWriter::write(*record)) : WireValue::null();
    }
    default:
        break;
    }
    // Reached by every failed conversion and by any tag without a case above.
    throw AppError(
        QStringLiteral("%1: '%2' is not a valid %3").arg(name, text, wireTagName(p.type)));
}

// Output parameters take no text; the others consume the texts in declaration order. For (a in, b
// out, c in) exactly two texts are needed: one text gives "missing parameter c", three give "too
// many parameters".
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
    CommandLine line = commandLine();
    // The program name goes back in front because the parser takes the first entry as the program
    // name.
    const auto outcome = line.parse(QStringList{QStringLiteral("otokorvel-call")} + args);
    const QStringList positional = line.parser().positionalArguments();
    // Checked before optionsFrom(), which reads the first positional argument as the method; this
    // case also prints the help text.
    if (outcome == CommandLine::Outcome::Run && positional.isEmpty()) {
        err << "otokorvel-call: no method given\n" << line.helpText();
        return UsageError;
    }
    // For every outcome other than Run, line.answer decides what to print and which code to
    // return.
    if (outcome != CommandLine::Outcome::Run)
        return line.answer(outcome, out, err, UsageError);
    const Options options = optionsFrom(line.parser());
    // Unknown names are refused before any connection is tried.
    const MethodSignature* method = MethodCatalogue::find(options.method);
    if (method == nullptr) {
        err << "otokorvel-call: unknown method " << options.method << '\n';
        return UsageError;
    }
    std::vector<WireValue> inputs;
    try {
        inputs = parseParams(*method, options.params);
    } catch (const AppError& e) {
        err << e.text() << '\n';
        return UsageError;
    }

    // The connection is configured from the options and opened inside the try, so a failed Open is
    // caught like a failed call.
    RemoteConnection connection;
    connection.HostName = options.host;
    connection.Port = options.port;
    connection.Tls = options.tls;
    connection.TlsCaFile = options.caFile;
    connection.Auth = options.credentials;
    try {
        connection.Open();
        TServerMethods1Client proxy(connection);
        // inputs is moved in because it is not used again.
        ServerMethodCommand& command = proxy.Invoke(options.method, std::move(inputs));
        out << QJsonDocument(CallOutput::document(command)).toJson(QJsonDocument::Indented);
        return Success;
    } catch (const RemoteError& e) {
        err << e.text() << '\n';
        // Server-side errors exit with 1, any other kind of RemoteError with 2; an AppError raised
        // after the arguments were accepted also exits with 1.
        return e.kind() == RemoteError::Kind::Server ? ServerError : ConnectionFailure;
    } catch (const AppError& e) {
        err << e.text() << '\n';
        return ServerError;
    }
}
