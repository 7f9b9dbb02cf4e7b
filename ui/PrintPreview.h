#pragma once

#include <QString>

class QTextDocument;
class QWidget;

namespace ui {

/// The seam of printing: the program shows a document in Qt's print preview dialog, from
/// which the user prints it; tests install a preview that keeps the document instead.
class PrintPreview
{
public:
    virtual ~PrintPreview() = default;

    /// Shows `document` for printing, titled `title`, over `parent`; returns when the user
    /// has closed the preview.
    virtual void preview(QWidget* parent, const QTextDocument& document, const QString& title) = 0;

    /// Installs `preview` (not owned; nullptr restores Qt's print preview dialog).
    static void install(PrintPreview* preview);
    static PrintPreview& current();
};

} // namespace ui
