#include "CallExecutor.h"

#include "ByteWriter.h"
#include "CallArgs.h"
#include "CallLog.h"
#include "Database.h"
#include "FrameBuilder.h"
#include "MethodTable.h"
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

} // namespace

CallExecutor::CallExecutor(const store::DatabaseSettings& settings, const QString& connectionName,
                           const methods::MethodTable& table, int clientVersion)
    : m_db(std::make_unique<store::Database>(settings, connectionName)),
      m_methods(table), m_context{*m_db, clientVersion}
{
}

CallExecutor::~CallExecutor() = default;

WireCodec::Result CallExecutor::execute(const methods::CallArgs& args)
{
    const methods::MethodHandler* handler = m_methods.find(args.method());
    if (!handler)
        throw ServerError(QStringLiteral("Yöntem sunucuda yok: %1").arg(args.method()));
    return (*handler)(m_context, args);
}

CallExecutor::Answer CallExecutor::run(const methods::CallArgs& args,
                                       std::function<bool()> clientGone)
{
    m_context.clientGone = std::move(clientGone);
    QElapsedTimer timer;
    timer.start();
    Answer answer;
    try {
        const WireCodec::Result result = execute(args);
        answer.message = FrameBuilder::message(
            WireCodec::Kind::Result, WireCodec::resultSizeHint(result),
            [&result](ByteWriter& out) { WireCodec::writeResult(out, result); });
        answer.outcome = QStringLiteral("ok");
    } catch (const AppError& e) {
        // Server errors, a malformed record inside a parameter, database failures: the
        // caller sees the text, the connection stays usable.
        answer.message = errorMessage(e.text());
        answer.outcome = QStringLiteral("error: ") + e.text();
    } catch (const std::exception& e) {
        answer.message = errorMessage(QStringLiteral("Sunucu hatası: %1").arg(e.what()));
        answer.outcome = QStringLiteral("failure: ") + QString::fromUtf8(e.what());
    }
    CallLog::call(args.method(), double(timer.nsecsElapsed()) / 1e6, answer.outcome);
    return answer;
}

} // namespace server::protocol
