/*
 * Provides the standard file chooser and the install/current switch: current returns the installed
 * chooser if there is one, otherwise a static chooser built on QFileDialog. Both dialog methods
 * turn the program's pipe-separated filter into Qt name filters and set the dialog mode. They
 * share run, which sizes the dialog, fits the file list's columns and returns the first selected
 * path, or an empty string when cancelled.
 */
#include "SaveFileChooser.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QStringList>
#include <QTreeView>

namespace ui {

namespace {

/// The standard save dialog of the platform.
class DialogChooser : public SaveFileChooser
{
public:
    QString chooseSaveFile(QWidget* parent, const QString& filter,
                           const QString& defaultSuffix) override
    {
        QFileDialog dialog(parent, QStringLiteral("Kaydet"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // nameFilters joins the pairs with ";;", so splitting on it gives one name filter per
        // caption and pattern pair.
        dialog.setNameFilters(nameFilters(filter).split(QStringLiteral(";;")));
        dialog.setDefaultSuffix(defaultSuffix);
        return run(dialog);
    }

    QString chooseOpenFile(QWidget* parent, const QString& filter) override
    {
        QFileDialog dialog(parent, QStringLiteral("Aç"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(nameFilters(filter).split(QStringLiteral(";;")));
        return run(dialog);
    }

private:
    static QString run(QFileDialog& dialog)
    {
        // Wide enough for the file list's columns (name, size, kind, date), which fit their
        // contents, the name taking what is left.
        const QScreen* screen = dialog.screen();
        // 860×520, reduced to the screen's available size on a smaller screen.
        dialog.resize(screen ? QSize(860, 520).boundedTo(screen->availableSize())
                             : QSize(860, 520));
        // When the dialog has no tree view, findChild returns null and the columns keep Qt's
        // sizing.
        if (auto* files = dialog.findChild<QTreeView*>()) {
            files->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
            files->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().front();
    }
};

SaveFileChooser* installed = nullptr;

} // namespace

void SaveFileChooser::install(SaveFileChooser* chooser)
{
    installed = chooser;
}

SaveFileChooser& SaveFileChooser::current()
{
    static DialogChooser standard;
    return installed ? *installed : standard;
}

QString SaveFileChooser::nameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Reads the parts in pairs, and a trailing caption without a pattern is dropped;
    // "Excel|*.xls|CSV|*.csv" gives "Excel (*.xls);;CSV (*.csv)".
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    return filters.join(QStringLiteral(";;"));
}

} // namespace ui
