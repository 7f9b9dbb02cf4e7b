#pragma once

#include <QTableView>

namespace ui {

/// The table inside a DataGrid. It turns typing into incremental-search requests and
/// clicks and keys on group rows into expand/collapse requests; the grid decides.
class GridTableView : public QTableView
{
    Q_OBJECT

public:
    explicit GridTableView(QWidget* parent = nullptr);

    void keyboardSearch(const QString& search) override;
    /// Lays out headers and viewport again after a header changed its size hint.
    void refreshGeometry() { updateGeometries(); }
    /// The width a column's cells need, measured over the rows in view and a sample of the
    /// rest.
    int contentWidth(int column) const { return sizeHintForColumn(column); }

signals:
    /// Printable text was typed while the grid had the focus.
    void typed(const QString& text);
    /// Backspace or Escape was pressed.
    void searchKey(int key);
    /// Enter or Return was pressed; the key still goes on to the window as before.
    void enterPressed();
    /// A group row's mark was clicked.
    void groupToggleRequested(int row);
    /// Right/+ (expand) or Left/- (collapse) on a group row.
    void groupExpandRequested(int row, bool expand);
    /// The view has been resized and its viewport laid out anew.
    void resized();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool isGroupHeader(const QModelIndex& index) const;
};

} // namespace ui
