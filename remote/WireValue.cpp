/*
 * Gives typed, checked access to one value of a remote call. Each factory in the header pairs a
 * tag with its matching variant alternative, and each reader here first calls expect, so the
 * std::get after it finds the alternative that the tag promised. A mismatch becomes a protocol
 * RemoteError that names both tags through wireTagName. Two readers add allowances: a Null reads
 * as an empty record, and both table tags yield the same DataTable.
 */
#include "WireValue.h"

#include "RemoteError.h"

namespace remote {

// The switch covers every enumerator; the trailing return catches a number cast into WireTag that
// is none of them.
QString wireTagName(WireTag tag)
{
    switch (tag) {
    case WireTag::Null:
        return QStringLiteral("null");
    case WireTag::Int32:
        return QStringLiteral("Integer");
    case WireTag::Int64:
        return QStringLiteral("Int64");
    case WireTag::Double:
        return QStringLiteral("Double");
    case WireTag::Boolean:
        return QStringLiteral("Boolean");
    case WireTag::String:
        return QStringLiteral("string");
    case WireTag::Record:
        return QStringLiteral("record");
    case WireTag::RecordSet:
        return QStringLiteral("record set");
    case WireTag::DataPacket:
        return QStringLiteral("data packet");
    case WireTag::Stream:
        return QStringLiteral("stream");
    case WireTag::Out:
        return QStringLiteral("out");
    }
    return QStringLiteral("unknown");
}

// It throws rather than returning, so every typed reader can go straight to std::get after this
// one call.
void WireValue::expect(WireTag tag) const
{
    if (m_tag != tag)
        throw RemoteError(RemoteError::Kind::Protocol,
                          QStringLiteral("Beklenen değer türü %1, gelen %2")
                              .arg(wireTagName(tag), wireTagName(m_tag)));
}

std::int32_t WireValue::toInt32() const
{
    expect(WireTag::Int32);
    return std::get<std::int32_t>(m_value);
}

std::int64_t WireValue::toInt64() const
{
    expect(WireTag::Int64);
    return std::get<std::int64_t>(m_value);
}

double WireValue::toDouble() const
{
    expect(WireTag::Double);
    return std::get<double>(m_value);
}

bool WireValue::toBoolean() const
{
    expect(WireTag::Boolean);
    return std::get<bool>(m_value);
}

const QString& WireValue::toString() const
{
    expect(WireTag::String);
    return std::get<QString>(m_value);
}

QByteArray WireValue::recordJson() const
{
    // A Null here is a legitimate absent record, answered before the tag check would reject it.
    if (m_tag == WireTag::Null)
        return {};
    expect(WireTag::Record);
    return std::get<QByteArray>(m_value);
}

const DataTable& WireValue::table() const
{
    // Either table tag is accepted; for any other tag, expect throws and names RecordSet as the
    // one wanted.
    if (m_tag != WireTag::DataPacket)
        expect(WireTag::RecordSet);
    return std::get<DataTable>(m_value);
}

DataTable WireValue::takeTable()
{
    if (m_tag != WireTag::DataPacket)
        expect(WireTag::RecordSet);
    // The tag stays as it was, so a later read of this value gets whatever the moved-from
    // DataTable holds.
    return std::move(std::get<DataTable>(m_value));
}

const QByteArray& WireValue::streamBytes() const
{
    expect(WireTag::Stream);
    return std::get<QByteArray>(m_value);
}

WireTag WireValue::outTag() const
{
    expect(WireTag::Out);
    return static_cast<WireTag>(std::get<std::int32_t>(m_value));
}

} // namespace remote
