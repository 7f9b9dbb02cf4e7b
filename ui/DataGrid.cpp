/*
 * A grid widget that stacks a table view, footer, horizontal scroll bar and filter bar. Data flows
 * from a DataSetModel over the ClientDataSet, through a GridProxy that sorts, filters and groups,
 * into the view. The header, the row indicator and the cell delegate share one paint state
 * (m_paint). Sort, filter and group changes go through rearrange, so the proxy reset that follows
 * keeps focus on the same source row. Footer sums and width rules are deferred to zero-interval
 * timers, and beginUpdate/endUpdate nest to hold off repaints during bulk work.
 */
#include "DataGrid.h"

#include "ClientDataSet.h"
#include "ColumnWidths.h"
#include "DataSetModel.h"
#include "GridCellDelegate.h"
#include "GridFilterBar.h"
#include "GridFooter.h"
#include "GridHeader.h"
#include "GridIndicator.h"
#include "GridProxy.h"
#include "GridRole.h"
#include "GridTableView.h"
#include "HeaderFilterPopup.h"
#include "IncrementalSearch.h"
#include "SummaryCalculator.h"

#include <QBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>

using namespace remote;

namespace ui {

namespace {

constexpr int defaultRowHeight = 24;
// How many values per filtered column filterDescription lists before it adds ", …".
constexpr int descriptionValues = 3;

/// A menu whose check box items toggle without closing it, so several columns can be
/// shown or hidden in one go.
class ColumnMenu : public QMenu
{
public:
    using QMenu::QMenu;

protected:
    // Triggering a checkable action here and returning skips QMenu's own release handling, which
    // would close the menu.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QAction* action = activeAction();
        if (action && action->isCheckable() && action->isEnabled()) {
            action->trigger();
            return;
        }
        QMenu::mouseReleaseEvent(event);
    }
};

} // namespace

// The view, filter bar and scroll bar start without a parent; buildParts adds them to this
// widget's layout, which reparents them.
DataGrid::DataGrid(QWidget* parent)
    : QWidget(parent), m_model(new DataSetModel(this)), m_proxy(new GridProxy(this)),
      m_view(new GridTableView), m_header(new GridHeader(m_proxy, &m_paint, m_view)),
      m_indicator(new GridIndicator(&m_paint, m_view)),
      m_delegate(new GridCellDelegate(m_proxy, &m_paint, this)),
      m_footer(new GridFooter(m_view, m_model)), m_filterBar(new GridFilterBar),
      m_hbar(new QScrollBar(Qt::Horizontal))
{
    buildParts();
    connectParts();
}

DataGrid::~DataGrid()
{
    // The view and the proxy let go of the models before the children are deleted in
    // creation order (model first).
    m_view->setModel(nullptr);
    m_proxy->setSourceModel(nullptr);
}

void DataGrid::buildParts()
{
    // The proxy sits between the model and the view, so every row index the view reports is a
    // proxy row.
    m_proxy->setSourceModel(m_model);
    m_view->setHorizontalHeader(m_header);
    m_view->setVerticalHeader(m_indicator);
    m_view->setModel(m_proxy);
    m_view->setItemDelegate(m_delegate);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_header->setContextMenuPolicy(Qt::CustomContextMenu);
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    m_header->setMinimumSectionSize(8);
    m_indicator->setDefaultSectionSize(defaultRowHeight);
    m_filterBar->hide();
    m_hbar->hide();
    m_footer->hide();
    // Zero-interval single-shot timers merge a burst of triggers into one run once control returns
    // to the event loop.
    m_footerTimer.setSingleShot(true);
    m_footerTimer.setInterval(0);
    m_layoutTimer.setSingleShot(true);
    m_layoutTimer.setInterval(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_footer);
    layout->addWidget(m_hbar);
    layout->addWidget(m_filterBar);
    setFocusProxy(m_view);
    // Pushes the initial style set into the view's palette.
    setStyles(m_paint.styles);
}

