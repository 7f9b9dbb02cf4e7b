/*
 * Writes every log line to stderr under one process-wide mutex. Call entries are written as logfmt
 * key=value pairs that carry their own time field. Notes and incidents are written as a timestamp
 * followed by text. An incident also returns a random number that links the caller's short message
 * to the logged detail.
 */
#include "CallLog.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <mutex>

namespace server {

namespace {

// Shared by all threads, so whole lines go out one at a time.
std::mutex logMutex;

void writeBytes(const QString& line)
{
    // Encoding happens before locking, so the lock covers only the fwrite.
    const QByteArray bytes = (line + u'\n').toUtf8();
    const std::lock_guard<std::mutex> lock(logMutex);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

void writeLine(const QString& line)
{
    // Local time, ISO format with milliseconds.
    writeBytes(QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + u' ' + line);
}

} // namespace

QString CallLog::logfmtValue(const QString& value)
{
    // An empty value has no offending character, so it stays bare and prints as "user=". For
    // example, "a b" becomes "a b" in quotes, and x"y becomes x\"y in quotes.
    const bool bare = std::none_of(value.begin(), value.end(), [](QChar c) {
        return c.isSpace() || c == u'=' || c == u'"' || c == u'\\' ||
               c.category() == QChar::Other_Control;
    });
    if (bare)
        return value;
    QString quoted = value;
    // Backslashes are doubled first, so the backslashes added for quotes, newlines and carriage
    // returns are not doubled again. Other control characters only force quoting.
    quoted.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'"', QStringLiteral("\\\""))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\r', QStringLiteral("\\r"));
    return u'"' + quoted + u'"';
}

void CallLog::call(const Entry& e)
{
    // The field order is fixed, so every call line has the same layout.
    const std::pair<const char*, QString> fields[] = {
        {"time", QDateTime::currentDateTime().toString(Qt::ISODateWithMs)},
        {"event", QStringLiteral("call")},
        {"conn", QString::number(e.origin.connection)},
        {"client", e.origin.client},
        {"user", e.user},
        {"account", QString::number(e.account)},
        {"method", e.method},
        {"duration_ms", QString::number(e.milliseconds, 'f', 2)},
        {"outcome", e.outcome}};
    QStringList pairs;
    for (const auto& [name, value] : fields)
        pairs << QLatin1String(name) + u'=' + logfmtValue(value);
    // Goes through writeBytes rather than writeLine, because the time is already one of the
    // fields.
    writeBytes(pairs.join(u' '));
}

void CallLog::note(const QString& text)
{
    writeLine(text);
}

int CallLog::incident(const QString& detail)
{
    // Random rather than counted, so that numbers stay distinct across restarts.
    const int number = int(QRandomGenerator::global()->bounded(100000, 1000000));
    writeLine(QStringLiteral("error %1: %2").arg(number).arg(detail));
    return number;
}

QString CallLog::incidentText(int number)
{
    return QStringLiteral("Sunucuda bir hata oluştu (hata no %1)").arg(number);
}

} // namespace server
