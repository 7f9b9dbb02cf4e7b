/*
 * Builds a GIF89a file: a header with the first frame's size, one shared palette, a loop extension
 * when there are several frames, then per frame a graphic control block, an image descriptor and
 * LZW data cut into sub-blocks. Each frame is mapped onto the shared palette with threshold
 * dithering before lzw compresses it through BitWriter. The first frame's size is written into
 * every image descriptor.
 */
#include "GifEncoder.h"

#include <QList>
#include <vector>

namespace server::documents {

namespace {

// 216 colours of a 6×6×6 cube in steps of 51, then 40 greys from 3 to 237 in steps of 6 to reach
// 256 entries.
QList<QRgb> palette()
{
    QList<QRgb> colours;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                colours << qRgb(r * 51, g * 51, b * 51);
    for (int i = 0; colours.size() < 256; ++i)
        colours << qRgb(i * 6 + 3, i * 6 + 3, i * 6 + 3);
    return colours;
}

// GIF stores 16-bit values little-endian.
void u16(QByteArray& out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

/// Packs variable-width codes least significant bit first, as GIF wants them.
class BitWriter
{
public:
    void write(int code, int bits)
    {
        // New code bits go above the bits still pending; with codes of at most 12 bits and fewer
        // than 8 pending, the 32-bit accumulator never overflows.
        m_acc |= quint32(code) << m_count;
        m_count += bits;
        while (m_count >= 8) {
            m_bytes.append(char(m_acc & 0xff));
            m_acc >>= 8;
            m_count -= 8;
        }
    }
    QByteArray finish()
    {
        // The last partial byte is padded with zero high bits.
        if (m_count > 0)
            m_bytes.append(char(m_acc & 0xff));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_acc = 0;
    int m_count = 0;
};

} // namespace

QByteArray GifEncoder::lzw(const QImage& indexed)
{
    constexpr int MinCodeSize = 8;
    constexpr int Clear = 1 << MinCodeSize;
    // Codes handed out start at 258, so 0 can mark an absent entry.
    std::vector<qint16> next(4096 * 256, 0); // next[code * 256 + byte] = longer code, 0 none
    BitWriter out;
    int codeSize = MinCodeSize + 1;
    // Codes 256 and 257 are the clear and end codes, so new strings start at 258.
    int maxCode = Clear + 1;
    out.write(Clear, codeSize);
    int current = -1;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* line = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            const int k = line[x];
            if (current < 0) {
                current = k;
                continue;
            }
            const qint16 found = next[current * 256 + k];
            if (found) {
                current = found;
                continue;
            }
            out.write(current, codeSize);
            next[current * 256 + k] = qint16(++maxCode);
            // The width grows once a code needs one more bit: assigning 512 moves from 9 to 10
            // bits.
            if (maxCode >= (1 << codeSize))
                ++codeSize;
            // The table is full at 4095, so a clear code is sent and the dictionary and width
            // start over.
            if (maxCode == 4095) {
                out.write(Clear, codeSize);
                std::fill(next.begin(), next.end(), 0);
                codeSize = MinCodeSize + 1;
                maxCode = Clear + 1;
            }
            current = k;
        }
    }
    out.write(current, codeSize);
    out.write(Clear + 1, codeSize);
    return out.finish();
}

QByteArray GifEncoder::encode(const QList<QImage>& frames, int delayCentiseconds)
{
    const QList<QRgb> colours = palette();
    const QSize size = frames.first().size();
    QByteArray out("GIF89a");
    u16(out, size.width());
    u16(out, size.height());
    out.append(char(0xF7)); // global palette of 256 entries
    out.append(char(0));
    out.append(char(0));
    for (QRgb c : colours) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // Frames loop endlessly only when there is more than one.
    if (frames.size() > 1)
        out.append(QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19));
    for (const QImage& frame : frames) {
        out.append(QByteArray("\x21\xF9\x04\x04", 4)); // graphic control: keep previous
        u16(out, delayCentiseconds);
        out.append(QByteArray("\x00\x00", 2));
        out.append(char(0x2C));
        u16(out, 0);
        u16(out, 0);
        u16(out, size.width());
        u16(out, size.height());
        // No local palette and no interlacing; every frame uses the global palette.
        out.append(char(0));
        out.append(char(8)); // LZW minimum code size
        const QByteArray data =
            lzw(frame.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither));
        // Data goes out in sub-blocks of at most 255 bytes, each preceded by its length; a zero
        // byte ends the frame.
        for (qsizetype pos = 0; pos < data.size(); pos += 255) {
            const qsizetype n = std::min<qsizetype>(255, data.size() - pos);
            out.append(char(n));
            out.append(data.constData() + pos, n);
        }
        out.append(char(0));
    }
    out.append(char(0x3B));
    return out;
}

} // namespace server::documents
