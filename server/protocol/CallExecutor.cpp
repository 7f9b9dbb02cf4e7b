#include "CallExecutor.h"

#include "Access.h"
#include "ByteWriter.h"
#include "CallArgs.h"
#include "CallLog.h"
#include "Database.h"
#include "FrameBuilder.h"
#include "InternalError.h"
#include "MethodTable.h"
#include "Metrics.h"
#include "RemoteError.h"
#include "ServerError.h"

#include <QElapsedTimer>
#include <stdexcept>

using namespace platform;
using namespace remote;

namespace server::protocol {

namespace {

QByteArray errorMessage(const QString& text)
{
    return FrameBuilder::message(WireCodec::Kind::Error, WireCodec::encodeText(text));
}

/// A NUL in a text would be cut off or kept by the database as it pleases; it is refused.
void refuseNul(const methods::CallArgs& args)
{
    const auto& params = args.signature().params;
    for (int i = 0; i < int(params.size()); ++i) {
        if (params[i].type == WireTag::String && !params[i].out && args.text(i).contains(QChar(0)))
            throw ServerError(QStringLiteral("Metinde geçersiz karakter (NUL)"));
    }
}

} // namespace

CallExecutor::CallExecutor(const store::DatabaseSettings& settings, const QString& connectionName,
                           const methods::MethodTable& table, int clientVersion)
    : m_db(std::make_unique<store::Database>(settings, connectionName)), m_methods(table),
      m_clientVersion(clientVersion)
{
}

CallExecutor::~CallExecutor() = default;

WireCodec::Result CallExecutor::execute(const methods::CallArgs& args,
                                        const methods::Caller& caller,
                                        std::function<bool()> clientGone)
{
    methods::MethodContext context{*m_db, m_clientVersion, caller, std::move(clientGone)};
    if (!methods::MethodTable::allowedBeforeLogin(args.method()))
        methods::Access::user(context);
    const methods::MethodHandler* handler = m_methods.find(args.method());
    if (!handler)
        throw ServerError(QStringLiteral("Yöntem sunucuda yok: %1").arg(args.method()));
    refuseNul(args);
    return (*handler)(context, args);
}

CallExecutor::Answer CallExecutor::run(const methods::CallArgs& args,
                                       const methods::Caller& caller,
                                       const CallLog::Origin& origin,
                                       std::function<bool()> clientGone)
{
    QElapsedTimer timer;
    timer.start();
    Answer answer;
    try {
        const WireCodec::Result result = execute(args, caller, std::move(clientGone));
        answer.message = FrameBuilder::message(
            WireCodec::Kind::Result, WireCodec::resultSizeHint(result),
            [&result](ByteWriter& out) { WireCodec::writeResult(out, result); });
        answer.outcome = QStringLiteral("ok");
    } catch (const InternalError& e) {
        // Database and driver failures: their text is for the log only.
        const int number = CallLog::incident(e.text());
        answer.message = errorMessage(CallLog::incidentText(number));
        answer.outcome = QStringLiteral("failure: error %1").arg(number);
    } catch (const AppError& e) {
        // Refusals, checks of the values, a malformed record inside a parameter: the caller
        // sees the text, the connection stays usable.
        answer.message = errorMessage(e.text());
        answer.outcome = QStringLiteral("error: ") + e.text();
    } catch (const std::exception& e) {
        const int number = CallLog::incident(QString::fromUtf8(e.what()));
        answer.message = errorMessage(CallLog::incidentText(number));
        answer.outcome = QStringLiteral("failure: error %1").arg(number);
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    Metrics::global().recordCall(args.method(), seconds, answer.outcome != u"ok");
    const auto& who = caller.principal;
    CallLog::call({origin, who ? who->name : QString(), who ? who->carino : 0, args.method(),
                   seconds * 1e3, answer.outcome});
    return answer;
}

} // namespace server::protocol
