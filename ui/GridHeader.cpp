/*
 * Draws and handles the grid's horizontal header, reading column filters from the proxy and the
 * header style from the shared paint options. Each section paints its caption, narrowed for the
 * sort mark and for the filter button of a filtered column; the button also appears on the hovered
 * column. A press on a button becomes filterButtonClicked and its release is swallowed. Other
 * presses go to the base header with m_byUser set, so only the user's drags emit
 * sectionResizedByUser. captionFloor and sectionSizeFromContents give the widths a caption needs.
 */
#include "GridHeader.h"

#include "DataSetModel.h"
#include "GridCellDelegate.h"
#include "GridPaintOptions.h"
#include "GridProxy.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>

namespace ui {

namespace {

constexpr int buttonWidth = 16;
constexpr int sortMarkWidth = 12;

} // namespace

GridHeader::GridHeader(const GridProxy* proxy, const GridPaintOptions* options, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_proxy(proxy), m_options(options)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
    // Columns are dragged into the order the user likes; the layout remembers it.
    setSectionsMovable(true);
    setMouseTracking(true);
    // sectionResized also fires for resizes made by code; m_byUser, set between a press and its
    // release, keeps those from being reported as the user's.
    connect(this, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (m_byUser)
            emit sectionResizedByUser(logical, size);
    });
}

void GridHeader::setFilterButtonsVisible(bool visible)
{
    m_filterButtons = visible;
    viewport()->update();
}

void GridHeader::setHeight(int height)
{
    m_height = height;
    updateGeometry();
}

QSize GridHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    // A positive fixed height overrides the base size hint; 0 keeps it.
    if (m_height > 0)
        size.setHeight(m_height);
    return size;
}

bool GridHeader::hasFilterButton(int logicalIndex) const
{
    const DataSetModel* model = m_proxy->dataModel();
    // Outside the model's columns, or with buttons hidden, there is no button; picture and
    // custom-drawn columns are never given one.
    if (!m_filterButtons || !model || logicalIndex < 0 || logicalIndex >= model->columnCount())
        return false;
    const GridColumn& c = model->column(logicalIndex);
    return c.filterable && c.kind != CellKind::Custom && c.kind != CellKind::Picture;
}

QRect GridHeader::buttonRect(const QRect& section) const
{
    // The button takes the rightmost buttonWidth pixels of the section, over its full height.
    return QRect(section.right() - buttonWidth, section.top(), buttonWidth, section.height());
}

QRect GridHeader::filterButtonRect(int logicalIndex) const
{
    if (!hasFilterButton(logicalIndex) || isSectionHidden(logicalIndex))
        return {};
    const QRect section(sectionViewportPosition(logicalIndex), 0, sectionSize(logicalIndex),
                        viewport()->height());
    return buttonRect(section);
}

void GridHeader::paintSection(QPainter* p, const QRect& rect, int logicalIndex) const
{
    const CellStyle& style = m_options->styles.header;
    p->save();
    p->fillRect(rect, style.isSet() ? style.background : palette().color(QPalette::Button));
    const QColor text = style.isSet() ? style.text : palette().color(QPalette::ButtonText);
    // The separator is the text color at alpha 70, or gray when the style has no valid text color.
    p->setPen(text.isValid() ? QColor(text.red(), text.green(), text.blue(), 70) : Qt::gray);
    p->drawLine(rect.topRight(), rect.bottomRight());
    QRect captionRect = rect.adjusted(4, 2, -4, -2);
    const bool active = m_proxy->columnFilter(logicalIndex).has_value();
    // A filtered column shows its button permanently, so the caption ends left of it.
    if (active)
        captionRect.setRight(buttonRect(rect).left() - 1);
    // The sort mark takes sortMarkWidth pixels at the caption's right end, and the caption gives
    // them up.
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex) {
        paintSortMark(p, QRect(captionRect.right() - sortMarkWidth, rect.top(), sortMarkWidth,
                               rect.height()));
        captionRect.setRight(captionRect.right() - sortMarkWidth);
    }
    p->setFont(captionFont());
    p->setPen(text);
    const auto alignment =
        model() ? model()->headerData(logicalIndex, Qt::Horizontal, Qt::TextAlignmentRole).toInt()
                : int(Qt::AlignCenter);
    GridCellDelegate::drawFitted(p, captionRect, Qt::Alignment(alignment), caption(logicalIndex),
                                 true);
    if (hasFilterButton(logicalIndex) && (active || logicalIndex == m_hovered)) {
        // Drawn over the caption on hover, so narrow columns keep their caption.
        const QRect button = buttonRect(rect);
        p->fillRect(button.adjusted(0, 1, 0, -1), style.isSet()
                                                      ? style.background.lighter(125)
                                                      : palette().color(QPalette::Light));
        paintFilterButton(p, button, active);
    }
    p->restore();
}

