/*
 * Builds a whole framed message in a single buffer. The body is written behind room for one
 * header, and the buffer is then split in place into frames of at most MaxFrameBody bytes. Later
 * frames' bodies are moved back to open gaps for their headers, so a large answer is never copied
 * into a second buffer.
 */
#include "FrameBuilder.h"

#include "ByteWriter.h"

#include <cstring>

using namespace remote;

namespace server::protocol {

QByteArray FrameBuilder::message(WireCodec::Kind kind, qsizetype sizeHint,
                                 const std::function<void(ByteWriter&)>& writeBody)
{
    constexpr qsizetype header = WireCodec::FrameHeaderSize;
    QByteArray buffer;
    // Room for the further frames' headers too, so that splitting needs no new buffer.
    buffer.reserve(header + sizeHint + sizeHint / WireCodec::MaxFrameBody * header + header);
    buffer.resize(header);
    ByteWriter out(buffer);
    writeBody(out);
    splitIntoFrames(buffer, kind);
    return buffer;
}

QByteArray FrameBuilder::message(WireCodec::Kind kind, QByteArrayView body)
{
    return message(kind, body.size(), [body](ByteWriter& out) { out.bytes(body); });
}

void FrameBuilder::splitIntoFrames(QByteArray& buffer, WireCodec::Kind kind)
{
    constexpr qsizetype header = WireCodec::FrameHeaderSize;
    constexpr qsizetype maxBody = WireCodec::MaxFrameBody;
    const qsizetype body = buffer.size() - header;
    // An empty body still yields one frame of length 0. With maxBody M, a body of 2M + 10 bytes
    // yields 3 frames, and the buffer grows by 2 headers.
    const qsizetype frames = body == 0 ? 1 : (body + maxBody - 1) / maxBody;
    buffer.resize(buffer.size() + (frames - 1) * header);
    char* data = buffer.data();
    // Frame f's body moves f headers further on; the last frame moves first.
    for (qsizetype f = frames - 1; f >= 0; --f) {
        // Every frame but the last is full; in the 2M + 10 example, frame 2 gets 10 bytes, moved
        // from header + 2M to 2(M + header) + header.
        const qsizetype length = std::min(maxBody, body - f * maxBody);
        if (f > 0)
            std::memmove(data + f * (maxBody + header) + header, data + header + f * maxBody,
                         size_t(length));
        // The "more" flag is set on every frame but the last.
        const auto h = WireCodec::frameHeader(kind, std::uint32_t(length), f + 1 < frames);
        std::memcpy(data + f * (maxBody + header), h.data(), h.size());
    }
}

} // namespace server::protocol
