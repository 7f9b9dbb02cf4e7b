#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ui {

/// Reads the cells of an Excel workbook (.xlsx): the first worksheet, row by row, each cell
/// as the text Excel shows for a plain value (shared and inline strings, numbers as
/// written in the file). Rows and cells left out of the file come back empty, so a cell
/// keeps its column. Nothing when the file is no workbook.
class XlsxReader
{
public:
    static std::optional<QList<QStringList>> firstSheet(const QString& path);
};

} // namespace ui
