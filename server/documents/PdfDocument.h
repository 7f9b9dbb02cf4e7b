#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QTextCursor;

namespace server::documents {

/// The one layout of every PDF the server writes (receipts, reports): a title, lines of text
/// and tables on A4 pages, laid out as a text document. Columns whose cells are all numbers
/// or amounts are right-aligned and never broken; a table's header row is repeated at the top
/// of every page it runs onto; a page number stands at the foot of each page.
class PdfDocument
{
public:
    explicit PdfDocument(QString title);

    void addLine(const QString& text, bool bold = false);
    void addTable(const QStringList& headers, const QList<QStringList>& rows);
    QByteArray render() const;

private:
    struct Block
    {
        QStringList lines; // a line of text: one entry; a table: its header
        QList<QStringList> rows;
        bool bold = false;
        bool table = false;
    };

    void writeTable(QTextCursor& cursor, const Block& table) const;

    QString m_title;
    QList<Block> m_blocks;
};

} // namespace server::documents
