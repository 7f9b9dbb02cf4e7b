/*
 * Keeps one process-wide set of server figures and renders it as Prometheus text. recordCall
 * updates per-method figures under a mutex, while connection and database counters are lock-free
 * atomics. prometheusText copies the method map under the lock and formats from the copy. It
 * writes call and error counters, a cumulative duration histogram, the open-connection gauge and
 * total database seconds.
 */
#include "Metrics.h"

#include <algorithm>

namespace server {

namespace {

// Writes the HELP and TYPE lines that must come before each metric family's samples.
void heading(QByteArray& out, const char* name, const char* type, const char* help)
{
    out += QByteArray("# HELP ") + name + ' ' + help + "\n# TYPE " + name + ' ' + type + '\n';
}

QByteArray number(double value)
{
    // 'g' with 12 significant digits prints bounds exactly, for example 0.0025 as "0.0025" and 10
    // as "10".
    return QByteArray::number(value, 'g', 12);
}

} // namespace

Metrics& Metrics::global()
{
    // A function-local static is built once, with thread-safe initialisation on first use.
    static Metrics metrics;
    return metrics;
}

void Metrics::recordCall(const QString& method, double seconds, bool failed)
{
    // Finds the first bound at or above seconds, matching the "le" meaning. For example, 0.003 s
    // lands in the 0.005 bucket (index 2). Anything over 10 s lands in no bucket and counts only
    // toward the +Inf line through calls. The search runs outside the lock because Buckets is
    // constant.
    const auto bucket = std::lower_bound(Buckets.begin(), Buckets.end(), seconds);
    const std::lock_guard<std::mutex> lock(m_mutex);
    // A method's first call creates zeroed figures for it.
    MethodFigures& figures = m_methods[method];
    ++figures.calls;
    figures.errors += failed ? 1 : 0;
    figures.seconds += seconds;
    if (bucket != Buckets.end())
        ++figures.buckets[size_t(bucket - Buckets.begin())];
}

QByteArray Metrics::prometheusText() const
{
    QMap<QString, MethodFigures> methods;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Copying under the lock keeps the formatting below from holding the mutex against
        // recordCall.
        methods = m_methods;
    }
    QByteArray out;
    // Method names are the server's own identifiers: nothing in them needs escaping.
    const auto label = [](const QString& method) { return "{method=\"" + method.toUtf8() + '"'; };
    heading(out, "otokorvel_calls_total", "counter", "Remote method calls answered.");
    for (auto it = methods.cbegin(); it != methods.cend(); ++it)
        out += "otokorvel_calls_total" + label(it.key()) + "} " + QByteArray::number(it->calls) +
               '\n';
    heading(out, "otokorvel_call_errors_total", "counter",
            "Remote method calls answered with an error.");
    for (auto it = methods.cbegin(); it != methods.cend(); ++it)
        out += "otokorvel_call_errors_total" + label(it.key()) + "} " +
               QByteArray::number(it->errors) + '\n';
    heading(out, "otokorvel_call_duration_seconds", "histogram",
            "Time from a call's arrival to its answer.");
    for (auto it = methods.cbegin(); it != methods.cend(); ++it) {
        const QByteArray name = "otokorvel_call_duration_seconds";
        // Per-bucket counts are summed here into the running totals the format requires; the +Inf
        // line is the total call count.
        quint64 cumulative = 0;
        for (size_t i = 0; i < Buckets.size(); ++i) {
            cumulative += it->buckets[i];
            out += name + "_bucket" + label(it.key()) + ",le=\"" + number(Buckets[i]) + "\"} " +
                   QByteArray::number(cumulative) + '\n';
        }
        out += name + "_bucket" + label(it.key()) + ",le=\"+Inf\"} " +
               QByteArray::number(it->calls) + '\n';
        out += name + "_sum" + label(it.key()) + "} " + number(it->seconds) + '\n';
        out += name + "_count" + label(it.key()) + "} " + QByteArray::number(it->calls) + '\n';
    }
    heading(out, "otokorvel_open_connections", "gauge", "Open remote-method connections.");
    // The atomics are read without the lock, so they may be a moment apart from the copied map.
    out += "otokorvel_open_connections " + QByteArray::number(m_openConnections.load()) + '\n';
    heading(out, "otokorvel_database_seconds_total", "counter",
            "Time spent running database statements and reading their rows.");
    out += "otokorvel_database_seconds_total " +
           number(double(m_databaseNanoseconds.load()) / 1e9) + '\n';
    return out;
}

} // namespace server
