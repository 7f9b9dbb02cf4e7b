/*
 * Sets up a read-only, whole-row, single-selection table and turns typing, keys, clicks and
 * resizes into signals for its owner. Group-header detection reads RowKindRole from the model, so
 * the expand and toggle requests fire only on rows the model marks as group headers. The owner
 * does the expanding.
 */
#include "GridTableView.h"

#include "GridCellDelegate.h"
#include "GridProxy.h"
#include "GridRole.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

GridTableView::GridTableView(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tab moves the focus out of the table instead of moving between cells.
    setTabKeyNavigation(false);
}

void GridTableView::keyboardSearch(const QString& search)
{
    // Replaces Qt's built-in jump to a matching row; the typed text is only passed on.
    emit typed(search);
}

bool GridTableView::isGroupHeader(const QModelIndex& index) const
{
    return index.isValid() &&
           index.data(RowKindRole).toInt() == static_cast<int>(GridProxy::RowKind::GroupHeader);
}

void GridTableView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    const int key = event->key();
    // On a group header, arrows and +/- are consumed here and never reach QTableView, so they do
    // not move the current cell.
    if (isGroupHeader(current) && (key == Qt::Key_Left || key == Qt::Key_Right ||
                                   key == Qt::Key_Plus || key == Qt::Key_Minus)) {
        emit groupExpandRequested(current.row(), key == Qt::Key_Right || key == Qt::Key_Plus);
        event->accept();
        return;
    }
    // Backspace, Escape, Enter and Return are signalled but still handed to the base class below.
    if (key == Qt::Key_Backspace || key == Qt::Key_Escape)
        emit searchKey(key);
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        emit enterPressed();
    QTableView::keyPressEvent(event);
}

void GridTableView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && isGroupHeader(index)) {
        const QRect span = visualRect(index);
        // Only a press inside the mark's width at the cell's left edge toggles. The base handler
        // runs first so the press has updated the current index and selection before the signal.
        if (event->position().x() < span.left() + GridCellDelegate::groupMarkWidth) {
            QTableView::mousePressEvent(event);
            emit groupToggleRequested(index.row());
            return;
        }
    }
    QTableView::mousePressEvent(event);
}

void GridTableView::resizeEvent(QResizeEvent* event)
{
    // Emitted after the base resize so listeners see the new viewport geometry.
    QTableView::resizeEvent(event);
    emit resized();
}

} // namespace ui