void DataGrid::connectParts()
{
    connect(m_header, &QHeaderView::sectionClicked, this, &DataGrid::onHeaderClicked);
    connect(m_header, &GridHeader::filterButtonClicked, this, &DataGrid::showHeaderFilter);
    connect(m_header, &QWidget::customContextMenuRequested, this, &DataGrid::showHeaderMenu);
    connect(m_header, &QHeaderView::sectionResized, m_footer, qOverload<>(&QWidget::update));
    // Widths dragged by the user are stored by column key, so applyUserWidths can put them back
    // after every automatic width rule.
    connect(m_header, &GridHeader::sectionResizedByUser, this,
            [this](int column, int size) { m_userWidths[m_model->column(column).key()] = size; });
    connect(m_header, &QHeaderView::sectionMoved, m_footer, qOverload<>(&QWidget::update));
    connect(m_view, &GridTableView::typed, this, &DataGrid::onTyped);
    connect(m_view, &GridTableView::searchKey, this, &DataGrid::onSearchKey);
    connect(m_view, &GridTableView::enterPressed, this, &DataGrid::onEnter);
    // The view reports a proxy row; the proxy maps it to the group index.
    connect(m_view, &GridTableView::groupToggleRequested, this, [this](int row) {
        const int g = m_proxy->groupOf(row);
        setGroupExpanded(g, !isGroupExpanded(g));
    });
    connect(m_view, &GridTableView::groupExpandRequested, this,
            [this](int row, bool expand) { setGroupExpanded(m_proxy->groupOf(row), expand); });
    connect(m_view, &QAbstractItemView::doubleClicked, this, &DataGrid::onDoubleClicked);
    // Fitted to the view's own new width: when a hidden grid is shown, the grid hears of its
    // size before the view inside it has been laid out.
    connect(m_view, &GridTableView::resized, this, [this] {
        if (m_autoWidth)
            fitToWidth();
    });
    connect(m_view, &QWidget::customContextMenuRequested, this, &DataGrid::onContextMenu);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DataGrid::onCurrentChanged);
    // Focus is saved before every proxy reset and restored after it, so a re-sort or a refilter
    // does not lose the focused record.
    connect(m_proxy, &QAbstractItemModel::modelAboutToBeReset, this, &DataGrid::rememberFocus);
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &DataGrid::restoreFocus);
    // Any row or value change recomputes the footer; scheduleFooter does nothing when there are no
    // summaries.
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, &DataGrid::scheduleFooter);
    connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, &DataGrid::scheduleFooter);
    connect(m_proxy, &QAbstractItemModel::dataChanged, this, &DataGrid::scheduleFooter);
    connect(&m_footerTimer, &QTimer::timeout, this, &DataGrid::refreshFooter);
    // New rows or new sums may need wider columns: the owner's width rule runs again once
    // the footer has been worked out.
    connect(m_model, &QAbstractItemModel::modelReset, &m_layoutTimer, qOverload<>(&QTimer::start));
    connect(&m_layoutTimer, &QTimer::timeout, this, [this] {
        if (m_autoWidth)
            fitToWidth();
        requestLayout();
    });
    connect(m_filterBar, &GridFilterBar::clearRequested, this, &DataGrid::clearFilter);
    syncScrollBar();
}

void DataGrid::syncScrollBar()
{
    QScrollBar* inner = m_view->horizontalScrollBar();
    // m_hbar mirrors the view's own bar and sits below the footer. It is shown only when there is
    // something to scroll.
    connect(inner, &QScrollBar::rangeChanged, this, [this, inner](int min, int max) {
        m_hbar->setRange(min, max);
        m_hbar->setPageStep(inner->pageStep());
        m_hbar->setSingleStep(inner->singleStep());
        m_hbar->setVisible(max > min);
    });
    // The value is mirrored both ways without looping, because setting a slider to its current
    // value emits no valueChanged.
    connect(inner, &QScrollBar::valueChanged, m_hbar, &QScrollBar::setValue);
    connect(inner, &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));
    connect(m_hbar, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
}

// --- columns ------------------------------------------------------------------------------

void DataGrid::setColumns(QList<GridColumn> columns)
{
    // Custom draws are keyed by column index, and new columns may give those indexes a different
    // meaning.
    m_paint.customDraw.clear();
    m_model->setColumns(std::move(columns));
    applyColumnLayout();
}

void DataGrid::applyColumnLayout()
{
    const auto& columns = m_model->columns();
    for (int c = 0; c < columns.size(); ++c) {
        m_view->setColumnHidden(c, !columns[c].visible);
        // A width of 0 or less keeps whatever size the header already has.
        if (columns[c].width > 0)
            m_header->resizeSection(c, columns[c].width);
    }
    updateSpans();
    scheduleFooter();
}

const QList<GridColumn>& DataGrid::columns() const
{
    return m_model->columns();
}

int DataGrid::keyColumn(const QString& key) const
{
    return m_model->columnIndex(key);
}

int DataGrid::columnIndex(const QString& key) const
{
    return keyColumn(key);
}

// Copies the column, lets the callback change it and writes it back. For an unknown key nothing
// changes and the result is false, so callers stop.
template <typename Change> bool DataGrid::changeColumn(const QString& key, Change change)
{
    const int c = keyColumn(key);
    if (c < 0)
        return false;
    GridColumn column = m_model->column(c);
    change(column);
    m_model->updateColumn(c, column);
    return true;
}

