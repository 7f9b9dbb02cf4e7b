#include "PrintPreview.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>

namespace ui {

namespace {

/// Qt's print preview dialog, landscape: the grids are wide.
class DialogPreview : public PrintPreview
{
public:
    void preview(QWidget* parent, const QTextDocument& document, const QString& title) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setDocName(title);
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setWindowTitle(title);
        // Most of the screen, so that the page is legible and the tool bar shows its print
        // button on a small screen too.
        if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
            dialog.resize(screen->availableSize() * 9 / 10);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&document](QPrinter* p) { document.print(p); });
        dialog.exec();
    }
};

PrintPreview* installed = nullptr;

} // namespace

void PrintPreview::install(PrintPreview* preview)
{
    installed = preview;
}

PrintPreview& PrintPreview::current()
{
    static DialogPreview standard;
    return installed ? *installed : standard;
}

} // namespace ui
