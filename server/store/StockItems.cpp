/*
 * Writes stock rows and keeps their search words in step: ARAMA is computed from the searchable
 * columns, and each add, change or remove runs in one write transaction together with
 * SearchIndex::changeItem, given the old and the new search text. Column names from callers are
 * spliced into the SQL, so checkNames admits only upper-case identifiers and refuses ARAMA, which
 * only this code sets.
 */
#include "StockItems.h"

#include "Database.h"
#include "SearchIndex.h"
#include "ServerError.h"
#include "TextFold.h"

#include <QRegularExpression>
#include <optional>

namespace server::store {

namespace {

/// Column names go into the SQL text, so only plain names are taken.
void checkNames(const QVariantHash& columns)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        // Example: "MARKA" and "OEM_1" pass, while "marka", "1X" and "ADI; DROP" throw.
        if (!plain.match(it.key()).hasMatch() || it.key() == u"ARAMA")
            throw ServerError(QStringLiteral("Geçersiz stok sütunu: %1").arg(it.key()));
    }
}

/// The item's searchable columns and search words as stored, or nothing without the item.
std::optional<QVariantHash> storedSearchColumns(Database& db, int stokno)
{
    SqlStatement s = db.query(QStringLiteral("SELECT ARAMA, %1 FROM STOK WHERE STOKNO = ?")
                                  .arg(StockItems::searchColumns().join(QStringLiteral(", "))),
                              {stokno});
    // No row means no such item, which change and remove report as false.
    if (!s.next())
        return std::nullopt;
    QVariantHash out;
    out.insert(QStringLiteral("ARAMA"), s.value(u"ARAMA"));
    for (const QString& c : StockItems::searchColumns())
        out.insert(c, s.value(c));
    return out;
}

QString searchTextOf(const QVariantHash& columns)
{
    QStringList texts;
    for (const QString& c : StockItems::searchColumns())
        texts << columns.value(c).toString();
    return StockItems::searchText(texts);
}

} // namespace

const QStringList& StockItems::searchColumns()
{
    static const QStringList columns{
        QStringLiteral("FINISHKOD"), QStringLiteral("BARKOD"),     QStringLiteral("ADI"),
        QStringLiteral("OEMNO"),     QStringLiteral("OEM1"),       QStringLiteral("OEM2"),
        QStringLiteral("OEM3"),      QStringLiteral("OEM4"),       QStringLiteral("MARKA"),
        QStringLiteral("MODEL"),     QStringLiteral("URETICIKODU")};
    return columns;
}

QString StockItems::searchText(const QStringList& texts)
{
    return TextFold::words(texts.join(u' ')).join(u' ');
}

void StockItems::add(Database& db, const QVariantHash& columns)
{
    checkNames(columns);
    const QString text = searchTextOf(columns);
    QStringList names = columns.keys();
    QVariantList values;
    for (const QString& n : names)
        values << columns.value(n);
    // ARAMA is appended after the caller's columns, so the values list stays in the same order as
    // the names.
    names << QStringLiteral("ARAMA");
    values << text;
    db.writeTransaction([&] {
        // One placeholder per name: the first `?` is written out and the rest repeated, so three
        // columns plus ARAMA give "?, ?, ?, ?".
        db.exec(QStringLiteral("INSERT INTO STOK (%1) VALUES (?%2)")
                    .arg(names.join(QStringLiteral(", ")),
                         QStringLiteral(", ?").repeated(names.size() - 1)),
                values);
        // The old text is empty because the item is new.
        SearchIndex::changeItem(db, columns.value(QStringLiteral("STOKNO")).toInt(), {}, text);
    });
}

bool StockItems::change(Database& db, int stokno, const QVariantHash& columns)
{
    checkNames(columns);
    if (columns.contains(QStringLiteral("STOKNO")))
        throw ServerError(QStringLiteral("Stok numarası değiştirilemez"));
    bool found = false;
    db.writeTransaction([&] {
        std::optional<QVariantHash> stored = storedSearchColumns(db, stokno);
        if (!stored)
            return;
        found = true;
        const QString oldText = stored->value(QStringLiteral("ARAMA")).toString();
        // Laying the changed columns over the stored ones lets the new search text keep the words
        // of columns left unchanged; changing only MARKA keeps ADI's words.
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            stored->insert(it.key(), it.value());
        const QString newText = searchTextOf(*stored);
        QStringList assignments;
        QVariantList values;
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            assignments << it.key() + QStringLiteral(" = ?");
            values << it.value();
        }
        assignments << QStringLiteral("ARAMA = ?");
        // The values follow the SET order, and stokno comes last for the WHERE placeholder.
        values << newText << stokno;
        db.exec(QStringLiteral("UPDATE STOK SET %1 WHERE STOKNO = ?")
                    .arg(assignments.join(QStringLiteral(", "))),
                values);
        SearchIndex::changeItem(db, stokno, oldText, newText);
    });
    return found;
}

bool StockItems::remove(Database& db, int stokno)
{
    bool found = false;
    db.writeTransaction([&] {
        const std::optional<QVariantHash> stored = storedSearchColumns(db, stokno);
        if (!stored)
            return;
        found = true;
        db.exec(QStringLiteral("DELETE FROM STOK WHERE STOKNO = ?"), {stokno});
        // The stored ARAMA goes in as the old text with an empty new text, since the item no
        // longer exists.
        SearchIndex::changeItem(db, stokno, stored->value(QStringLiteral("ARAMA")).toString(), {});
    });
    return found;
}

} // namespace server::store
