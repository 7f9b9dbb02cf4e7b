/*
 * Runs one decoded call on the worker's own database connection and turns its outcome into a
 * Result or Error message in frame form. run picks the path: runOnce executes the handler and maps
 * each kind of exception to an answer, while runRemembered wraps the claim of a request id, the
 * work and the kept answer in one write transaction, so a repeated id gets the stored answer back.
 * Every path ends in record, which counts the call in the metrics and writes its log line. A
 * failure inside the server is logged as a numbered incident, and the caller sees only the text
 * made from that number.
 */
#include "CallExecutor.h"

#include "Access.h"
#include "ByteWriter.h"
#include "CallArgs.h"
#include "CallLog.h"
#include "Database.h"
#include "FrameBuilder.h"
#include "InternalError.h"
#include "MethodCatalogue.h"
#include "MethodTable.h"
#include "Metrics.h"
#include "RemoteError.h"
#include "RequestMemory.h"
#include "ServerError.h"

#include <QDateTime>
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
    // Only input text parameters are looked at; an out parameter gets its value from the method,
    // so whatever it holds on arrival is not checked.
    const auto& params = args.signature().params;
    for (int i = 0; i < int(params.size()); ++i) {
        if (params[i].type == WireTag::String && !params[i].out && args.text(i).contains(QChar(0)))
            throw ServerError(QStringLiteral("Metinde geçersiz karakter (NUL)"));
    }
}

/// Leaves a remembered call's transaction without keeping anything.
struct Undone
{
};

// The detail goes to the log only and the client gets the incident number's text. Setting failed
// makes runRemembered throw Undone, so a remembered call that failed inside the server keeps
// neither its work nor its answer.
void failWith(CallExecutor::Answer& answer, const QString& detail)
{
    const int number = CallLog::incident(detail);
    answer.message = errorMessage(CallLog::incidentText(number));
    answer.outcome = QStringLiteral("failure: error %1").arg(number);
    answer.failed = true;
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
    // clientGone is moved into the context so a long-running handler can poll it.
    methods::MethodContext context{*m_db, m_clientVersion, caller, std::move(clientGone)};
    // The access check runs before the handler lookup and the NUL check.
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
                                       std::function<bool()> clientGone,
                                       const QByteArray& requestId)
{
    // Any one of three conditions sends the call down the plain path: no id, no signed-in
    // principal, or a method that does not write. A reading call that brings an id is therefore
    // run again on every repeat.
    if (requestId.isEmpty() || !caller.principal || !MethodCatalogue::writes(args.method()))
        return runOnce(args, caller, origin, std::move(clientGone));
    return runRemembered(args, caller, origin, requestId);
}

CallExecutor::Answer CallExecutor::runRemembered(const methods::CallArgs& args,
                                                 const methods::Caller& caller,
                                                 const CallLog::Origin& origin,
                                                 const QByteArray& requestId)
{
    // Expiry runs outside the write transaction, and a failure there does not touch this call.
    expireOldAnswers();
    const int user = caller.principal->userNo;
    Answer answer;
    try {
        m_db->writeTransaction([&] {
            QElapsedTimer timer;
            timer.start();
            // The id is claimed under the user's number. When an answer is already kept for it,
            // the method is not run again; only the replay and its own short timing are logged.
            if (auto kept = store::RequestMemory::claim(*m_db, user, requestId)) {
                answer.message = std::move(*kept);
                answer.outcome = QStringLiteral("repeated request, answered as before");
                record(args, caller, origin, double(timer.nsecsElapsed()) / 1e9, answer.outcome);
                return;
            }
            // No clientGone is passed, so a client that leaves does not stop the work whose answer
            // is about to be kept for a repeat.
            answer = runOnce(args, caller, origin, {});
            // The failure answer and its log line are already in answer, so the catch of Undone
            // below has nothing left to do.
            if (answer.failed)
                throw Undone{};
            store::RequestMemory::keep(*m_db, user, requestId, answer.message);
        });
    } catch (const Undone&) {
    } catch (const InternalError& e) {
        // This is a failure of the claim, the keep or the transaction itself; it replaces whatever
        // answer the method had produced.
        failWith(answer, e.text());
    }
    return answer;
}

void CallExecutor::expireOldAnswers()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // m_nextExpiry starts at 0, so the first call always expires. For example, at now = 1000 the
    // next expiry is due at 1060, and calls at 1030 return here.
    if (now < m_nextExpiry)
        return;
    m_nextExpiry = now + 60;
    try {
        store::RequestMemory::expire(*m_db);
    } catch (const InternalError& e) {
        CallLog::incident(e.text());
    }
}

CallExecutor::Answer CallExecutor::runOnce(const methods::CallArgs& args,
                                           const methods::Caller& caller,
                                           const CallLog::Origin& origin,
                                           std::function<bool()> clientGone)
{
    QElapsedTimer timer;
    timer.start();
    Answer answer;
    try {
        // The result is written straight into the frame buffer, reserved from its size hint, so no
        // separate body buffer is made.
        const WireCodec::Result result = execute(args, caller, std::move(clientGone));
        answer.message = FrameBuilder::message(
            WireCodec::Kind::Result, WireCodec::resultSizeHint(result),
            [&result](ByteWriter& out) { WireCodec::writeResult(out, result); });
        answer.outcome = QStringLiteral("ok");
    } catch (const InternalError& e) {
        // Database and driver failures: their text is for the log only.
        failWith(answer, e.text());
    } catch (const AppError& e) {
        // Refusals, checks of the values, a malformed record inside a parameter: the caller
        // sees the text, the connection stays usable.
        answer.message = errorMessage(e.text());
        answer.outcome = QStringLiteral("error: ") + e.text();
    } catch (const std::exception& e) {
        failWith(answer, QString::fromUtf8(e.what()));
    }
    // Reached on every path, because each exception is caught above, so every call gets exactly
    // one metrics entry and one log line.
    record(args, caller, origin, double(timer.nsecsElapsed()) / 1e9, answer.outcome);
    return answer;
}

void CallExecutor::record(const methods::CallArgs& args, const methods::Caller& caller,
                          const CallLog::Origin& origin, double seconds, const QString& outcome)
{
    // Any outcome other than exactly "ok" is counted as an error.
    Metrics::global().recordCall(args.method(), seconds, outcome != u"ok");
    const auto& who = caller.principal;
    // A caller without a principal is logged with an empty name and carino 0. The time is
    // converted from seconds to milliseconds for the log.
    CallLog::call({origin, who ? who->name : QString(), who ? who->carino : 0, args.method(),
                   seconds * 1e3, outcome});
}

} // namespace server::protocol
