#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

class QTextDocument;
class QWidget;

namespace ui {

class DataGrid;

/// A grid laid out as a document for printing: the company's header with the document's
/// title and lines such as the customer and the date, then the grid's rows as the user sees
/// them (visible columns in their order, the sort and the filters applied), then the totals.
class GridPrint
{
public:
    /// A caption and its value, such as "Genel Toplam:" and "1.234,50".
    using Total = std::pair<QString, QString>;

    static std::unique_ptr<QTextDocument> document(const DataGrid& grid, const QString& title,
                                                   const QStringList& lines,
                                                   const QList<Total>& totals);
    /// The document in the print preview (the seam `PrintPreview`), over `parent`.
    static void preview(QWidget* parent, const DataGrid& grid, const QString& title,
                        const QStringList& lines, const QList<Total>& totals);
};

} // namespace ui
