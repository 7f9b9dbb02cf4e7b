/*
 * Turns --fault specs into a plan and applies it. parse feeds each spec to add, which fills the
 * per-method hashes and the atomic counters. decorate then wraps the matching handlers once, while
 * connections call refuseConnection and dropsAnswer as they work. After parsing only the two
 * counters change, each through a compare-and-swap loop, so concurrent workers never use up the
 * same refusal or drop twice.
 */
#include "FaultPlan.h"

#include "CallArgs.h"
#include "MethodCatalogue.h"
#include "MethodTable.h"
#include "ServerError.h"

using namespace remote;

namespace server::faults {

namespace {

using methods::MethodHandler;

/// The handler of a method that fails with `error`, or whose stream is announced `extra`
/// bytes longer than it is.
MethodHandler faulty(MethodHandler inner, std::optional<QString> error, qint64 extra)
{
    return [inner = std::move(inner), error, extra](methods::MethodContext& ctx,
                                                    const methods::CallArgs& a) {
        // The error is thrown before the inner handler runs, so the method itself does nothing.
        if (error)
            throw ServerError(*error);
        WireCodec::Result result = inner(ctx, a);
        // The stream's announced length is the Int64 output parameter.
        for (auto& [position, value] : result.values) {
            if (value.tag() == WireTag::Int64)
                value = WireValue::int64(value.toInt64() + extra);
        }
        return result;
    };
}

} // namespace

// Stops at the first bad spec and prefixes it: for a known method M, "drop:M:0" yields "--fault
// drop:M:0: malformed fault".
std::unique_ptr<FaultPlan> FaultPlan::parse(const QStringList& specs, QString& error)
{
    auto plan = std::make_unique<FaultPlan>();
    for (const QString& spec : specs) {
        if (!plan->add(spec, error)) {
            error = QStringLiteral("--fault %1: %2").arg(spec, error);
            return nullptr;
        }
    }
    return plan;
}

void FaultPlan::decorate(methods::MethodTable& table) const
{
    table.decorate([this](const QString& method, MethodHandler inner) {
        const std::optional<QString> error = errorText(method);
        const qint64 extra = extraAnnounced(method);
        // Methods with neither fault keep their handler unchanged.
        return error || extra != 0 ? faulty(std::move(inner), error, extra) : inner;
    });
}

std::optional<QString> FaultPlan::errorText(const QString& method) const
{
    const auto it = m_errors.constFind(method);
    if (it == m_errors.constEnd())
        return std::nullopt;
    return *it;
}

bool FaultPlan::refuseConnection()
{
    // compare_exchange_weak reloads `left` when it fails. With 2 refusals, the first two calls
    // return true and every later call returns false.
    int left = m_refusals.load();
    while (left > 0) {
        if (m_refusals.compare_exchange_weak(left, left - 1))
            return true;
    }
    return false;
}

bool FaultPlan::dropsAnswer(const QString& method)
{
    const auto it = m_drops.find(method);
    if (it == m_drops.end())
        return false;
    int left = it->second.load();
    // -1 drops every answer without counting down; a positive count is lowered once per drop until
    // it reaches 0.
    while (left != 0) {
        if (left < 0 || it->second.compare_exchange_weak(left, left - 1))
            return true;
    }
    return false;
}

bool FaultPlan::add(const QString& spec, QString& error)
{
    // Everything after the second colon stays in `rest`, which lets error texts contain colons;
    // for refuse the second field is N.
    const QString kind = spec.section(u':', 0, 0);
    const QString method = spec.section(u':', 1, 1);
    const QString rest = spec.section(u':', 2);
    bool ok = true;
    if (kind == u"refuse") {
        const int n = method.toInt(&ok);
        if (!ok || n < 0 || !rest.isEmpty()) {
            error = QStringLiteral("expected refuse:N");
            return false;
        }
        m_refusals = n;
        return true;
    }
    const MethodSignature* sig = MethodCatalogue::find(method);
    if (!sig) {
        error = QStringLiteral("unknown method '%1'").arg(method);
        return false;
    }
    if (kind == u"delay") {
        const int ms = rest.toInt(&ok);
        ok = ok && ms >= 0;
        // A later spec for the same method replaces the earlier value. Entries are stored before
        // `ok` is known, but on failure parse returns nullptr and the whole plan is destroyed.
        m_delays.insert(method, ms);
    } else if (kind == u"error") {
        ok = !rest.isEmpty();
        m_errors.insert(method, rest);
    } else if (kind == u"short-stream") {
        const qint64 n = rest.toLongLong(&ok);
        ok = ok && n > 0 && sig->result == WireTag::Stream;
        m_shortStreams.insert(method, n);
    } else if (kind == u"drop") {
        const int n = rest.isEmpty() ? -1 : rest.toInt(&ok);
        ok = ok && (n > 0 || rest.isEmpty());
        m_drops[method] = n;
    } else {
        error = QStringLiteral("unknown fault kind '%1'").arg(kind);
        return false;
    }
    if (!ok)
        error = QStringLiteral("malformed fault");
    return ok;
}

} // namespace server::faults
