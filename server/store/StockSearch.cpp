/*
 * Helpers for the stock search: they turn a text into at most four search words, find stock
 * numbers through SearchIndex, build the statement that reads those rows, and build the stop
 * callback a StatementWatch polls.
 */
#include "StockSearch.h"

#include "Database.h"
#include "SearchIndex.h"
#include "TextFold.h"

namespace server::store {

std::function<QString()> StockSearch::stopReason(std::chrono::milliseconds limit,
                                                 std::function<bool()> clientGone)
{
    // The deadline is fixed when the callback is made, so the limit counts from this call and not
    // from the start of a statement.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    return [deadline, limit, clientGone = std::move(clientGone)] {
        // A gone client is checked first, so its message takes precedence over the timeout's.
        if (clientGone && clientGone())
            return QStringLiteral("Arama iptal edildi: istemci bağlantıyı kapattı");
        if (std::chrono::steady_clock::now() < deadline)
            return QString();
        // The limit is shown in seconds: 10000 ms gives 10.
        return QStringLiteral("Arama %1 saniyede bitmediği için durduruldu. Lütfen aramayı "
                              "daraltın: daha çok kelime ya da daha uzun bir kod yazın.")
            .arg(double(limit.count()) / 1000);
    };
}

QStringList StockSearch::words(const QString& text)
{
    return TextFold::searchWords(text).mid(0, MaxWords);
}

std::vector<int> StockSearch::find(Database& db, const QString& text)
{
    return SearchIndex::find(db, words(text));
}

QString StockSearch::rowsSql(Database& db, const QString& selectList)
{
    return db.dialect().selectByNumbers(selectList, QStringLiteral("STOK"),
                                        QStringLiteral("STOKNO"));
}

QVariantList StockSearch::numbersBind(Database& db, const std::vector<int>& numbers)
{
    return {db.dialect().numberList(numbers)};
}

} // namespace server::store
