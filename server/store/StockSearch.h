#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <chrono>
#include <functional>
#include <vector>

namespace server::store {

class Database;

/// The stock search: the items whose search words (codes, barcode, name, brand, model, OEM
/// numbers) are each started by one of the words of a text, Turkish letters and punctuation
/// folded. The items are found in the search index, then read by their numbers.
class StockSearch
{
public:
    /// More words than this narrow the result no further in practice; the rest is ignored.
    static constexpr int MaxWords = 4;
    /// A search that has not ended by then is stopped and the caller told so.
    static constexpr std::chrono::seconds TimeLimit{10};

    /// What stops a search (StatementWatch): `clientGone` answering true, or `limit` passing
    /// from now; each with its message to the caller.
    static std::function<QString()> stopReason(std::chrono::milliseconds limit,
                                               std::function<bool()> clientGone);
    /// The words a search text asks for, at most MaxWords.
    static QStringList words(const QString& text);
    /// The stock numbers of the items the text finds, ascending; none for a text without
    /// words.
    static std::vector<int> find(Database& db, const QString& text);
    /// A statement that reads `selectList` (over STOK aliased `s`) of the items with the
    /// stock numbers bound by `numbersBind`, in ascending stock-number order.
    static QString rowsSql(Database& db, const QString& selectList);
    static QVariantList numbersBind(Database& db, const std::vector<int>& numbers);
};

} // namespace server::store
