#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace server::store {

class Database;

/// The stock search index, table STOK_DIZIN: for every key and every block of stock numbers
/// (BlockBitmap) the numbers of the items that carry it. The keys of an item are every
/// prefix of one to `PrefixKeyLength` letters of its search words and its longer words
/// whole, so that a search word finds its items with one key, or with the range of whole
/// words that start with it. A search intersects the words' sets block by block, from the
/// rarest word on.
///
/// Items are written through StockItems, which keeps the index in step with STOK in the
/// same transaction.
class SearchIndex
{
public:
    static constexpr int PrefixKeyLength = 4;

    /// The stock numbers, in ascending order, of the items where every one of `words`
    /// (folded, as TextFold::searchWords gives them) starts one of their search words.
    static std::vector<int> find(Database& db, const QStringList& words);

    /// Moves an item from the keys of its old search words to those of its new ones (as
    /// stored in STOK.ARAMA; empty for an item added or removed), inside the transaction
    /// that writes the item.
    static void changeItem(Database& db, int stokno, const QString& oldText,
                           const QString& newText);

    /// Fills the empty index from STOK.ARAMA of every item, block by block; much faster
    /// than adding the items one by one, for the bulk load.
    static void build(Database& db);

    /// The keys of a text of search words.
    static QStringList keys(const QString& searchText);
};

} // namespace server::store
