/*
 * Keeps each added grid with the layout it had when added, as its default. load reads one JSON
 * object keyed by grid object names and applies each saved layout to its grid. save writes every
 * grid's current layout to the path load recorded, so save returns false until load has run. The
 * menu item added to each grid calls reset for that grid.
 */
#include "LayoutKeeper.h"

#include "ClientDataSet.h"
#include "DataGrid.h"

#include <QFile>
#include <QJsonDocument>
#include <QMenu>
#include <QSaveFile>

namespace ui {

LayoutKeeper::LayoutKeeper(QObject* parent) : QObject(parent) {}

void LayoutKeeper::add(DataGrid* grid)
{
    m_grids << Kept{grid, SavedLayout::of(*grid)};
    QMenu* menu = grid->popupMenu();
    // A grid without a pop-up menu gets a new one, parented to the grid; an existing menu gets a
    // separator before the new item.
    if (menu == nullptr) {
        menu = new QMenu(grid);
        grid->setPopupMenu(menu);
    } else {
        menu->addSeparator();
    }
    QAction* item = menu->addAction(QStringLiteral("Varsayılan Düzen"));
    item->setObjectName(QStringLiteral("VarsayilanDuzen"));
    connect(item, &QAction::triggered, this, [this, grid] { reset(grid); });
}

void LayoutKeeper::load(const QString& file)
{
    m_file = file;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return;
    // Text that does not parse gives an empty object, so no grid changes.
    const QJsonObject all = QJsonDocument::fromJson(in.readAll()).object();
    for (const Kept& k : std::as_const(m_grids)) {
        const QJsonValue saved = all.value(k.grid->objectName());
        if (saved.isObject())
            SavedLayout::fromJson(saved.toObject()).applyTo(*k.grid);
    }
}

bool LayoutKeeper::save() const
{
    if (m_file.isEmpty())
        return false;
    QJsonObject all;
    for (const Kept& k : m_grids)
        all.insert(k.grid->objectName(), SavedLayout::of(*k.grid).toJson());
    // QSaveFile replaces the target only on commit, so a failed write leaves the previous file in
    // place.
    QSaveFile out(m_file);
    return out.open(QIODevice::WriteOnly) && out.write(QJsonDocument(all).toJson()) >= 0 &&
           out.commit();
}

void LayoutKeeper::reset(DataGrid* grid)
{
    for (const Kept& k : std::as_const(m_grids)) {
        if (k.grid == grid) {
            k.defaults.applyTo(*grid);
            grid->requestLayout();
        }
    }
}

} // namespace ui
