/*
 * Holds the numbers of one block as a bitmap of 64-bit words and converts it to and from a compact
 * stored form. Callers add stored forms with addBytes, combine blocks with intersect, then read
 * the result back with bytes or appendNumbers.
 */
#include "BlockBitmap.h"

#include <QtEndian>
#include <bit>

namespace server::store {

bool BlockBitmap::addBytes(QByteArrayView bytes)
{
    // Input of exactly BitmapBytes bytes is read as the bitmap itself. This never clashes with the
    // list form, because bytes() writes a list only when it is shorter than BitmapBytes.
    if (bytes.size() == BitmapBytes) {
        for (size_t i = 0; i < m_words.size(); ++i)
            m_words[i] |= qFromLittleEndian<std::uint64_t>(bytes.data() + i * 8);
        return true;
    }
    if (bytes.size() % 2 != 0 || bytes.size() > BitmapBytes)
        return false;
    // Each pair of bytes is one little-endian 16-bit offset. The modulo keeps a value of 32768 or
    // more inside the block.
    for (qsizetype i = 0; i < bytes.size(); i += 2)
        set(qFromLittleEndian<std::uint16_t>(bytes.data() + i) % Size);
    return true;
}

void BlockBitmap::intersect(const BlockBitmap& other)
{
    for (size_t i = 0; i < m_words.size(); ++i)
        m_words[i] &= other.m_words[i];
}

int BlockBitmap::count() const
{
    int n = 0;
    for (const std::uint64_t w : m_words)
        n += std::popcount(w);
    return n;
}

QByteArray BlockBitmap::bytes() const
{
    const int n = count();
    // The list form is used while it is shorter. Here the bitmap is 4096 bytes, so up to 2047
    // numbers are written as offsets and 2048 or more as the bitmap.
    if (n * 2 < BitmapBytes) {
        QByteArray out(n * 2, Qt::Uninitialized);
        char* at = out.data();
        for (size_t i = 0; i < m_words.size(); ++i) {
            // w &= w - 1 clears the lowest set bit, and countr_zero gives its position. Offsets
            // therefore come out in ascending order.
            for (std::uint64_t w = m_words[i]; w != 0; w &= w - 1) {
                qToLittleEndian<std::uint16_t>(std::uint16_t(i * 64 + size_t(std::countr_zero(w))),
                                               at);
                at += 2;
            }
        }
        return out;
    }
    QByteArray out(BitmapBytes, Qt::Uninitialized);
    for (size_t i = 0; i < m_words.size(); ++i)
        qToLittleEndian<std::uint64_t>(m_words[i], out.data() + i * 8);
    return out;
}

void BlockBitmap::appendNumbers(int block, std::vector<int>& out) const
{
    // Offset 5 in block 2 gives the stock number 2 * 32768 + 5 = 65541.
    const int base = block * Size;
    for (size_t i = 0; i < m_words.size(); ++i) {
        for (std::uint64_t w = m_words[i]; w != 0; w &= w - 1)
            out.push_back(base + int(i * 64) + std::countr_zero(w));
    }
}

} // namespace server::store