void DataGrid::setColumnVisible(const QString& key, bool visible)
{
    if (!changeColumn(key, [visible](GridColumn& c) { c.visible = visible; }))
        return;
    // The view's hidden state, the group spans (which start at the first visible column), the
    // widths and the footer all depend on visibility, so each is refreshed here before listeners
    // hear of it.
    m_view->setColumnHidden(keyColumn(key), !visible);
    updateSpans();
    if (m_autoWidth)
        fitToWidth();
    m_footer->update();
    emit columnVisibilityChanged(m_model->column(keyColumn(key)).key(), visible);
}

bool DataGrid::isColumnVisible(const QString& key) const
{
    const int c = keyColumn(key);
    return c >= 0 && !m_view->isColumnHidden(c);
}

void DataGrid::setColumnOffered(const QString& key, bool offered)
{
    // Offered columns are the ones listed in the column customization menu.
    changeColumn(key, [offered](GridColumn& c) { c.offered = offered; });
}

void DataGrid::setColumnWidth(const QString& key, int width)
{
    const int c = keyColumn(key);
    if (c >= 0)
        m_header->resizeSection(c, width);
}

int DataGrid::columnWidth(const QString& key) const
{
    const int c = keyColumn(key);
    return c < 0 ? 0 : m_header->sectionSize(c);
}

// Logical indexes in on-screen order without hidden ones. With three columns where column 2 was
// dragged first and column 1 is hidden, the visual order 2, 0, 1 gives [2, 0].
QList<int> DataGrid::visibleColumns() const
{
    QList<int> visible;
    for (int v = 0; v < m_header->count(); ++v) {
        const int logical = m_header->logicalIndex(v);
        if (!m_header->isSectionHidden(logical))
            visible << logical;
    }
    return visible;
}

// --- data set -----------------------------------------------------------------------------

void DataGrid::setDataSet(ClientDataSet* dataSet)
{
    m_dataSet = dataSet;
    attachDataSet();
}

// While detached, the view ignores the mouse and the filter popup closes. repaint draws the empty
// state at once instead of waiting for the event loop.
void DataGrid::detachDataSet()
{
    m_attached = false;
    m_model->setDataSet(nullptr);
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    if (m_filterPopup)
        m_filterPopup->close();
    if (m_view->isVisible() && m_view->updatesEnabled())
        m_view->viewport()->repaint();
}

void DataGrid::attachDataSet()
{
    // Attached only when a data set has actually been given.
    m_attached = m_dataSet != nullptr;
    m_model->setDataSet(m_dataSet);
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents, !m_attached);
}

void DataGrid::beginUpdate()
{
    // Only the outermost call switches repaints off.
    if (m_updateDepth++ == 0)
        m_view->setUpdatesEnabled(false);
}

void DataGrid::endUpdate()
{
    // A call without a matching beginUpdate is ignored. The outermost one repaints and rebuilds
    // the spans and footer at once.
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
    m_view->setUpdatesEnabled(true);
    updateSpans();
    refreshFooter();
    m_view->viewport()->update();
}

// Must be called in pairs. True disables, detaches and begins an update; false undoes these steps
// in reverse order, so the update depth balances.
void DataGrid::setFetching(bool fetching)
{
    if (fetching) {
        setEnabled(false);
        detachDataSet();
        beginUpdate();
    } else {
        attachDataSet();
        endUpdate();
        setEnabled(true);
        // Owners skip their width rule while the grid is disabled; the rows that came need it.
        requestLayout();
    }
}

// --- look ---------------------------------------------------------------------------------

void DataGrid::setStyles(const GridStyleSet& styles)
{
    m_paint.styles = styles;
    QPalette palette = m_view->palette();
    // The palette's Base colour changes only when the content style has a valid background;
    // otherwise the current one stays.
    if (styles.content.isSet())
        palette.setColor(QPalette::Base, styles.content.background);
    m_view->setPalette(palette);
    m_header->viewport()->update();
    m_indicator->viewport()->update();
    m_view->viewport()->update();
}

void DataGrid::setRowHeight(int height)
{
    // Lowers the header's minimum section size first, so a row height below the current minimum is
    // allowed.
    m_indicator->setMinimumSectionSize(std::min(height, m_indicator->minimumSectionSize()));
    m_indicator->setDefaultSectionSize(height);
}

int DataGrid::rowHeight() const
{
    return m_indicator->defaultSectionSize();
}

void DataGrid::setHeaderHeight(int height)
{
    m_header->setHeight(height);
    m_view->refreshGeometry();
}

void DataGrid::setHeaderVisible(bool visible)
{
    m_header->setVisible(visible);
    m_view->refreshGeometry();
}

void DataGrid::setIndicatorWidth(int width)
{
    m_indicator->setIndicatorWidth(width);
    m_view->refreshGeometry();
}

int DataGrid::indicatorWidth() const
{
    return m_indicator->indicatorWidth();
}

void DataGrid::setGridLines(bool visible, const QColor& colour)
{
    m_paint.gridLines = visible;
    m_paint.gridLineColor = colour;
    m_view->viewport()->update();
}

