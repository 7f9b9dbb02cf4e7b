/*
 * Collects a title and an ordered list of blocks, each a line of text or a table, and turns them
 * into PDF bytes on demand. addLine and addTable only append to m_blocks. render builds a fresh
 * QTextDocument each time: the title, a line with the current time, then the blocks in insertion
 * order, with tables handed to writeTable. The document is printed through a QPdfWriter into an
 * in-memory buffer, so render writes no files and can be called again after more blocks are added.
 */
#include "PdfDocument.h"

#include <QBuffer>
#include <QDateTime>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace server::documents {

namespace {

constexpr int Dpi = 150;
constexpr qreal MarginMm = 15;

/// A number or an amount as the documents write them: "12.345.678,90", "-3,5 TL", "42".
bool isAmount(const QString& cell)
{
    // Digits and dots, then an optional comma part and an optional " TL": "1.234,50 TL" and "-3"
    // match, "12 adet" does not.
    static const QRegularExpression amount(QStringLiteral("^-?[0-9.]+(,[0-9]+)?( TL)?$"));
    return amount.match(cell).hasMatch();
}

/// Which columns hold nothing but amounts (empty cells aside).
QList<bool> amountColumns(int count, const QList<QStringList>& rows)
{
    // A column starts as an amount column only when there are rows, so a table with headers alone
    // stays left-aligned. One non-empty cell that is not an amount clears its column, and
    // row.value(c) reads a missing cell as empty.
    QList<bool> amounts(count, !rows.isEmpty());
    for (const QStringList& row : rows) {
        for (int c = 0; c < count; ++c) {
            const QString cell = row.value(c);
            if (!cell.isEmpty() && !isAmount(cell))
                amounts[c] = false;
        }
    }
    return amounts;
}

QTextCharFormat textFormat(qreal points, bool bold)
{
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("DejaVu Sans")});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

} // namespace

PdfDocument::PdfDocument(QString title) : m_title(std::move(title)) {}

void PdfDocument::addLine(const QString& text, bool bold)
{
    m_blocks.append({QStringList{text}, {}, bold, false});
}

void PdfDocument::addTable(const QStringList& headers, const QList<QStringList>& rows)
{
    m_blocks.append({headers, rows, true, true});
}

void PdfDocument::writeTable(QTextCursor& cursor, const Block& table) const
{
    // The header decides the column count: extra cells of a row are never written, and missing
    // ones come out empty.
    const int columns = int(table.lines.size());
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setBorder(0.5);
    format.setBorderBrush(Qt::gray);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // One row more than the data, for the header row.
    QTextTable* grid = cursor.insertTable(int(table.rows.size()) + 1, columns, format);
    const QList<bool> amounts = amountColumns(columns, table.rows);
    const auto fill = [&](int row, const QStringList& cells, bool bold) {
        for (int c = 0; c < columns; ++c) {
            QTextCursor cell = grid->cellAt(row, c).firstCursorPosition();
            QTextBlockFormat block;
            block.setAlignment(amounts[c] ? Qt::AlignRight : Qt::AlignLeft);
            // An amount stays on one line: its blank before "TL" does not break.
            if (amounts[c])
                block.setNonBreakableLines(true);
            cell.setBlockFormat(block);
            cell.insertText(cells.value(c), textFormat(8, bold));
        }
    };
    fill(0, table.lines, true);
    for (int r = 0; r < table.rows.size(); ++r)
        fill(r + 1, table.rows[r], false);
    // Leaves the cursor after the table so the next block starts below it.
    cursor.movePosition(QTextCursor::End);
}

QByteArray PdfDocument::render() const
{
    QTextDocument document;
    document.setDocumentMargin(0);
    QTextCursor cursor(&document);
    cursor.insertText(m_title, textFormat(15, true));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Oto Korvel Otomotiv Yedek Parça — ") +
                          QDateTime::currentDateTime().toString(u"dd.MM.yyyy HH:mm"),
                      textFormat(9, false));
    for (const Block& b : m_blocks) {
        cursor.insertBlock();
        if (b.table)
            writeTable(cursor, b);
        else
            cursor.insertText(b.lines.first(), textFormat(9, b.bold));
    }

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                          QPageLayout::Millimeter);
    writer.setResolution(Dpi);
    writer.setTitle(m_title);
    writer.setCreator(QStringLiteral("Oto Korvel B2B"));
    // Printing lays the document out on the writer's pages, repeats the tables' header rows
    // and numbers the pages.
    document.print(&writer);
    return bytes;
}

} // namespace server::documents
