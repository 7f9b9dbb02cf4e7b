/*
 * Builds benchmark search texts from the deterministic demo catalogue in three steps. candidates
 * draws items with a fixed-seed generator and turns each into one code, one OEM and one name text.
 * count scans every catalogue item once to find how many items each text matches, where each word
 * of the text must start some search word of the item. make then keeps, in candidate order, texts
 * whose count lies in MinHits..MaxHits, up to perKind of each kind.
 */
#include "SearchTextMaker.h"

#include "StockGenerator.h"
#include "StockItems.h"
#include "StockSearch.h"

#include <QHash>
#include <algorithm>
#include <random>

using server::demo::StockGenerator;
using server::store::StockItems;
using server::store::StockSearch;

namespace {

constexpr int MinHits = 5;
constexpr int MaxHits = 100;
/// Brand, the model's own name ("TRANSIT" of "FORD TRANSIT") and the first and last word of
/// the part name ("ENJEKTÖR SET", "FREN ÖN").
QString nameText(const QVariantList& row)
{
    // value(1, first()) takes the model's second word, or its only word when it has one.
    const QStringList model = row[StockGenerator::Model].toString().split(u' ');
    const QStringList part = row[StockGenerator::Adi].toString().split(u' ');
    QStringList words{row[StockGenerator::Marka].toString(), model.value(1, model.first()),
                      part.first()};
    if (part.size() > 1)
        words << part.last();
    return words.join(u' ');
}

} // namespace

SearchTextMaker::SearchTextMaker(int items) : m_items(items) {}

std::vector<SearchTextMaker::Text> SearchTextMaker::make(int perKind)
{
    // Passing perKind * 3 gives candidates three times as many texts of each kind as wanted, so
    // enough survive the hit filter. Each candidate round yields one text of every kind.
    std::vector<Text> texts = candidates(perKind * 3);
    count(texts);
    std::vector<Text> out;
    int taken[3] = {0, 0, 0};
    for (Text& t : texts) {
        int& n = taken[int(t.kind)];
        // Texts outside the range are dropped, so out can hold fewer than perKind of a kind.
        if (t.hits >= MinHits && t.hits <= MaxHits && n < perKind) {
            ++n;
            out.push_back(std::move(t));
        }
    }
    return out;
}

std::vector<SearchTextMaker::Text> SearchTextMaker::candidates(int perKind) const
{
    // The fixed seed makes a given catalogue size yield the same texts on every run.
    std::mt19937 rng(4711);
    std::uniform_int_distribution<int> item(1, m_items);
    std::vector<Text> out;
    for (int i = 0; i < perKind; ++i) {
        const QVariantList row = StockGenerator::row(item(rng));
        const QString code = row[StockGenerator::FinishKod].toString();
        // Drops the code's last character, so the text is a shortened code.
        out.push_back({Kind::Code, code.left(code.size() - 1)});
        // Five digits of an OEM number find about fifty items, six about five.
        const QString oem = row[i % 2 ? StockGenerator::OemNo : StockGenerator::Oem1].toString();
        out.push_back({Kind::Oem, oem.left(i % 2 ? 5 : 6)});
        const QString name = nameText(row);
        // Rounds 0, 4, 8 and so on give the name in lower case, so a quarter of the name texts are
        // lower case.
        out.push_back({Kind::Name, i % 4 == 0 ? name.toLower() : name});
    }
    return out;
}

void SearchTextMaker::count(std::vector<Text>& texts) const
{
    // Posting lists of the words the texts ask for: the items with a search word that
    // starts with the word.
    QHash<QString, int> index;
    // These are the distinct word lengths asked for, so each item word only needs its prefixes of
    // those lengths looked up rather than every prefix.
    std::vector<int> lengths;
    for (const Text& t : texts) {
        for (const QString& w : StockSearch::words(t.text)) {
            if (!index.contains(w))
                index.insert(w, int(index.size()));
            if (std::find(lengths.begin(), lengths.end(), w.size()) == lengths.end())
                lengths.push_back(int(w.size()));
        }
    }
    std::vector<std::vector<int>> items(size_t(index.size()));
    // Holds the posting lists this item has already joined, so an item with several words sharing
    // a prefix enters that list once.
    std::vector<int> seen;
    // Items are visited in ascending n, so every posting list comes out sorted, which
    // set_intersection below requires.
    for (int n = 1; n <= m_items; ++n) {
        seen.clear();
        const QVariantList row = StockGenerator::row(n);
        const QString words = StockItems::searchText(StockGenerator::searchTexts(row));
        for (const QString& word : words.split(u' ')) {
            for (const int length : lengths) {
                if (length > word.size())
                    continue;
                const auto it = index.constFind(word.left(length));
                if (it != index.constEnd() &&
                    std::find(seen.begin(), seen.end(), *it) == seen.end()) {
                    seen.push_back(*it);
                    items[size_t(*it)].push_back(n);
                }
            }
        }
    }
    for (Text& t : texts) {
        std::vector<int> hits;
        bool first = true;
        for (const QString& w : StockSearch::words(t.text)) {
            // Every word of every text was put in the index in the first pass, so the lookup
            // always finds it.
            const std::vector<int>& list = items[size_t(index.value(w))];
            if (first) {
                hits = list;
                first = false;
                continue;
            }
            std::vector<int> both;
            // Intersects with the lists of the later words. For example, lists {3, 8, 12} and {8,
            // 12, 40} give {8, 12}, so the text has 2 hits. A text with no words keeps an empty
            // list and 0 hits.
            std::set_intersection(hits.begin(), hits.end(), list.begin(), list.end(),
                                  std::back_inserter(both));
            hits.swap(both);
        }
        t.hits = int(hits.size());
    }
}