void DataGrid::setFocusRectVisible(bool visible)
{
    m_paint.focusRect = visible;
    m_view->viewport()->update();
}

void DataGrid::setImageList(const ImageList& images)
{
    m_model->setImageList(images);
}

void DataGrid::setPixelScrolling(bool on)
{
    m_view->setVerticalScrollMode(on ? QAbstractItemView::ScrollPerPixel
                                     : QAbstractItemView::ScrollPerItem);
}

// --- behaviour switches -------------------------------------------------------------------

void DataGrid::setSortingAllowed(bool allowed)
{
    m_sortingAllowed = allowed;
}

void DataGrid::setHeaderFiltersAllowed(bool allowed)
{
    m_headerFilters = allowed;
    m_header->setFilterButtonsVisible(allowed);
}

void DataGrid::setIncrementalSearch(bool on)
{
    m_incrementalSearch = on;
    m_searchText.clear();
}

void DataGrid::setColumnCustomization(bool on)
{
    m_columnCustomization = on;
}

void DataGrid::setColumnsResizable(bool resizable)
{
    m_header->setSectionResizeMode(resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void DataGrid::setAutoWidth(bool on)
{
    // Switching on fits the columns at once.
    m_autoWidth = on;
    if (on)
        fitToWidth();
}

void DataGrid::setCustomDraw(const QString& key, CustomDrawFunction draw)
{
    const int c = keyColumn(key);
    // Stored by the column's current index and dropped again by setColumns.
    if (c >= 0)
        m_paint.customDraw.insert(c, std::move(draw));
}

void DataGrid::setPopupMenu(QMenu* menu)
{
    m_popupMenu = menu;
}

QMenu* DataGrid::popupMenu() const
{
    return m_popupMenu;
}

// --- summaries ----------------------------------------------------------------------------

void DataGrid::setFooterSummaries(QList<GridSummary> summaries)
{
    m_footerSummaries = std::move(summaries);
    refreshFooter();
}

void DataGrid::setFooterVisible(bool visible)
{
    m_footerVisible = visible;
    refreshFooter();
}

void DataGrid::scheduleFooter()
{
    if (!m_footerSummaries.isEmpty())
        m_footerTimer.start();
}

void DataGrid::refreshFooter()
{
    // Stopped first because the work is done now, which also makes a pending run unnecessary.
    m_footerTimer.stop();
    QHash<int, QString> texts;
    QHash<int, Qt::Alignment> alignments;
    const std::vector<int>& rows = m_proxy->orderedRows();
    for (const GridSummary& s : m_footerSummaries) {
        const int c = keyColumn(s.column);
        if (c < 0)
            continue;
        const QString text = SummaryCalculator::text(*m_model, c, s.kind, rows);
        // Several summaries on one column are stacked on separate lines, for example a sum line
        // above a count line.
        texts[c] = texts.contains(c) ? texts[c] + QLatin1Char('\n') + text : text;
        if (s.kind != SummaryKind::Count)
            alignments[c] = Qt::AlignRight; // amounts line up on the right
    }
    m_footer->setAlignments(alignments);
    // Changed footer texts can change column floors, so the width rule runs again.
    if (texts != m_footer->texts())
        m_layoutTimer.start();
    m_footer->setTexts(texts);
    // Shown only when switched on and at least one summary exists.
    m_footer->setVisible(m_footerVisible && !m_footerSummaries.isEmpty());
}

QString DataGrid::footerText(const QString& key) const
{
    const int c = keyColumn(key);
    // Empty for an unknown or hidden column, or when the footer is switched off. The texts are
    // recomputed from the current rows rather than read from the footer.
    if (c < 0 || m_view->isColumnHidden(c) || !m_footerVisible)
        return {};
    QStringList texts;
    for (const GridSummary& s : m_footerSummaries) {
        if (keyColumn(s.column) == c)
            texts << SummaryCalculator::text(*m_model, c, s.kind, m_proxy->orderedRows());
    }
    return texts.join(QLatin1Char('\n'));
}

// --- sorting and filtering ----------------------------------------------------------------

template <typename Change> void DataGrid::rearrange(Change change)
{
    m_keepFocus = true;
    change();
    m_keepFocus = false;
}

void DataGrid::onHeaderClicked(int column)
{
    if (!m_sortingAllowed || !m_attached)
        return;
    // Clicking the column already sorted ascending sorts it descending; any other click sorts
    // ascending. Repeated clicks therefore go ascending, descending, ascending.
    const bool again =
        m_proxy->sortColumn() == column && m_proxy->sortOrder() == Qt::AscendingOrder;
    sortBy(m_model->column(column).key(), again ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void DataGrid::sortBy(const QString& key, Qt::SortOrder order)
{
    const int c = keyColumn(key);
    rearrange([&] { m_proxy->sort(c, order); });
    // An unknown or empty key gives a negative column, and the sort indicator is hidden.
    m_header->setSortIndicatorShown(c >= 0);
    m_header->setSortIndicator(c, order);
}

void DataGrid::clearSort()
{
    sortBy(QString(), Qt::AscendingOrder);
}

QString DataGrid::sortKey() const
{
    const int c = m_proxy->sortColumn();
    return c < 0 ? QString() : m_model->column(c).key();
}

Qt::SortOrder DataGrid::sortOrder() const
{
    return m_proxy->sortOrder();
}

HeaderFilterPopup* DataGrid::filterPopup()
{
    // Created once on first use. The column it filters travels in its "column" property, set by
    // showHeaderFilter and read back when the filter is applied.
    if (!m_filterPopup) {
        m_filterPopup = new HeaderFilterPopup(this);
        connect(m_filterPopup, &HeaderFilterPopup::applied, this,
                [this](const std::optional<QSet<QString>>& values) {
                    applyHeaderFilter(m_filterPopup->property("column").toInt(), values);
                });
    }
    return m_filterPopup;
}

void DataGrid::showHeaderFilter(int column, QPoint below)
{
    if (!m_attached || !m_headerFilters)
        return;
    HeaderFilterPopup* popup = filterPopup();
    popup->setProperty("column", column);
    popup->setValues(m_proxy->filterValues(column), m_proxy->columnFilter(column));
    // The popup's right edge is placed at `below`, then x is clamped to the screen's available
    // area. With an area starting at 0, a 300-pixel popup and below.x = 100, x = -200 becomes 0.
    // The std::max keeps a popup wider than the screen at the left edge.
    QPoint at = below - QPoint(popup->width(), 0);
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(
            std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - popup->width())));
    }
    popup->move(at);
    popup->show();
}

void DataGrid::applyHeaderFilter(int column, const std::optional<QSet<QString>>& values)
{
    rearrange([&] {
        // With no set the column's filter is removed; with a set the column is filtered to those
        // values.
        if (values)
            m_proxy->setColumnFilter(column, *values);
        else
            m_proxy->clearColumnFilter(column);
    });
    refreshFilterBar();
    m_header->viewport()->update();
}

void DataGrid::setColumnFilter(const QString& key, const QStringList& values)
{
    const int c = keyColumn(key);
    if (c >= 0)
        applyHeaderFilter(c, QSet<QString>(values.begin(), values.end()));
}

void DataGrid::clearColumnFilter(const QString& key)
{
    const int c = keyColumn(key);
    if (c >= 0)
        applyHeaderFilter(c, std::nullopt);
}

void DataGrid::clearFilter()
{
    rearrange([this] { m_proxy->clearFilters(); });
    refreshFilterBar();
    m_header->viewport()->update();
}

bool DataGrid::isFiltered() const
{
    return m_proxy->isFiltered();
}

QStringList DataGrid::filterValues(const QString& key) const
{
    return m_proxy->filterValues(keyColumn(key));
}

QString DataGrid::filterDescription() const
{
    QStringList parts;
    QList<int> columns = m_proxy->filteredColumns();
    // Columns in index order and values sorted, so the text is the same for the same filter.
    std::sort(columns.begin(), columns.end());
    for (int c : columns) {
        QStringList values = m_proxy->columnFilter(c)->values();
        std::sort(values.begin(), values.end());
        for (QString& v : values) {
            if (v.isEmpty())
                v = QStringLiteral("(Boş)");
        }
        // With a Status filter on d, b, a, c the part reads "Status: a, b, c, …"; empty values
        // show as "(Boş)".
        const bool more = values.size() > descriptionValues;
        values = values.mid(0, descriptionValues);
        parts << m_model->column(c).headerText() + QStringLiteral(": ") +
                     values.join(QStringLiteral(", ")) +
                     (more ? QStringLiteral(", …") : QString());
    }
    return parts.join(QStringLiteral("; "));
}

void DataGrid::refreshFilterBar()
{
    m_filterBar->setDescription(filterDescription());
    // The bar is visible only while some filter is active.
    m_filterBar->setVisible(isFiltered());
}

// --- grouping -----------------------------------------------------------------------------

void DataGrid::setGroupColumn(const QString& key)
{
    const int previous = m_proxy->groupColumn();
    // The previous group column is shown again and the new one hidden while grouped. An empty key
    // ungroups.
    if (previous >= 0)
        setColumnVisible(m_model->column(previous).key(), true);
    const int c = key.isEmpty() ? -1 : keyColumn(key);
    rearrange([&] { m_proxy->setGroupColumn(c); });
    if (c >= 0)
        setColumnVisible(key, false);
    updateSpans();
}

void DataGrid::setGroupSummaries(QList<GridSummary> summaries)
{
    rearrange([&] { m_proxy->setGroupSummaries(std::move(summaries)); });
}

int DataGrid::groupCount() const
{
    return m_proxy->groupCount();
}

QString DataGrid::groupText(int group) const
{
    return group >= 0 && group < groupCount() ? m_proxy->group(group).text : QString();
}

bool DataGrid::isGroupExpanded(int group) const
{
    return m_proxy->isGroupExpanded(group);
}

void DataGrid::setGroupExpanded(int group, bool expanded)
{
    rearrange([&] { m_proxy->setGroupExpanded(group, expanded); });
}

void DataGrid::collapseAll()
{
    rearrange([this] { m_proxy->setAllGroupsExpanded(false); });
}

void DataGrid::expandAll()
{
    rearrange([this] { m_proxy->setAllGroupsExpanded(true); });
}

// Group header rows are merged from the first visible column to the last logical column. With 6
// columns where column 1 is the first visible one, the span is 5. Spans are cleared first, and
// nothing is merged when the span would be under 2.
void DataGrid::updateSpans()
{
    m_view->clearSpans();
    const QList<int> visible = visibleColumns();
    if (m_proxy->groupColumn() < 0 || visible.isEmpty())
        return;
    const int first = visible.front();
    const int span = m_proxy->columnCount() - first;
    if (span < 2)
        return;
    for (int g = 0; g < m_proxy->groupCount(); ++g)
        m_view->setSpan(m_proxy->rowOfGroup(g), first, 1, span);
}

// --- rows and focus -----------------------------------------------------------------------

int DataGrid::rowCount() const
{
    return static_cast<int>(m_proxy->orderedRows().size());
}

std::vector<int> DataGrid::orderedRows() const
{
    return m_proxy->orderedRows();
}

int DataGrid::focusedRow() const
{
    const QModelIndex current = m_view->currentIndex();
    // A source row, or -1 when nothing is current.
    return current.isValid() ? m_proxy->sourceRow(current.row()) : -1;
}

QString DataGrid::focusedColumn() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_model->column(current.column()).key() : QString();
}

