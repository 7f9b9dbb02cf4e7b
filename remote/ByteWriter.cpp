/*
 * Length-prefixed text and byte writing, built on the fixed-width appends.
 */
#include "ByteWriter.h"

namespace remote {

void ByteWriter::shortString(const QString& text)
{
    // Cut before the size is taken, so the u16 prefix always equals the number of bytes that
    // follow.
    const QByteArray utf8 = text.toUtf8().left(0xFFFF);
    u16(static_cast<std::uint16_t>(utf8.size()));
    bytes(utf8);
}

void ByteWriter::longString(const QString& text)
{
    longBytes(text.toUtf8());
}

void ByteWriter::longBytes(QByteArrayView v)
{
    u32(static_cast<std::uint32_t>(v.size()));
    bytes(v);
}

} // namespace remote
