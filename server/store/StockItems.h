#pragma once

#include <QString>
#include <QStringList>
#include <QVariantHash>

namespace server::store {

class Database;

/// Writes stock items so that the search finds them as they are: an item's search words
/// (STOK.ARAMA) are worked out from its searchable columns, and the search index
/// (SearchIndex) changes in the same transaction as the item.
class StockItems
{
public:
    /// The columns an item is found by: codes, barcode, name, brand, model, OEM numbers.
    static const QStringList& searchColumns();
    /// STOK.ARAMA of an item whose searchable columns hold `texts`: its search words
    /// (TextFold::words), blank-separated.
    static QString searchText(const QStringList& texts);

    /// Adds an item; `columns` by name, STOKNO included. One transaction.
    static void add(Database& db, const QVariantHash& columns);
    /// Changes some columns of an item (not STOKNO); false when there is no such item.
    static bool change(Database& db, int stokno, const QVariantHash& columns);
    /// Deletes an item; false when there is no such item.
    static bool remove(Database& db, int stokno);
};

} // namespace server::store