RowValues DataGrid::focusedValues() const
{
    return rowValues(focusedRow());
}

RowValues DataGrid::rowValues(int sourceRow) const
{
    return RowValues(m_model->dataSet(), sourceRow);
}

void DataGrid::focusRow(int sourceRow)
{
    focusGridRow(m_proxy->rowOfSource(sourceRow));
}

// Records what is focused in terms that survive a reset: the source row, the text of the group
// holding the row, and the column.
void DataGrid::rememberFocus()
{
    const QModelIndex current = m_view->currentIndex();
    m_focusSource = current.isValid() ? m_proxy->sourceRow(current.row()) : -1;
    const int g = current.isValid() ? m_proxy->groupOf(current.row()) : -1;
    // A null string when there is no group, which restoreFocus treats as nothing to match.
    m_focusGroup = g >= 0 ? m_proxy->group(g).text : QString();
    m_focusColumn = current.isValid() ? current.column() : -1;
}

void DataGrid::restoreFocus()
{
    int row = -1;
    // Tries the same record first. If that record is filtered out or its group is collapsed, it
    // falls back to the header row of the group with the same text.
    if (m_keepFocus) {
        row = m_proxy->rowOfSource(m_focusSource);
        for (int g = 0; row < 0 && g < m_proxy->groupCount(); ++g) {
            if (m_proxy->group(g).text == m_focusGroup && !m_focusGroup.isNull())
                row = m_proxy->rowOfGroup(g);
        }
    }
    // Otherwise the first row, when there is one.
    if (row < 0 && m_proxy->rowCount() > 0)
        row = 0;
    // A reset changes the rows, so spans, footer and filter bar are brought up to date too.
    updateSpans();
    focusGridRow(row);
    scheduleFooter();
    refreshFilterBar();
}

