/*
 * Builds an HTML text document of a grid for printing and shows it in the print preview.
 * document() registers the logo image under the name the header's img tag uses and sets a small
 * default font. It then joins the header with the title, timestamp and lines, the table of the
 * grid's ordered rows over its visible text columns, and the right-aligned totals. preview()
 * builds the document, hands it to the current print preview, and destroys it when the call
 * returns.
 */
#include "GridPrint.h"

#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DataSetModel.h"
#include "PrintPreview.h"
#include "RowValues.h"
#include "UiPictures.h"

#include <QDateTime>
#include <QTextDocument>
#include <QUrl>

namespace ui {

namespace {

// The name shown at the top right of every printed header.
const QString CompanyName = QStringLiteral("Oto Korvel");

/// The text a cell prints: the caption of a flag or status, else the shown text.
QString cellText(const GridColumn& column, const RowValues& row)
{
    // A column with value captions prints the caption of the cell's integer value; a value with no
    // caption falls back to the displayed text.
    if (!column.valueCaptions.isEmpty()) {
        const int value = row.value(column.fieldName).toInt();
        if (column.valueCaptions.contains(value))
            return column.valueCaptions.value(value);
    }
    return row.displayText(column.fieldName);
}

bool isNumeric(const GridColumn& column)
{
    // Right-aligned columns count as numeric for printing.
    return column.alignment & Qt::AlignRight;
}

QString header(const QString& title, const QStringList& lines)
{
    // The timestamp is the time the document is built, written as day.month.year hours:minutes.
    QString html = QStringLiteral("<table width='100%'><tr><td><img src='logo' height='50'></td>"
                                  "<td align='right'><b>%1</b><br>%2</td></tr></table>")
                       .arg(CompanyName.toHtmlEscaped(),
                            QLocale().toString(QDateTime::currentDateTime(),
                                               QStringLiteral("dd.MM.yyyy HH:mm")));
    html += QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped());
    // Each line is HTML-escaped and ends with a break, so a character such as '<' in a name prints
    // as typed.
    for (const QString& line : lines)
        html += line.toHtmlEscaped() + QStringLiteral("<br>");
    return html;
}

/// The attributes of a printed cell: amounts on the right, and numbers and dates kept on
/// one line, since a break inside them would misstate the value.
QString cellAttributes(const DataGrid& grid, int column)
{
    QString attributes;
    if (isNumeric(grid.columns()[column]))
        attributes += QStringLiteral(" align='right'");
    if (grid.model()->showsFigures(column))
        attributes += QStringLiteral(" style='white-space:nowrap'");
    return attributes;
}

QString table(const DataGrid& grid)
{
    QList<int> columns;
    for (int c : grid.visibleColumns()) {
        if (!grid.columns()[c].fieldName.isEmpty()) // a drawn column has no text to print
            columns << c;
    }
    QString html = QStringLiteral("<table width='100%' cellspacing='0' cellpadding='3' "
                                  "border='1' style='border-collapse:collapse'><tr>");
    for (int c : columns)
        html += QStringLiteral("<th bgcolor='#3d414a'><font color='white'>%1</font></th>")
                    .arg(grid.columns()[c].headerText().toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (int row : grid.orderedRows()) {
        // Each row's values are fetched once and shared by all its cells.
        const RowValues values = grid.rowValues(row);
        html += QStringLiteral("<tr>");
        for (int c : columns)
            html += QStringLiteral("<td%1>%2</td>")
                        .arg(cellAttributes(grid, c),
                             cellText(grid.columns()[c], values).toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString totalsTable(const QList<GridPrint::Total>& totals)
{
    // With no totals nothing is added, not even the spacing break.
    if (totals.isEmpty())
        return {};
    QString html = QStringLiteral("<br><table align='right' cellpadding='2'>");
    for (const GridPrint::Total& t : totals)
        html += QStringLiteral("<tr><td>%1</td><td align='right'><b>%2</b></td></tr>")
                    .arg(t.first.toHtmlEscaped(), t.second.toHtmlEscaped());
    return html + QStringLiteral("</table>");
}

} // namespace

std::unique_ptr<QTextDocument> GridPrint::document(const DataGrid& grid, const QString& title,
                                                   const QStringList& lines,
                                                   const QList<Total>& totals)
{
    auto document = std::make_unique<QTextDocument>();
    document->setMetaInformation(QTextDocument::DocumentTitle, title);
    // The resource URL 'logo' matches the src of the header's img tag.
    document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo")),
                          UiPictures::logo().toImage());
    // Every printed text uses an 8-point default font.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    document->setDefaultFont(font);
    document->setHtml(header(title, lines) + QStringLiteral("<br>") + table(grid) +
                      totalsTable(totals));
    return document;
}

void GridPrint::preview(QWidget* parent, const DataGrid& grid, const QString& title,
                        const QStringList& lines, const QList<Total>& totals)
{
    const std::unique_ptr<QTextDocument> doc = document(grid, title, lines, totals);
    PrintPreview::current().preview(parent, *doc, title);
}

} // namespace ui
