#pragma once

#include "ConnectionFaults.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <atomic>
#include <map>
#include <memory>
#include <optional>

namespace server::methods {
class MethodTable;
} // namespace server::methods

namespace server::faults {

/// Faults injected for tests (--fault SPEC, repeatable):
///   delay:METHOD:MS         answer METHOD only after MS milliseconds
///   error:METHOD:TEXT       METHOD fails with TEXT (TEXT may contain colons)
///   short-stream:METHOD:N   METHOD announces N bytes more than its stream delivers
///   refuse:N                close the first N connections right after accepting them
///   drop:METHOD[:N]         cut the connection in the middle of METHOD's answer (only the
///                           first N answers when N is given)
/// The method faults wrap the handlers (`decorate`); the connection faults are asked by the
/// connections. Read by every worker thread; only the refusal and drop counters change.
class FaultPlan : public protocol::ConnectionFaults
{
public:
    /// Parses the specs; on error returns nullptr and sets `error`.
    static std::unique_ptr<FaultPlan> parse(const QStringList& specs, QString& error);

    /// Wraps the handlers of the methods that are to fail or to announce a longer stream.
    void decorate(methods::MethodTable& table) const;

    std::optional<QString> errorText(const QString& method) const;
    qint64 extraAnnounced(const QString& method) const { return m_shortStreams.value(method, 0); }

    /// True while refusals remain; each call uses one up.
    bool refuseConnection() override;
    int answerDelayMs(const QString& method) const override { return m_delays.value(method, 0); }
    /// True for every answer of a dropped method, or while its count of drops lasts.
    bool dropsAnswer(const QString& method) override;

private:
    bool add(const QString& spec, QString& error);

    QHash<QString, int> m_delays;
    QHash<QString, QString> m_errors;
    QHash<QString, qint64> m_shortStreams;
    std::map<QString, std::atomic<int>> m_drops; // drops left, or -1: every answer
    std::atomic<int> m_refusals{0};
};

} // namespace server::faults