void DataGrid::focusGridRow(int row)
{
    QItemSelectionModel* selection = m_view->selectionModel();
    // A row out of range clears the selection instead of focusing anything.
    if (row < 0 || row >= m_proxy->rowCount()) {
        selection->clear();
        return;
    }
    // Keeps the last focused column if it is still visible, otherwise uses the first visible one,
    // and selects the whole row.
    int column = m_focusColumn;
    const QList<int> visible = visibleColumns();
    if (!visible.contains(column))
        column = visible.isEmpty() ? 0 : visible.front();
    const QModelIndex index = m_proxy->index(row, column);
    selection->setCurrentIndex(index,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(index);
}

void DataGrid::onCurrentChanged()
{
    // The accumulated search text survives only moves made by the search itself; any other move
    // starts a new search.
    if (!m_searching)
        m_searchText.clear();
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid())
        m_focusColumn = current.column();
    m_indicator->viewport()->update();
    emit focusedRowChanged(focusedRow());
}

void DataGrid::typeSearch(const QString& text)
{
    onTyped(text);
}

void DataGrid::onTyped(const QString& text)
{
    if (!m_incrementalSearch || !m_attached || text.isEmpty())
        return;
    const QModelIndex current = m_view->currentIndex();
    const int column = current.isValid() ? current.column() : m_focusColumn;
    if (column < 0 || !m_model->column(column).incrementalSearch)
        return;
    // Typed text is appended to what was typed before, so "a" then "b" looks for "ab" from the
    // current row. The text is kept only when a row matches, so a key that finds nothing is
    // dropped and the last match stays focused.
    const QString wanted = m_searchText + text;
    auto textOf = [this, column](int row) {
        // Group header and other non-data rows give empty text, so they are never matched.
        return m_proxy->rowKind(row) == GridProxy::RowKind::Data
                   ? m_proxy->index(row, column).data(FilterTextRole).toString()
                   : QString();
    };
    const int row = IncrementalSearch::find(textOf, m_proxy->rowCount(),
                                            current.isValid() ? current.row() : 0, wanted);
    if (row < 0)
        return;
    m_searchText = wanted;
    m_searching = true;
    m_focusColumn = column;
    focusGridRow(row);
    m_searching = false;
}

