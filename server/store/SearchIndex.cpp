/*
 * Reads and maintains STOK_DIZIN, where each row holds a BlockBitmap's bytes for one key and one
 * block of stock numbers. find fetches every word's blocks in one UNION ALL query and intersects
 * them block by block, starting from the rarest word. changeItem rewrites only the keys that
 * differ between the old and new text. build fills the index one STOK block at a time through
 * BatchInsert.
 */
#include "SearchIndex.h"

#include "BatchInsert.h"
#include "BlockBitmap.h"
#include "Database.h"
#include "InternalError.h"
#include "TextFold.h"

#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <map>

namespace server::store {

namespace {

/// A word's items, block by block.
using BlockSets = std::map<int, BlockBitmap>;

/// The items of each search word, in one statement (one round trip to a database server):
/// one key for a short word, else the range of the whole words it starts.
std::vector<BlockSets> itemsOf(Database& db, const QStringList& words)
{
    QStringList parts;
    QVariantList binds;
    for (int i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        // W tags each row with its word's position in sets; e.g. "ka" is looked up as one key,
        // while "kalem", longer than PrefixKeyLength, is looked up as the range from itself to
        // prefixEnd("kalem").
        const QString select =
            QStringLiteral("SELECT %1 AS W, BLOK, STOKLAR FROM STOK_DIZIN WHERE ").arg(i);
        if (word.size() <= SearchIndex::PrefixKeyLength) {
            parts << select + QStringLiteral("KELIME = ?");
            binds << word;
        } else {
            parts << select + QStringLiteral("KELIME >= ? AND KELIME < ?");
            binds << word << TextFold::prefixEnd(word);
        }
    }
    std::vector<BlockSets> sets(size_t(words.size()));
    if (words.isEmpty())
        return sets;
    db.readRows(parts.join(QStringLiteral(" UNION ALL ")), binds, [&sets](auto& rows) {
        while (rows.next()) {
            const auto bytes = rows.bytes(2);
            // A long word's range can hold several whole words in one block, so addBytes merges
            // their rows into one bitmap; a false return is reported as a corrupt index.
            if (!sets.at(size_t(rows.toInt(0)))[rows.toInt(1)].addBytes(bytes))
                throw InternalError(QStringLiteral("Arama dizini bozuk (STOK_DIZIN)"));
        }
    });
    return sets;
}

qint64 countOf(const BlockSets& sets)
{
    qint64 n = 0;
    for (const auto& [block, set] : sets)
        n += set.count();
    return n;
}

/// Sets or clears the item's bit under each of `keys`.
void setItem(Database& db, int stokno, const QStringList& keys, bool present)
{
    const int block = BlockBitmap::blockOf(stokno);
    for (const QString& key : keys) {
        BlockBitmap set;
        bool stored = false;
        {
            SqlStatement s = db.query(QStringLiteral("SELECT STOKLAR FROM STOK_DIZIN "
                                                     "WHERE KELIME = ? AND BLOK = ?"),
                                      {key, block});
            // stored is true only when a row exists and its bytes were read, and it picks UPDATE
            // over INSERT below.
            stored = s.next() && set.addBytes(s.bytes(0));
        }
        if (present)
            set.set(BlockBitmap::offsetOf(stokno));
        else
            set.reset(BlockBitmap::offsetOf(stokno));
        // A bitmap left empty removes the row rather than storing an empty set.
        if (set.isEmpty())
            db.exec(QStringLiteral("DELETE FROM STOK_DIZIN WHERE KELIME = ? AND BLOK = ?"),
                    {key, block});
        else if (stored)
            db.exec(QStringLiteral("UPDATE STOK_DIZIN SET STOKLAR = ? "
                                   "WHERE KELIME = ? AND BLOK = ?"),
                    {set.bytes(), key, block});
        else
            db.exec(QStringLiteral("INSERT INTO STOK_DIZIN (KELIME, BLOK, STOKLAR) "
                                   "VALUES (?, ?, ?)"),
                    {key, block, set.bytes()});
    }
}

QStringList without(const QStringList& keys, const QStringList& others)
{
    QStringList out;
    for (const QString& k : keys) {
        // Both lists come sorted and deduplicated from keys, as binary_search needs.
        if (!std::binary_search(others.begin(), others.end(), k))
            out << k;
    }
    return out;
}

/// The stored form of a block's offsets, given in ascending order.
QByteArray storedForm(const std::vector<quint16>& offsets)
{
    // A sparse block is stored as little-endian 16-bit offsets, two bytes per item, while that is
    // shorter than the full bitmap; e.g. three items take 6 bytes.
    if (offsets.size() * 2 < size_t(BlockBitmap::BitmapBytes)) {
        QByteArray out(qsizetype(offsets.size() * 2), Qt::Uninitialized);
        for (size_t i = 0; i < offsets.size(); ++i)
            qToLittleEndian<quint16>(offsets[i], out.data() + i * 2);
        return out;
    }
    BlockBitmap set;
    for (const quint16 offset : offsets)
        set.set(offset);
    return set.bytes();
}

} // namespace

QStringList SearchIndex::keys(const QString& searchText)
{
    QStringList out;
    for (const QString& word : searchText.split(u' ', Qt::SkipEmptyParts)) {
        // E.g. "kalem" gives k, ka, kal, kale and kalem; "su" gives s and su.
        for (int n = 1; n <= std::min(int(word.size()), PrefixKeyLength); ++n)
            out << word.left(n);
        if (word.size() > PrefixKeyLength)
            out << word;
    }
    // Sorting and deduplicating keeps each shared prefix once and lets without use binary search.
    out.sort();
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<int> SearchIndex::find(Database& db, const QStringList& words)
{
    const std::vector<BlockSets> sets = itemsOf(db, words);
    std::vector<int> found;
    if (sets.empty())
        return found;
    std::vector<int> counts;
    for (const BlockSets& s : sets)
        counts.push_back(countOf(s));
    std::vector<size_t> order(sets.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // The rarest word's blocks drive the loop, so the fewest blocks are visited; a block absent
    // from any other word yields nothing.
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return counts[a] < counts[b]; });
    for (auto& [block, rarest] : sets[order.front()]) {
        BlockBitmap items = rarest;
        for (size_t k = 1; k < order.size() && !items.isEmpty(); ++k) {
            const BlockSets& other = sets[order[k]];
            const auto it = other.find(block);
            if (it == other.end()) {
                items = BlockBitmap();
                break;
            }
            items.intersect(it->second);
        }
        items.appendNumbers(block, found);
    }
    return found;
}

void SearchIndex::changeItem(Database& db, int stokno, const QString& oldText,
                             const QString& newText)
{
    // On PostgreSQL the exclusive lock keeps concurrent changeItem calls from interleaving their
    // read-modify-write of one key and block.
    const QString lock = db.dialect().lockForWriting(QStringLiteral("STOK_DIZIN"));
    if (!lock.isEmpty())
        db.execDirect(lock);
    const QStringList before = keys(oldText);
    const QStringList after = keys(newText);
    // Removed keys clear the item's bit and added keys set it; keys found in both texts are left
    // alone.
    setItem(db, stokno, without(before, after), false);
    setItem(db, stokno, without(after, before), true);
}

void SearchIndex::build(Database& db)
{
    int first = 0;
    int last = -1;
    {
        SqlStatement range =
            db.query(QStringLiteral("SELECT MIN(STOKNO) AS ILK, MAX(STOKNO) AS SON FROM STOK"));
        // MIN is null on an empty STOK, which leaves last at -1, below first, so no block is read.
        if (range.next() && !range.value(u"ILK").isNull()) {
            first = BlockBitmap::blockOf(range.toInt(u"ILK"));
            last = BlockBitmap::blockOf(range.toInt(u"SON"));
        }
    }
    BatchInsert rows(db, QStringLiteral("STOK_DIZIN"), QStringLiteral("KELIME, BLOK, STOKLAR"),
                     256);
    for (int block = first; block <= last; ++block) {
        // Each block is read whole before its rows are written: a connection reads one
        // statement at a time.
        QHash<QString, std::vector<quint16>> offsets;
        db.readRows(QStringLiteral("SELECT STOKNO, ARAMA FROM STOK "
                                   "WHERE STOKNO >= ? AND STOKNO < ? ORDER BY STOKNO"),
                    {qint64(block) * BlockBitmap::Size, qint64(block + 1) * BlockBitmap::Size},
                    [&offsets](auto& items) {
                        while (items.next()) {
                            const auto offset = quint16(BlockBitmap::offsetOf(items.toInt(0)));
                            for (const QString& key : keys(QString::fromUtf8(items.utf8(1))))
                                offsets[key].push_back(offset);
                        }
                    });
        // ORDER BY STOKNO makes each key's offsets ascending, as storedForm requires, and an
        // item's keys are distinct, so no offset repeats.
        for (auto it = offsets.cbegin(); it != offsets.cend(); ++it)
            rows.add({it.key(), block, storedForm(it.value())});
    }
    rows.flush();
}

} // namespace server::store
