/*
 * Runs one remote method against its catalogue signature. Prepare sets the command text and makes
 * one value slot per parameter plus one for the result. buildParams checks the caller's inputs
 * against the declared types and puts placeholders where out parameters go. takeAnswer checks
 * every returned position before storing it. Execute runs these steps in order and releases the
 * previously kept returned object first.
 */
#include "ServerMethodCommand.h"

#include "RemoteConnection.h"
#include "RemoteError.h"

using namespace platform;

namespace remote {

namespace {

bool fits(WireTag declared, const WireValue& v)
{
    // A record parameter also accepts null; every other tag must match exactly.
    return v.tag() == declared || (declared == WireTag::Record && v.isNull());
}

[[noreturn]] void protocolError(const QString& text)
{
    throw RemoteError(RemoteError::Kind::Protocol, QStringLiteral("Protokol hatası: ") + text);
}

} // namespace

ServerMethodCommand::ServerMethodCommand(RemoteConnection& connection,
                                         const MethodSignature& signature)
    : m_connection(connection), m_signature(signature)
{
}

void ServerMethodCommand::Prepare()
{
    // Repeated calls change nothing, so Execute can call Prepare each time.
    if (m_prepared)
        return;
    Text = m_signature.commandText();
    m_values.assign(m_signature.params.size() + 1, WireValue());
    m_prepared = true;
}

std::vector<WireValue> ServerMethodCommand::buildParams(std::vector<WireValue> inputs) const
{
    std::vector<WireValue> params;
    size_t next = 0;
    for (const auto& p : m_signature.params) {
        // Inputs fill only the in parameters: for (in int, out string, in bool) with inputs [int,
        // bool], the call carries [int, out string placeholder, bool].
        if (p.out) {
            params.push_back(WireValue::out(p.type));
            continue;
        }
        if (next >= inputs.size() || !fits(p.type, inputs[next]))
            throw AppError(QStringLiteral("%1: %2 parametresi %3 olmalı")
                               .arg(Text, QString::fromLatin1(p.name), wireTagName(p.type)));
        params.push_back(std::move(inputs[next++]));
    }
    // Inputs left over after the last in parameter are also an error.
    if (next != inputs.size())
        throw AppError(QStringLiteral("%1: fazla parametre").arg(Text));
    return params;
}

void ServerMethodCommand::Execute(std::vector<WireValue> inputs)
{
    Prepare();
    // Released before the call, so the old object is gone even when the call fails.
    m_returned.reset();
    WireCodec::Call call{Text, buildParams(std::move(inputs))};
    ++m_executions;
    takeAnswer(m_connection.Execute(call).values);
}

void ServerMethodCommand::takeAnswer(std::vector<std::pair<int, WireValue>> values)
{
    const int resultPos = m_signature.resultPosition();
    std::vector<bool> seen(m_values.size(), false);
    for (auto& [pos, value] : values) {
        // Positions run from 0 to the result position; a position outside that range or one
        // returned twice is rejected.
        if (pos < 0 || pos > resultPos || seen[pos])
            protocolError(QStringLiteral("geçersiz parametre sırası %1").arg(pos));
        const bool isResult = pos == resultPos;
        if (!isResult && !m_signature.params[pos].out)
            protocolError(QStringLiteral("girdi parametresine değer döndü"));
        const WireTag declared = isResult ? m_signature.result : m_signature.params[pos].type;
        // A method whose declared result is Null accepts no value at the result position.
        if (declared == WireTag::Null || !fits(declared, value))
            protocolError(QStringLiteral("%1 için beklenmeyen değer türü %2")
                              .arg(Text, wireTagName(value.tag())));
        seen[pos] = true;
        m_values[pos] = std::move(value);
    }
    // Every out parameter, and the result when one is declared, must have come back.
    for (int pos = 0; pos <= resultPos; ++pos) {
        const bool wanted =
            pos == resultPos ? m_signature.result != WireTag::Null : m_signature.params[pos].out;
        if (wanted && !seen[pos])
            protocolError(QStringLiteral("%1 yanıtında %2. değer eksik").arg(Text).arg(pos));
    }
}

} // namespace remote