void DataGrid::onSearchKey(int key)
{
    // Backspace shortens the search text; any other key starts the search over, and Escape is also
    // passed on.
    if (key == Qt::Key_Backspace) {
        m_searchText.chop(1);
        return;
    }
    m_searchText.clear();
    if (key == Qt::Key_Escape)
        emit escapePressed();
}

void DataGrid::onEnter()
{
    const QModelIndex current = m_view->currentIndex();
    // Only data rows are reported; group headers and a detached grid are ignored.
    if (!current.isValid() || !m_attached ||
        m_proxy->rowKind(current.row()) != GridProxy::RowKind::Data)
        return;
    emit rowEntered(m_proxy->sourceRow(current.row()), m_model->column(current.column()).key());
}

void DataGrid::onDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid() || !m_attached)
        return;
    const GridProxy::RowKind kind = m_proxy->rowKind(index.row());
    // Double-clicking a group header toggles it instead of reporting a row.
    if (kind == GridProxy::RowKind::GroupHeader) {
        const int g = m_proxy->groupOf(index.row());
        setGroupExpanded(g, !isGroupExpanded(g));
    } else if (kind == GridProxy::RowKind::Data) {
        emit doubleClicked(m_proxy->sourceRow(index.row()), m_model->column(index.column()).key());
    }
}

void DataGrid::onContextMenu(QPoint position)
{
    const QModelIndex index = m_view->indexAt(position);
    // A right-click moves focus to the clicked cell first, so the menu acts on that row.
    if (index.isValid()) {
        m_focusColumn = index.column();
        focusGridRow(index.row());
    }
    if (m_popupMenu && m_attached)
        m_popupMenu->popup(m_view->viewport()->mapToGlobal(position));
}

// --- widths and menus ---------------------------------------------------------------------

void DataGrid::applyWeightedWidths(const QHash<QString, int>& fixed)
{
    QList<int> shared;
    QList<int> weights;
    QList<int> floors;
    int fixedTotal = 0;
    // Pending footer sums are computed first so the column floors include them.
    flushFooter();
    beginUpdate();
    for (int c : visibleColumns()) {
        const auto given = fixed.constFind(m_model->column(c).key());
        // Columns named in `fixed` get the given width, which is taken from the room the others
        // share.
        if (given != fixed.constEnd()) {
            m_header->resizeSection(c, *given);
            fixedTotal += *given;
            continue;
        }
        shared << c;
        // Each shared column's Tag value is its weight. With width 1230 and 200 fixed,
        // ColumnWidths keeps 1030 − 30 = 1000. Weights 1 and 3 then give 250 and 750.
        weights << m_model->column(c).Tag;
        floors << columnFloor(c);
    }
    const auto widths = ColumnWidths::weighted(weights, width() - fixedTotal, floors);
    if (widths) {
        for (int i = 0; i < shared.size(); ++i)
            m_header->resizeSection(shared[i], (*widths)[i]);
        // Widths set by the user win over the computed ones.
        applyUserWidths();
    } else {
        // Weights summing to 0 or less give no widths, and best fit is used instead.
        bestFit();
    }
    endUpdate();
}

void DataGrid::applyWidthRule(int referenceWidth)
{
    // Weighted widths only above the 1152-pixel reference width.
    if (referenceWidth > ColumnWidths::wideScreen)
        applyWeightedWidths();
    else
        bestFit();
}

void DataGrid::flushFooter()
{
    // A rule run right after new rows must see their sums, which are otherwise worked out a
    // moment later.
    if (m_footerTimer.isActive())
        refreshFooter();
}