void GridHeader::paintSortMark(QPainter* p, const QRect& area) const
{
    const QPointF c = QRectF(area).center();
    QPainterPath mark;
    if (sortIndicatorOrder() == Qt::AscendingOrder) {
        mark.moveTo(c + QPointF(-4, 2));
        mark.lineTo(c + QPointF(4, 2));
        mark.lineTo(c + QPointF(0, -3));
    } else {
        mark.moveTo(c + QPointF(-4, -2));
        mark.lineTo(c + QPointF(4, -2));
        mark.lineTo(c + QPointF(0, 3));
    }
    p->setRenderHint(QPainter::Antialiasing);
    p->fillPath(mark, m_options->styles.header.isSet() ? m_options->styles.header.text
                                                       : palette().color(QPalette::ButtonText));
}

void GridHeader::paintFilterButton(QPainter* p, const QRect& button, bool active) const
{
    const QPointF c = QRectF(button).center();
    QPainterPath arrow;
    arrow.moveTo(c + QPointF(-4, -2));
    arrow.lineTo(c + QPointF(4, -2));
    arrow.lineTo(c + QPointF(0, 3));
    p->setRenderHint(QPainter::Antialiasing);
    const QColor normal = m_options->styles.header.isSet() ? m_options->styles.header.text
                                                           : palette().color(QPalette::ButtonText);
    p->fillPath(arrow, active ? QColor(255, 196, 30) : normal);
}

QSize GridHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // The width becomes the caption's width in the caption font, plus 12 pixels of margin and room
    // for a sort mark; the base height is kept.
    size.setWidth(QFontMetrics(captionFont()).horizontalAdvance(caption(logicalIndex)) + 12 +
                  sortMarkWidth);
    return size;
}

int GridHeader::captionFloor(int logicalIndex) const
{
    const QString text = caption(logicalIndex);
    if (text.trimmed().isEmpty())
        return 0;
    const QFontMetrics metrics(captionFont());
    // As many lines as the header's height holds; a caption of more words than lines is
    // made wider until its words wrap into them.
    const int lines =
        std::max(1, ((m_height > 0 ? m_height : height()) - 4) / metrics.lineSpacing());
    const int whole = metrics.horizontalAdvance(text);
    int width = 0;
    for (const QString& word :
         text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        width = std::max(width, metrics.horizontalAdvance(word));
    // Starting from the widest word, the width grows in 4-pixel steps until the wrapped caption
    // fits the lines or reaches its one-line width.
    while (width < whole &&
           metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height() >
               lines * metrics.lineSpacing())
        width += 4;
    // The caption's margins, one pixel for rounding, and room for the sort mark on every
    // column of a sortable grid, so that sorting by another column keeps the widths.
    return width + 9 + (isSortIndicatorShown() ? sortMarkWidth : 0);
}

QFont GridHeader::captionFont() const
{
    // The header style's font when it sets one, else the widget's.
    return m_options->styles.header.font.value_or(font());
}

QString GridHeader::caption(int logicalIndex) const
{
    // Captions come from the model's horizontal header data; without a model the caption is empty.
    return model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
}

void GridHeader::mousePressEvent(QMouseEvent* event)
{
    const int logical = logicalIndexAt(event->position().toPoint());
    const QRect button = filterButtonRect(logical);
    // Only a left press inside a visible button opens the list; a column without a button gives an
    // empty rect that contains no point.
    if (event->button() == Qt::LeftButton && button.contains(event->position().toPoint())) {
        m_swallowRelease = true;
        // The list opens at the button's right edge and the header's bottom, in global
        // coordinates.
        emit filterButtonClicked(logical, mapToGlobal(QPoint(button.right(), height())));
        event->accept();
        return;
    }
    m_byUser = true;
    QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseMoveEvent(QMouseEvent* event)
{
    const int hovered = logicalIndexAt(event->position().toPoint());
    // Repaint only when the hovered column changes, since the hover decides which column shows its
    // button.
    if (hovered != m_hovered) {
        m_hovered = hovered;
        viewport()->update();
    }
    QHeaderView::mouseMoveEvent(event);
}

void GridHeader::leaveEvent(QEvent* event)
{
    // Leaving the header hides the hover button.
    m_hovered = -1;
    viewport()->update();
    QHeaderView::leaveEvent(event);
}

void GridHeader::mouseReleaseEvent(QMouseEvent* event)
{
    // The release of a press that opened a filter list is consumed, so the base header never sees
    // a release without its press.
    if (m_swallowRelease) {
        m_swallowRelease = false;
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
    // Cleared after the base handler, so a resize it finishes still counts as the user's.
    m_byUser = false;
}

} // namespace ui
