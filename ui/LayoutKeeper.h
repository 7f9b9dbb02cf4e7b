#pragma once

#include "SavedLayout.h"

#include <QList>
#include <QObject>

namespace ui {

class DataGrid;

/// Remembers the layouts of a window's grids for one user in one file: `load` puts the
/// saved layouts back, `save` writes them, and every grid gets "Varsayılan Düzen" in its
/// pop-up menu, which puts back the layout it had when it was added here and lets its
/// owner lay its widths out again. A missing or unreadable file leaves the grids as they are.
class LayoutKeeper : public QObject
{
    Q_OBJECT

public:
    explicit LayoutKeeper(QObject* parent = nullptr);

    /// Takes `grid` (named by its object name) with its present layout as the default.
    void add(DataGrid* grid);
    /// Puts back the layouts saved in `file` (then `save` writes there).
    void load(const QString& file);
    /// Writes every grid's layout to the file last loaded; false when it cannot be written.
    bool save() const;
    /// "Varsayılan Düzen" for `grid`.
    void reset(DataGrid* grid);

private:
    struct Kept
    {
        DataGrid* grid;
        SavedLayout defaults;
    };
    QList<Kept> m_grids;
    QString m_file;
};

} // namespace ui
