#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <vector>

namespace server::store {

/// The stock numbers of one block of `Size` consecutive numbers that carry a search word,
/// as one bit per number. Stored as a sorted list of 16-bit offsets while that is shorter,
/// else as the bitmap itself (`bytes`, `addBytes`).
class BlockBitmap
{
public:
    static constexpr int Size = 32768;
    static constexpr int BitmapBytes = Size / 8;

    static int blockOf(int stokno) { return stokno >> 15; }
    static int offsetOf(int stokno) { return int(stokno & (Size - 1)); }

    void set(int offset) { m_words[size_t(offset) / 64] |= bit(offset); }
    void reset(int offset) { m_words[size_t(offset) / 64] &= ~bit(offset); }
    bool test(int offset) const { return m_words[size_t(offset) / 64] & bit(offset); }
    /// Adds the numbers of a stored form; false when the bytes are not one.
    bool addBytes(QByteArrayView bytes);
    void intersect(const BlockBitmap& other);
    int count() const;
    bool isEmpty() const { return count() == 0; }
    /// The stored form: the offsets while fewer than BitmapBytes / 2, else the bitmap.
    QByteArray bytes() const;
    /// Appends the stock numbers of block `block`, in ascending order.
    void appendNumbers(int block, std::vector<int>& out) const;

private:
    static std::uint64_t bit(int offset) { return std::uint64_t(1) << (offset % 64); }

    std::array<std::uint64_t, Size / 64> m_words{};
};

} // namespace server::store