int DataGrid::columnFloor(int column) const
{
    // The caption's floor, raised to the whole content width when the column shows figures, and to
    // the footer text when the footer would be shown.
    int floor = m_header->captionFloor(column);
    if (m_model->showsFigures(column))
        floor = std::max(floor, m_view->contentWidth(column));
    if (m_footer->isVisibleTo(this))
        floor = std::max(floor, m_footer->neededWidth(column));
    return floor;
}

void DataGrid::bestFit()
{
    flushFooter();
    beginUpdate();
    for (int c : visibleColumns()) {
        // Fitted to contents but never narrower than the floor.
        m_view->resizeColumnToContents(c);
        m_header->resizeSection(c, std::max(m_header->sectionSize(c), columnFloor(c)));
    }
    applyUserWidths();
    endUpdate();
}

void DataGrid::setUserWidths(const QHash<QString, int>& widths)
{
    m_userWidths = widths;
    applyUserWidths();
}

void DataGrid::applyUserWidths()
{
    for (auto it = m_userWidths.cbegin(); it != m_userWidths.cend(); ++it) {
        const int c = keyColumn(it.key());
        // Keys no longer in the grid and widths of 0 or less are skipped.
        if (c >= 0 && it.value() > 0)
            m_header->resizeSection(c, it.value());
    }
}

void DataGrid::moveColumn(const QString& key, int position)
{
    const int c = keyColumn(key);
    // `position` is a visual index; values out of range are ignored.
    if (c >= 0 && position >= 0 && position < m_header->count())
        m_header->moveSection(m_header->visualIndex(c), position);
}

int DataGrid::columnPosition(const QString& key) const
{
    const int c = keyColumn(key);
    return c < 0 ? -1 : m_header->visualIndex(c);
}

QHash<QString, QStringList> DataGrid::columnFilters() const
{
    QHash<QString, QStringList> filters;
    for (int c : m_proxy->filteredColumns()) {
        if (const std::optional<QSet<QString>> values = m_proxy->columnFilter(c)) {
            QStringList list = values->values();
            // Values are sorted so the saved filter is stable.
            std::sort(list.begin(), list.end());
            filters.insert(m_model->column(c).key(), list);
        }
    }
    return filters;
}

void DataGrid::fitToWidth()
{
    constexpr int readableTextWidth = 110;
    flushFooter();
    const QList<int> visible = visibleColumns();
    // The current widths serve as proportions, scaled to fill the viewport.
    const int available = m_view->viewport()->width();
    QList<int> widths;
    QList<int> floors;
    for (int c : visible) {
        widths << m_header->sectionSize(c);
        // Texts too keep a readable width, or their whole content when that is less: a grid
        // that fills its width scrolls rather than squeezing a description to its caption.
        const GridColumn& column = m_model->column(c);
        const bool text = (column.kind == CellKind::Text || column.kind == CellKind::Memo) &&
                          !m_model->showsFigures(c); // figures are measured whole already
        // For text columns the floor is at least min(content width, 110). Content 80 wide keeps
        // 80; content 300 wide keeps 110.
        floors << std::max(columnFloor(c),
                           text ? std::min(m_view->contentWidth(c), readableTextWidth) : 0);
    }
    // Nothing to do with no visible column, no viewport width, or widths that are all 0.
    if (visible.isEmpty() || available <= 0 ||
        std::none_of(widths.cbegin(), widths.cend(), [](int w) { return w > 0; }))
        return;
    const QList<int> fitted = ColumnWidths::proportional(widths, available, floors);
    for (int i = 0; i < visible.size(); ++i)
        m_header->resizeSection(visible[i], std::max(1, fitted[i]));
}

void DataGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Lets owners rerun their width rule.
    emit resized();
}

QMenu* DataGrid::columnCustomizationMenu()
{
    if (!m_customization)
        m_customization = new ColumnMenu(this);
    // Rebuilt on every call so the check boxes show current visibility. clear drops the previous
    // actions together with their connections.
    m_customization->clear();
    for (const GridColumn& column : m_model->columns()) {
        // Each offered column gets a check box that shows or hides it, and ColumnMenu keeps the
        // menu open between clicks.
        if (!column.offered)
            continue;
        QAction* action = m_customization->addAction(column.headerText());
        action->setCheckable(true);
        action->setChecked(isColumnVisible(column.key()));
        const QString key = column.key();
        connect(action, &QAction::toggled, this,
                [this, key](bool checked) { setColumnVisible(key, checked); });
    }
    return m_customization;
}

void DataGrid::showHeaderMenu(QPoint position)
{
    // Only when customization is on and a data set is attached.
    if (!m_columnCustomization || !m_attached)
        return;
    columnCustomizationMenu()->popup(m_header->mapToGlobal(position));
}

QTableView* DataGrid::view() const
{
    return m_view;
}

} // namespace ui
